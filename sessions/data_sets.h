#pragma once

#include "platform/data/query_collection.h"

/// The scale that every database has, and the only one in single-scale mode.
constexpr int defaultScale = 1;

/// The collections that the module's windows share. Each is opened and closed by the one window that shows it.
class TdmqrsDataSets : public QObject
{
public:
    TdmqrsDataSets();

    /// For the host, before any window opens.
    void SetInsAutoCmpSca(bool value) { InsAutoCmpSca = value; }

    /// The course year of a class; 0 when it has none.
    static int RetAnnoCorso(int iClsId);
    /// The dStart and dEnd of a row that is created in that school year.
    static TZyFieldValue YearWindow(int iAnsId);

    TZyQueryCollection *const xqcAnsSesDwg; ///< the sessions of an institute in a year
    TZyQueryCollection *const xqcClsSes;    ///< the classes of a session
    TZyQueryCollection *const xqcSca_Scale; ///< the scales
    TZyQueryCollection *const xqcCmpSca;    ///< the components of the current one
    TZyQueryCollection *const xqcScaleRO;   ///< the scales again, read only
    TZyQueryCollection *const xqcScaLiv;    ///< the levels of the current one
    TZyQueryCollection *const xqcPrpScaLiv; ///< the open marks of a level

    static constexpr auto qquOrderAnsSesDwg =
        "UPDATE TAnsSesDwg SET iAnsSesDwgOrdine = :iAnsSesDwgOrdine WHERE iAnsSesDwgId = :iAnsSesDwgId";
    static constexpr auto qquOrderCmpSca =
        "UPDATE TCmpSca SET iCmpScaOrdine = :iCmpScaOrdine WHERE iCmpScaId = :iCmpScaId";

    /// Single-scale mode: a new component joins the default scale by itself, and no other scale is assigned.
    bool InsAutoCmpSca = false;
};

/// Assigned by the host.
extern TdmqrsDataSets *dmqrsDataSets;

/// The SELECT of every list of scales.
extern const char *const scalesSql;

/// Gives a collection its INSERT, and the source of the values that the clerk does not type.
void SetInsert(TZyQueryCollection &collection, const QString &sql, std::function<TZyFieldValue()> completion);
