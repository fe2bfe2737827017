#pragma once

#include "platform/controls/lists.h"

/// One context value as the parameter editor shows it.
struct TZyXMLParam
{
    QString Name;
    QString Caption;
    QString Value; ///< as text; empty when not set
};

/// The editor of the context values: a dialog with a drop-down list for each parameter, named after it. What the
/// lists hold, and how an item stands for a value, is up to the handlers.
class TZyParamManager : public QObject
{
public:
    TZyParamManager(QObject *owner, const QString &name, std::vector<TZyXMLParam> params);

    /// Shows the editor. On OK it writes all the values into the context, and answers true.
    bool Execute(QWidget *parent);

    // Each is raised for every parameter in turn, and they follow one another in this order.
    Event<TZyComboBox &, const TZyXMLParam &> AfterCreateCtrl;
    Event<TZyComboBox &, const TZyXMLParam &> OnFillListParam;
    Event<TZyComboBox &, const TZyXMLParam &> OnReadParam;
    Event<TZyComboBox &, TZyXMLParam &> OnWriteParam;

private:
    std::vector<TZyXMLParam> params;
};
