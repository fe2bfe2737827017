#pragma once

#include "classes/common/list_window.h"
#include "platform/forms/data_frames.h"

/// Edits the first and the last day of lessons of each school year. Years are neither added nor deleted.
class TfrqrlAnniScol : public TfrZyDBRWGrid
{
public:
    explicit TfrqrlAnniScol(QWidget *parent);

private:
    /// The date must lie in the calendar year so many years after the one in which the school year starts.
    void RequireCalendarYear(TZyDBDateEdit *edit, const QString &word, int yearsLater);
};

/// The window "Anni scolastici".
class TfmqrlAnniScol : public ListWindow<TfrqrlAnniScol>
{
public:
    explicit TfmqrlAnniScol(QWidget *parent) : ListWindow(parent, "Anni scolastici", "frqrlAnniScolastici") {}

    /// Goes to the context year or, failing that, to today's.
    void LocateWorkingYear();
};

/// The number of the school year that holds a day: the calendar year of its September.
int SchoolYearOf(QDate day);
