#pragma once

#include "platform/forms/wizard.h"

class TZySQLConnection;
class Write;

#include <functional>

/// The base of the wizards that prepare another school year: the clerk ticks classes, chooses the year and confirms.
/// A subclass lists the classes, and says what duplicating one means. Each class is duplicated by a write of its own.
class ClassDuplicationWizard : public TfmZyWizard
{
public:
    struct Wording
    {
        QString caption;
        QString yearHeading;
        QString notDuplicated; ///< heads the list of the classes that were left out
    };

    /// It offers the items of `years`, and proposes the one after the selected one.
    ClassDuplicationWizard(QWidget *parent, const Wording &wording, const QComboBox &years,
                           TZySQLConnection &connection);

    /// 0 while none is selected.
    int TargetYear() const { return cbNewAnno->SelectedId().value_or(0); }

    /// The opener's: it brings the opener's lists to the target year. The wizard calls it once the duplication has
    /// run, also when it failed midway, since the classes before the failing one stay duplicated; and before the
    /// clerk reads of the classes left out, or of the error.
    std::function<void()> ShowTarget = [] {};

protected:
    /// The work of one class's write. False has the class reported as left out. An error ends the run, and leaves the
    /// classes before it duplicated.
    virtual bool Duplicate(Write &write, int iClsId) = 0;
    /// Names the duplication of one class into the target, so that a retry of one whose answer was lost, and which
    /// took place, is not made again.
    virtual QString Attempt(int iClsId) const = 0;
    /// Adds a headed list to the page of the year.
    void AddTargetList(const QString &heading, TZyComboBox *list);

    void CheckButtons() override;
    bool FormCloseQuery() override;

    TZyCheckList *const clSelectClassi;
    TZyComboBox *const cbNewAnno;

private:
    /// Answers the classes that were left out, one to a line.
    QString ExecuteClone();

    const QString notDuplicated;
    TZySQLConnection &connection;
    QVBoxLayout *targetPage;
};
