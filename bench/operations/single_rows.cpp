// The daily work, which is on one row at a time.

#include "bench/operations/operations.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTabWidget>
#include <QtTest/QTest>

namespace {

constexpr Target oneFrame{.milliseconds = 16};
constexpr Target toSave{1.2, 30};
/// A save of one row writes and reads a few rows, however large the school.
constexpr Target toSaveOneRow{1.2, 5};

/// The clerk works half-way down the list, which a save must read again as far as her row.
void OpenOnMiddlePupil(Office &office)
{
    office.OpenRegistry(afi_CAG_Alunni);
    office.Subjects().MoveTo(office.school.size.Pupils() / 2);
}

/// A save whose name is in `small` is measured against the small school's time too, and gets the school's size in
/// its name.
class Saves
{
public:
    Saves(Office &office, const SaveTimes &small) : office(office), small(small) {}

    void Measure(
        const QString &name, std::function<Lap()> run, Office::Steps undo = [] {})
    {
        const bool ofOneRow = oneRowSaves.contains(name);
        const QString named =
            ofOneRow ? QString("%1 among %2 subjects").arg(name).arg(office.school.size.subjects) : name;
        Target target = ofOneRow ? toSaveOneRow : toSave;
        if (ofOneRow && small.contains(name))
            target.most = 1.5 * small.at(name);
        const double time = office.meter.Measure(
            {.name = named, .target = target, .run = std::move(run), .undo = std::move(undo), .singleRow = true});
        if (ofOneRow)
            times[name] = time;
    }

    Office &office;
    const SaveTimes &small;
    SaveTimes times;

private:
    const QStringList oneRowSaves = {"save a changed subject", "save a changed address", "save a new subject",
                                     "delete a subject"};
};

/// Types another text into the edit each time, and saves it to the table's column.
void MeasureChange(Saves &saves, const QString &name, const QString &frame, const QString &edit, const QString &table,
                   const QString &column)
{
    int serial = 0;
    Office &office = saves.office;
    saves.Measure(name, [&] {
        const QString text = QString("NUOVO%1").arg(++serial);
        office.clerk.Trigger(frame + "/xacEdit");
        office.clerk.Type(edit, text);
        Lap lap = office.TimeAction(frame + "/xacPost");
        office.school.Require(1, QString("%1 WHERE %2 = %3").arg(table, column, QuotedStr(text)));
        return lap;
    });
}

const QString newcomer = "TAna_Anagrafiche WHERE sAnaCognome = 'MANZI'";

void TypeNewcomer(Clerk &clerk)
{
    clerk.Trigger("frAnaSubject/xacInsert");
    clerk.Type("xdeCognome", "MANZI");
    clerk.Type("xdeNome", "UGO");
}

void MeasureNewSubject(Saves &saves)
{
    Office &office = saves.office;
    const auto save = [&] {
        TypeNewcomer(office.clerk);
        Lap lap = office.TimeAction("frAnaSubject/xacPost");
        office.school.Require(1, newcomer);
        return lap;
    };
    const auto remove = [&] {
        const int subject = office.school.Stored("SELECT iAnaId FROM " + newcomer);
        for (const char *table : {"TAnaCag", "TAnaStc", "TAna_Anagrafiche"})
            office.school.Sql(QString("DELETE FROM %1 WHERE iAnaId = :iAnaId").arg(table), {{"iAnaId", subject}});
    };
    saves.Measure("save a new subject", save, remove);
}

/// The lap runs from the clerk's yes, which she gives to a question that is on the screen by then.
Lap TimeDeletion(Office &office, const QString &frame)
{
    std::optional<Stopwatch> watch;
    office.clerk.Expect("Confermi la cancellazione").Then([&] {
        QAbstractButton *yes = dynamic_cast<QMessageBox &>(office.clerk.Front()).button(QMessageBox::Yes);
        office.clerk.Settle();
        watch.emplace();
        yes->click();
    });
    office.clerk.Trigger(frame + "/xacDelete");
    if (!watch)
        throw EZyException("Nothing was deleted in " + frame);
    return watch->Stop();
}

void MeasureDeletedSubject(Saves &saves)
{
    Office &office = saves.office;
    constexpr int subject = 2000000;
    const auto add = [&] {
        const TZyFieldValue key{{"id", subject}};
        office.school.Sql(R"(INSERT INTO TAna_Anagrafiche (iAnaId, sAnaCognome, sAnaNome, sAnaCognomeNomeIdx)
                             VALUES (:id, 'MERLI', 'UGO', 'MERLI UGO'))",
                          key);
        office.school.Sql("INSERT INTO TAnaCag (iAnaCagId, iAnaId, iCagId) VALUES (:id, :id, 1)", key);
    };
    const auto remove = [&] {
        office.Subjects().Refresh();
        if (!office.Subjects().Locate({{"iAnaId", subject}}))
            throw EZyException("The subject to delete is not listed");
        return TimeDeletion(office, "frAnaSubject");
    };
    add();
    saves.Measure("delete a subject", remove, add);
}

