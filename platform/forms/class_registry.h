#pragma once

#include "platform/db/errors.h"

#include <QWidget>

#include <memory>
#include <typeinfo>

// Forms, frames and data modules that are created from their class name: by a launcher entry, by a lookup's search
// form setting, by the host. A module registers its classes when it is loaded.

using ClassFactory = QObject *(*)(QWidget *parent);

QString ClassName(const std::type_info &type);

/// Registrations are counted: a class goes with the last one.
void RegisterClass(const QString &name, ClassFactory factory);
void UnregisterClass(const QString &name);
bool IsClassRegistered(const QString &name);

/// Raises when the class is not registered.
std::unique_ptr<QObject> CreateObject(const QString &className, QWidget *parent = nullptr);

/// Raises also when the class is not a T.
template <class T>
std::unique_ptr<T> CreateByName(const QString &className, QWidget *parent = nullptr)
{
    std::unique_ptr<QObject> object = CreateObject(className, parent);
    if (!dynamic_cast<T *>(object.get()))
        throw EZyInternalError(QString("La classe %1 non è di tipo %2.").arg(className, ClassName(typeid(T))));
    return std::unique_ptr<T>(dynamic_cast<T *>(object.release()));
}

/// The classes of a module. A widget is constructed with its parent, a data module with nothing.
template <class... Classes>
struct ClassList
{
    static void Register() { (RegisterClass(ClassName(typeid(Classes)), &Construct<Classes>), ...); }
    static void Unregister() { (UnregisterClass(ClassName(typeid(Classes))), ...); }

private:
    template <class T>
    static QObject *Construct([[maybe_unused]] QWidget *parent)
    {
        if constexpr (std::is_base_of_v<QWidget, T>)
            return new T(parent);
        else
            return new T();
    }
};
