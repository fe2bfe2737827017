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

    /// A column of a school year; NULL when there is no such year.
    static QVariant GetValueTAns(int iAnsId, const QString &name);
    /// The course year of a class; 0 when it has none.
    static int RetAnnoCorso(int iClsId);
    /// The dStart and dEnd of a row that is created in that school year.
    static TZyFieldValue YearWindow(int iAnsId);

    TZyQueryCollection *const xqcAnsSesDwg = Collection("xqcAnsSesDwg"); ///< the sessions of an institute in a year
    TZyQueryCollection *const xqcClsSes = Collection("xqcClsSes");       ///< the classes of a session
    TZyQueryCollection *const xqcSca_Scale = Collection("xqcSca_Scale"); ///< the scales
    TZyQueryCollection *const xqcCmpSca = Collection("xqcCmpSca");       ///< the components of the current one
    TZyQueryCollection *const xqcScaleRO = Collection("xqcScaleRO");     ///< the scales again, read only
    TZyQueryCollection *const xqcScaLiv = Collection("xqcScaLiv");       ///< the levels of the current one
    TZyQueryCollection *const xqcPrpScaLiv = Collection("xqcPrpScaLiv"); ///< the open marks of a level

    static constexpr auto qquOrderAnsSesDwg =
        "UPDATE TAnsSesDwg SET iAnsSesDwgOrdine = :iAnsSesDwgOrdine WHERE iAnsSesDwgId = :iAnsSesDwgId";
    static constexpr auto qquOrderCmpSca =
        "UPDATE TCmpSca SET iCmpScaOrdine = :iCmpScaOrdine WHERE iCmpScaId = :iCmpScaId";

    /// Single-scale mode: a new component joins the default scale by itself, and no other scale is assigned.
    bool InsAutoCmpSca = false;

private:
    TZyQueryCollection *Collection(const QString &name) { return new TZyQueryCollection(this, name); }
    /// Gives every collection its statements.
    void SetCommandTest();
};

/// Assigned by the host.
extern TdmqrsDataSets *dmqrsDataSets;

/// The SELECT of every list of scales.
extern const char *const scalesSql;

/// Gives a collection its INSERT, and the source of the values that the clerk does not type.
void SetInsert(TZyQueryCollection &collection, const QString &sql, std::function<TZyFieldValue()> completion);
