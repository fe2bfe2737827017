#include "platform/forms/class_registry.h"

#include <cxxabi.h>

#include <map>

namespace {

struct Registration
{
    ClassFactory factory = nullptr;
    int count = 0;
};

/// By the name in capitals.
std::map<QString, Registration> registrations;

} // namespace

QString ClassName(const std::type_info &type)
{
    const std::unique_ptr<char, void (*)(void *)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
    return QString::fromLatin1(name.get()).section("::", -1);
}

void RegisterClass(const QString &name, ClassFactory factory)
{
    Registration &registration = registrations[name.toUpper()];
    registration.factory = factory;
    ++registration.count;
}

void UnregisterClass(const QString &name)
{
    if (const auto found = registrations.find(name.toUpper());
        found != registrations.end() && --found->second.count == 0)
        registrations.erase(found);
}

bool IsClassRegistered(const QString &name)
{
    return registrations.contains(name.toUpper());
}

std::unique_ptr<QObject> CreateObject(const QString &className, QWidget *parent)
{
    if (!IsClassRegistered(className))
        throw EZyInternalError(QString("Classe %1 non trovata.").arg(className));
    std::unique_ptr<QObject> object(registrations[className.toUpper()].factory(parent));
    if (object->objectName().isEmpty())
        object->setObjectName(className.mid(1)); // TfrAnaTel is frAnaTel
    return object;
}
