#pragma once

#include "platform/controls/grid.h"
#include "platform/controls/lists.h"
#include "registry/filter/filter_types.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLineEdit>

/// Everything that the clerk has chosen up to some step of the filter wizard.
struct FilterDraft
{
    TAnaFilterCAG category = afi_CAG_None;
    TAnaFilterSpecifics options; ///< the host's, for that category
    bool insertAllowed = false;
    int iASStart = 0; ///< 0 until a school year is chosen
    int iClsId = 0;
    int iAnfId = -1;
    QStringList conditions;
    QString orderBy;
    QStringList description;

    /// Adds the line NAME=value. A line with that name goes first, and so do all those after it.
    void DisplaySet(const QString &name, const QString &value);
};

/// One page of the filter wizard.
class FilterStep : public QWidget
{
public:
    explicit FilterStep(const QString &name);

    /// Makes the page ready for the clerk, each time she comes to it.
    virtual void StepEnter(const FilterDraft &) {}
    /// Whether the host would rather not have her see it: the step then takes what `StepEnter` proposed.
    virtual bool IsSkipped(const FilterDraft &) const { return false; }
    /// Adds her choice to the draft, as she goes forwards; raises to keep her here.
    virtual void StepExit(FilterDraft &) const {}

    QString label; ///< of the description's line that the step is about to fill in; empty for none

protected:
    QVBoxLayout *const column;
};

/// A step that is a list with one row to choose.
class ListStep : public FilterStep
{
protected:
    ListStep(const QString &name, TZySQLConnection &connection, const QString &prompt, const QString &gridName,
             const GridColumn &shown);

    TZyQueryCollection *const rows;
};

/// A step that is a group of alternatives.
class OptionStep : public FilterStep
{
protected:
    OptionStep(const QString &name, const QString &groupName, const QString &title, const QStringList &alternatives);

    void Propose(int alternative);

    QButtonGroup *const choice;
};

/// Which subjects the window is about.
class CategoryStep : public ListStep
{
public:
    CategoryStep(TZySQLConnection &connection, TAnaFilterCAGs offered, SpecificsByCategory specifics);

    /// The category, when only one is offered.
    TAnaFilterCAG Single() const { return single; }

    void StepEnter(const FilterDraft &) override { rows->Open(); }
    bool IsSkipped(const FilterDraft &) const override;
    void StepExit(FilterDraft &draft) const override;

private:
    TAnaFilterSpecifics SpecificsOfCag(TAnaFilterCAG category) const;

    SpecificsByCategory specifics;
    TAnaFilterCAG single = afi_CAG_None;
};

/// Conditions or none. Only a list without them takes new subjects, who might not meet them.
class ConditionsStep : public OptionStep
{
public:
    ConditionsStep();

    void StepEnter(const FilterDraft &draft) override;
    bool IsSkipped(const FilterDraft &draft) const override { return draft.options.Has(afdlgSkipCnd); }
    void StepExit(FilterDraft &draft) const override;
};

/// Born before, in or after a year.
class BirthYearStep : public FilterStep
{
public:
    BirthYearStep();

    bool IsSkipped(const FilterDraft &draft) const override { return draft.options.Has(afdlgSkipOther); }
    void StepExit(FilterDraft &draft) const override;

private:
    TZyComboBox *cbBYop;
    QLineEdit *mdBY;
};

/// What the list is sorted by.
class OrderStep : public OptionStep
{
public:
    OrderStep();

    void StepEnter(const FilterDraft &draft) override;
    bool IsSkipped(const FilterDraft &draft) const override { return draft.options.Has(afdlgSkipOrder); }
    void StepExit(FilterDraft &draft) const override;
};

/// Nothing to choose: the clerk reads the description before she applies it.
class EndStep : public FilterStep
{
public:
    EndStep();
};