void MeasureDeletedAddress(Saves &saves)
{
    Office &office = saves.office;
    const auto add = [&, keys = TZyFieldValue{{"id", 2000000}, {"iAnaId", office.Subjects().Value("iAnaId")}}] {
        office.school.Sql("INSERT INTO TAbt_Abitaz (iAbtId, sAbtIndirizzo) VALUES (:id, 'VIA BREVE 1')", keys);
        office.school.Sql("INSERT INTO TAnaAbt (iAnaAbtId, iAnaId, iAbtId) VALUES (:id, :iAnaId, :id)", keys);
        office.school.Sql("INSERT INTO TAbtLoc (iAbtLocId, iAnaAbtId, iLocId) VALUES (:id, :id, 2)", keys);
    };
    const auto remove = [&] {
        office.clerk.Trigger("frAnaAbt/xacRefresh");
        office.clerk.Select("frAnaAbt/grFrame", "VIA BREVE 1");
        return TimeDeletion(office, "frAnaAbt");
    };
    add();
    saves.Measure("delete an address", remove, add);
}

void MeasureChangedParent(Saves &saves)
{
    Office &office = saves.office;
    saves.Measure("save a changed parent link", [&] {
        office.clerk.Focus("frAnaGpt");
        office.clerk.Trigger("frAnaGpt/xacEdit");
        office.clerk.Type("xdlParentela", "NON INDICATA");
        Lap lap = office.TimeAction("frAnaGpt/xacPost");
        office.school.Require(1, "TAnaGpt WHERE iGptId = 22");
        return lap;
    });
}

} // namespace

StepTimes MeasureStepping(Office &office, const StepTimes &small)
{
    StepTimes times;
    OpenOnMiddlePupil(office);
    auto &tabs = office.clerk.Find<QTabWidget>("pcDetailContainer");
    for (int tab = 0; tab < tabs.count(); ++tab) {
        tabs.setCurrentIndex(tab);
        const QString caption = tabs.tabText(tab);
        const double most =
            small.empty() ? oneFrame.milliseconds : std::min(oneFrame.milliseconds, 1.5 * small.at(caption));
        office.Subjects().MoveTo(office.school.size.Pupils() / 2);
        times[caption] = office.meter.Measure(
            {.name = QString("step among %1 subjects, %2").arg(office.school.size.subjects).arg(caption),
             .target = {.milliseconds = most},
             .repetitions = 75,
             .run = [&] { return office.TimeAction("frAnaSubject/xacNext"); },
             .singleRow = true});
    }
    office.clerk.CloseForm();
    return times;
}

void MeasureSteppingThroughClasses(Office &office)
{
    const std::pair<QString, QString> lists[] = {{"Classi", "frqrlClassi/grFrame"},
                                                 {"Classi Materie Docenti", "frqrlCMDClassi/grFrame"},
                                                 {"Classi - Materie - Componenti", "lvClsSes"}};
    for (const auto &[command, list] : lists) {
        office.clerk.Open(command);
        office.clerk.Focus(list);
        const auto pressDown = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); };
        office.meter.Measure({.name = "step in " + command,
                              .target = oneFrame,
                              .repetitions = 15,
                              .run = [&] { return office.Time(pressDown); },
                              .singleRow = true});
        office.clerk.CloseForm();
    }
}

SaveTimes MeasureSaving(Office &office, const SaveTimes &small)
{
    Saves saves(office, small);
    OpenOnMiddlePupil(office);
    // Living alone, the pupil is spared the question about a shared address.
    office.school.Sql("UPDATE TAnaAbt SET iAbtId = iAbtId + 1 WHERE iAbtId = :iAnaId AND iAnaId <> :iAnaId",
                      {{"iAnaId", office.Subjects().Value("iAnaId")}});
    MeasureChange(saves, "save a changed subject", "frAnaSubject", "xdeCodFiscale", "TAna_Anagrafiche",
                  "sAnaCodFiscale");
    MeasureChange(saves, "save a changed address", "frAnaAbt", "xdeIndi", "TAbt_Abitaz", "sAbtIndirizzo");
    MeasureDeletedAddress(saves);
    MeasureChangedParent(saves);
    MeasureNewSubject(saves);
    MeasureDeletedSubject(saves);
    office.clerk.CloseForm();
    return saves.times;
}

void MeasureChangedPlanRow(Office &office)
{
    office.clerk.Open("Piani Studio");
    office.clerk.Focus("frqrlPianiMaterie/grFrame");
    int serial = 0;
    const auto save = [&] {
        const QString teachers = QString::number(++serial % 5 + 2);
        office.clerk.Trigger("frqrlPianiMaterie/xacEdit");
        office.clerk.Type("xdeiMatRmaPstnInseg", teachers);
        Lap lap = office.TimeAction("frqrlPianiMaterie/xacPost");
        office.school.Require(1, "TMatRmaPst WHERE iMatRmaPstnInseg = " + teachers);
        return lap;
    };
    office.meter.Measure(
        {.name = "save a changed subject of a study plan", .target = toSaveOneRow, .run = save, .singleRow = true});
    office.clerk.CloseForm();
}
