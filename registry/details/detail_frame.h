#pragma once

#include "platform/forms/data_frames.h"
#include "registry/window/registry_window.h"

/// A tab of the registry window: one collection of the window's data, shown for the current subject.
class SubjectDetailFrame : public TfrZyDBRWGridAna
{
protected:
    using Collection = TZyQueryCollection *const TdmModAnaDB::*;

    /// Raises, naming `frameClass`, when `parent` does not stand in a registry window.
    SubjectDetailFrame(QWidget *parent, const std::type_info &frameClass, const QString &hint, Collection collection);

    TfmAnaBase &registry;
    TdmModAnaDB &db;
};
