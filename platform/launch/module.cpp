#include "platform/launch/module.h"

#include "platform/forms/class_registry.h"

#include <QCoreApplication>

LoadedModule::LoadedModule(const QString &deliverable)
    : library(QString("%1/../lib/lib%2.so").arg(QCoreApplication::applicationDirPath(), deliverable))
{
    if (!library.load())
        throw EZyException(QString("Non è possibile caricare il modulo %1.").arg(deliverable), library.errorString());
    finalize = Export<void()>("Finalize");
    Export<void()>("Initialize")();
}

LoadedModule::~LoadedModule()
{
    for (; !dataModules.empty(); dataModules.pop_back()) {
        dataModules.back().object.reset();
        *dataModules.back().variable = nullptr;
    }
    finalize();
    library.unload();
}

QObject &LoadedModule::CreateDataModule(const QString &className)
{
    auto *variable = Export<QObject *>(qPrintable(className.mid(1)));
    dataModules.push_back({CreateObject(className), variable});
    *variable = dataModules.back().object.get();
    return **variable;
}

QFunctionPointer LoadedModule::Resolve(const char *name)
{
    const QFunctionPointer address = library.resolve(name);
    if (!address)
        throw EZyInternalError(QString("Il modulo %1 non esporta %2.").arg(library.fileName(), name));
    return address;
}
