#pragma once

#include <QLibrary>

#include <memory>
#include <vector>

// Every module library defines these two. The first registers its classes; the second undoes it.
extern "C" void Initialize();
extern "C" void Finalize();

/// A module library for as long as it is loaded, with the data modules that were created from it.
class LoadedModule
{
public:
    /// Loads the deliverable from the folder `lib` beside the program's, and runs its `Initialize`.
    explicit LoadedModule(const QString &deliverable);
    ~LoadedModule();
    Q_DISABLE_COPY_MOVE(LoadedModule)

    /// Creates a registered data module and assigns the variable that the library exports for it, whose name is the
    /// class's without its T. The data modules are freed in the reverse order, before the library goes.
    QObject &CreateDataModule(const QString &className);

    /// What the library exports under a plain name; raises when it does not.
    template <class T>
    T *Export(const char *name)
    {
        return reinterpret_cast<T *>(Resolve(name));
    }

private:
    struct DataModule
    {
        std::unique_ptr<QObject> object;
        QObject **variable;
    };

    QFunctionPointer Resolve(const char *name);

    QLibrary library;
    void (*finalize)() = nullptr;
    std::vector<DataModule> dataModules;
};
