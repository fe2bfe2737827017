#pragma once

#include "registry/data/registry_data.h"

/// The rules that give the current subject a category and take one away. What they refuse is explained and skipped.
class TdmAuxCag : public TdmAux
{
public:
    explicit TdmAuxCag(TdmModAnaDB &db);

private:
    void AnaCAgZyBeforeExec(TZyQueryProp &prop, bool &execute);
    bool MayAdd(int category) const;
    bool MayRemove(int category) const;

    TdmModAnaDB &db;
};
