#include "classes/school_years/school_years_window.h"

#include "addon/context/context_values.h"
#include "classes/data_sets.h"

namespace {

int WorkingYear()
{
    try {
        return ToInteger(GetZyuParamValue(ZYUP_AnsId));
    } catch (const EZyException &) {
        return SchoolYearOf(QDate::currentDate());
    }
}

} // namespace

TfrqrlAnniScol::TfrqrlAnniScol(QWidget *parent) : TfrZyDBRWGrid(parent, "Anni scolastici")
{
    SetDataSet(dmqrlDataSets->xqcAnniScol);
    SetColumns(
        {{"sAnsAnnoDesc", "Anno scolastico", 98}, {"dAnsInizio", "Data inizio", 84}, {"dAnsFine", "Data fine", 85}});
    xacInsert->SetLocked(true);
    xacDelete->SetLocked(true);

    auto page = DetailPage();
    auto *xdesAnsAnnoDesc = page.Text("xdesAnsAnnoDesc", "Anno scolastico", "sAnsAnnoDesc");
    xdesAnsAnnoDesc->SetReadOnly(true);
    xdesAnsAnnoDesc->SetWidth(100);
    RequireCalendarYear(page.Date("xddStart", "Data inizio", "dAnsInizio"), "inizio", 0);
    RequireCalendarYear(page.Date("xddEnd", "Data fine", "dAnsFine"), "fine", 1);
}

void TfrqrlAnniScol::RequireCalendarYear(TZyDBDateEdit *edit, const QString &word, int yearsLater)
{
    edit->OnValidate.Add(this, [=, this](bool &valid, QString &message) {
        const int year = DataSet()->AsInteger("iAnsValore") + yearsLater;
        valid = edit->Value().toDate().year() == year;
        message = QString("La data di %1 anno scolastico dev'essere interna all'anno %2.").arg(word).arg(year);
    });
}

void TfmqrlAnniScol::LocateWorkingYear()
{
    frame->DataSet()->Locate({{"iAnsValore", WorkingYear()}});
}

int SchoolYearOf(QDate day)
{
    constexpr int september = 9;
    return day.month() >= september ? day.year() : day.year() - 1;
}
