#pragma once

#include "registry/data/base_module.h"

/// Checks places against dates, and records postal codes, fractions and the points that join them to a place.
class TdmAuxGeo : public TdmAux
{
public:
    using TdmAux::TdmAux;

    /// The place to store for that date: this one, another of the same name that was valid then, or 0 for none.
    /// With `ask`, the clerk decides whatever is more than a change of key.
    int ControllaComune(int srpcId, QDate date, bool ask) const;
    /// The whole row of a place.
    std::optional<Record> SelectOne_TSrpc(int srpcId) const;

    // Each answers the new row's key, or -1 when none could be had.

    int Insert_TCAP(const QString &value) const;
    int Insert_TFraQua(const QString &value) const;
    /// 0 stands for no postal code, and for no fraction.
    int Insert_TComCap(int capId, int fraQuaId, int srpcId, QDate start) const;

private:
    int InsertRow(const QString &sql, TZyFieldValue values) const;
};
