#include "database/example_school.h"
#include "platform/controls/widgets.h"
#include "platform/forms/data_frames.h"
#include "platform/forms/lookup_edit.h"
#include "platform/forms/ordered_grid.h"
#include "tests/host/window_walk.h"
#include "tests/support/registry_filter.h"

#include <QtWidgets>

#include <set>

// A clerk who works alone is never told that somebody changed her row, whatever she saved before in that window: the
// same row, a row that she has just inserted, a row whose order numbers a move rewrote, a row of another frame, or
// the same row after F5. The windows and their frames are found by looking, as a clerk finds them, so that a new one
// is tried like the others.

namespace {

constexpr int shareCount = 6;

bool TakesTyping(const QLineEdit *edit)
{
    return edit->isVisible() && edit->isEnabled() && !edit->isReadOnly();
}

bool IsRefusal(const QString &message)
{
    return message.contains("premere F5");
}

/// The frames of a window that save, in the order in which the clerk meets them.
std::vector<TfrZyDBRWGrid *> FramesOf(QWidget &form)
{
    std::vector<TfrZyDBRWGrid *> frames;
    for (TfrZyDBRWGrid *frame : Descendants<TfrZyDBRWGrid>(&form)) {
        if (frame->window() == form.window() && !frame->isHidden() && !frame->xacPost->Locked() && frame->DataSet())
            frames.push_back(frame);
    }
    return frames;
}

/// The controls of the frame's row whose change is the clerk's and nothing else: texts first, then numbers, check
/// boxes and lookups.
std::vector<QWidget *> ControlsOf(const TfrZyDBRWGrid &frame)
{
    std::vector<QWidget *> texts, others;
    for (QWidget *control : Descendants<QWidget>(frame.tsDetail)) {
        const auto *editor = dynamic_cast<FieldEditor *>(control);
        const TField *field = editor ? editor->GetField() : nullptr;
        if (!field || !control->isEnabled())
            continue;
        if (typeid(*control) == typeid(TZyDBEdit) && field->type == TField::Type::Text &&
            (field->size == 0 || field->size >= 4))
            texts.push_back(control);
        else if (dynamic_cast<TZyDBNumericEdit *>(control) || dynamic_cast<TZyDBDateEdit *>(control) ||
                 dynamic_cast<TZyDBCheckBox *>(control) || dynamic_cast<TZyDBLookupEdit *>(control))
            others.push_back(control);
    }
    texts.insert(texts.end(), others.begin(), others.end());
    return texts;
}

/// What the control shows.
QString Shown(const QWidget &control)
{
    if (const auto *box = dynamic_cast<const QCheckBox *>(&control))
        return box->isChecked() ? "checked" : "unchecked";
    return dynamic_cast<const QLineEdit &>(control).text().toUpper();
}

} // namespace

/// One clerk at the windows of the whole program, which she goes through frame by frame.
class AloneAtTheWindows : public WindowWalk
{
protected:
    void TryCommand(const QString &command)
    {
        SCOPED_TRACE(command.toStdString());
        InDialogOf([&] { clerk.Open(command); },
                   [&](QDialog &dialog) {
                       if (dynamic_cast<TfmZySearch *>(&dialog))
                           TryEditorOf(dialog);
                   });
        if (&clerk.Front() != &window) {
            TryWindow(clerk.Front());
            clerk.CloseForm();
        }
    }

    /// Every frame that saves, each after the one before it, and the window's first frame and the one before again
    /// after each other frame; then the tables that its searches edit.
    void TryWindow(QWidget &form, const std::vector<TfrZyDBRWGrid *> &given = {})
    {
        const std::vector<TfrZyDBRWGrid *> frames = given.empty() ? FramesOf(form) : given;
        for (auto frame = frames.begin(); frame != frames.end(); ++frame) {
            TryFrame(**frame);
            const std::string after = ", after " + (*frame)->objectName().toStdString();
            if (frame != frames.begin())
                ChangeAndSave(*frames.front(), "the first frame" + after);
            if (frame - frames.begin() > 1)
                ChangeAndSave(**(frame - 1), "the frame before" + after);
        }
        for (TfrZyDBRWGrid *frame : frames)
            TryEditorsOf(*frame);
    }

    void Open(const QString &command, const std::function<void()> &steps)
    {
        InDialogOf([&] { clerk.Open(command); }, [&](QDialog &) { steps(); });
    }

    QStringList unsaved;            ///< the frames in which nothing could be saved, for a test to look at
    QStringList unmoved;            ///< the ordered frames of several rows in which the clerk could not move one
    std::map<QString, int> savesIn; ///< by frame
    int saves = 0;

private:
    void TryFrame(TfrZyDBRWGrid &frame)
    {
        SCOPED_TRACE(frame.objectName().toStdString());
        TZyDataSource &source = *frame.xdsMain;
        const int before = saves;
        // A rule may refuse any change of one row, so a few are tried.
        for (int row = 0; row < 3 && EditStoredRow(frame, row); ++row) {
            if (Change(frame, "a stored row")) {
                for (std::size_t control = 1; control < 2 * ControlsOf(frame).size(); ++control)
                    ChangeAndSave(frame, "the same row again");
                ReadAgainAndSave(frame);
                break;
            }
        }
        if (auto *ordered = dynamic_cast<TfrZyOrdGrid *>(&frame))
            TryMoves(*ordered);
        // The frames that follow this one then show the rows of the row that it began with.
        const std::optional<TZyDataSet::Bookmark> stored =
            source.HasStoredRow() ? std::optional(frame.DataSet()->GetBookmark()) : std::nullopt;
        if (frame.xacInsert->isEnabled()) {
            Reveal(&frame);
            source.Cancel();
            frame.xacInsert->trigger();
            clerk.Settle();
            FillIn(frame);
            if (Change(frame, "a new row")) {
                ChangeAndSave(frame, "the new row again");
                ReadAgainAndSave(frame);
                if (stored && frame.xacDelete->isEnabled())
                    DeleteAmongOthers(frame);
            }
        }
        source.Cancel();
        if (stored) {
            frame.DataSet()->GotoBookmark(*stored);
            ChangeAndSave(frame, "the row it began with, after the new one");
        }
        if (saves == before)
            unsaved << frame.objectName();
        savesIn[frame.objectName()] += saves - before;
    }

    /// Two moves in a row, of the first row down and back up again, each of which rewrites the order numbers of the
    /// rows that it passes; then each of those rows changed twice.
    void TryMoves(TfrZyOrdGrid &frame)
    {
        SCOPED_TRACE("moves");
        frame.xdsMain->Cancel();
        if (frame.DataSet()->RecordCount() < 2)
            return;
        Reveal(&frame);
        frame.DataSet()->MoveTo(0);
        clerk.Settle();
        told.clear();
        for (TZyAction *move : {frame.xacMoveDown, frame.xacMoveUp}) {
            if (!move->isEnabled()) {
                unmoved << frame.objectName();
                return;
            }
            move->trigger();
            clerk.Settle();
        }
        for (const QString &message : std::as_const(told))
            EXPECT_FALSE(IsRefusal(message)) << qPrintable(message);
        for (const char *step : {"a row moved down and up", "a row moved down and up, again"})
            ChangeAndSave(frame, step);
        frame.xacNext->trigger();
        for (const char *step : {"a row that the moves passed", "a row that the moves passed, again"})
            ChangeAndSave(frame, step);
    }

    /// Deletes the current row; in an ordered list, from above another, whose number then closes the gap: that row
    /// is changed after it.
    void DeleteAmongOthers(TfrZyDBRWGrid &frame)
    {
        auto *ordered = dynamic_cast<TfrZyOrdGrid *>(&frame);
        if (ordered && ordered->xacMoveUp->isEnabled()) {
            ordered->xacMoveUp->trigger();
            clerk.Settle();
        }
        const bool amongOthers = !frame.DataSet()->AtLast();
        frame.xacDelete->trigger();
        clerk.Settle();
        if (amongOthers)
            ChangeAndSave(frame, "the row after a deleted one");
    }

    /// On the first stored row that may be changed, from the row of that number on.
    bool EditStoredRow(TfrZyDBRWGrid &frame, int from = 0)
    {
        Reveal(&frame);
        clerk.Settle();
        TZyDataSource &source = *frame.xdsMain;
        source.Cancel();
        if (from > 0) {
            if (frame.DataSet()->RecordCount() <= from)
                return false;
            frame.DataSet()->MoveTo(from);
        }
        for (source.Edit(); source.HasStoredRow() && !source.IsEditing() && !frame.DataSet()->AtLast(); source.Edit())
            frame.DataSet()->Next();
        clerk.Settle();
        return source.IsEditing();
    }

    /// Changes the row in edit, trying its controls in turn until a change of one is saved. Answers whether one
    /// was.
    bool Change(TfrZyDBRWGrid &frame, const std::string &step)
    {
        SCOPED_TRACE(step);
        std::vector<QWidget *> controls = ControlsOf(frame);
        // Each change in the next control, so that every column and every companion of the row has its turn.
        if (const auto found = chosen.find(&frame); found != chosen.end()) {
            const auto last =
                std::ranges::find_if(controls, [&](QWidget *each) { return each->objectName() == found->second; });
            if (last != controls.end())
                std::ranges::rotate(controls, last + 1);
        }
        for (QWidget *control : controls) {
            if (!frame.xdsMain->IsEditing() && !EditAgain(frame))
                return false;
            Reveal(control);
            clerk.Settle();
            if (auto *edit = dynamic_cast<QLineEdit *>(control); !control->isVisible() || (edit && !TakesTyping(edit)))
                continue;
            control->setFocus();
            const QString typed = Alter(*control);
            if (!Save(frame)) {
                // What this control was refused for is not left to spoil the next one's change.
                if (frame.xdsMain->Mode() == EditMode::Editing)
                    frame.xdsMain->Cancel();
                continue;
            }
            if (!typed.isEmpty())
                ExpectStored(*control, typed);
            chosen[&frame] = control->objectName();
            lastShown[&frame] = Shown(*control);
            return true;
        }
        frame.xdsMain->Cancel();
        return false;
    }

    /// The row shows the text, and its table holds it.
    void ExpectStored(const QWidget &control, const QString &text)
    {
        EXPECT_EQ(Shown(control), text) << qPrintable(control.objectName());
        const TField &field = *dynamic_cast<const FieldEditor &>(control).GetField();
        const QString where = QString("%1 WHERE UPPER(%2) = :text").arg(field.table, field.column);
        EXPECT_EQ(Count(where, {{"text", text}}), 1) << qPrintable(where);
    }

    /// Answers the text typed, if it was.
    QString Alter(QWidget &control)
    {
        if (dynamic_cast<QCheckBox *>(&control)) {
            clerk.Key("Space");
        } else if (dynamic_cast<TZyDBLookupEdit *>(&control)) {
            InDialogOf([this] { clerk.Key("F8"); }, [this](QDialog &) { clerk.Key("Down, Return"); });
        } else if (auto *date = dynamic_cast<TZyDBDateEdit *>(&control)) {
            const QDate shown = QDate::fromString(date->text(), "dd/MM/yyyy");
            date->selectAll();
            clerk.TypeHere((shown.isValid() ? shown.addDays(1) : QDate(2026, 9, 1)).toString("dd/MM/yyyy"));
        } else if (auto *number = dynamic_cast<TZyDBNumericEdit *>(&control)) {
            number->selectAll();
            clerk.TypeHere(QString::number(number->text().toInt() % 9 + 1));
        } else {
            const QString text = NextText();
            dynamic_cast<QLineEdit &>(control).selectAll();
            clerk.TypeHere(text);
            return text;
        }
        return {};
    }

    bool EditAgain(TfrZyDBRWGrid &frame)
    {
        Reveal(&frame);
        frame.xdsMain->Edit();
        clerk.Settle();
        return frame.xdsMain->IsEditing();
    }

    void ChangeAndSave(TfrZyDBRWGrid &frame, const std::string &step)
    {
        if (frame.xdsMain->HasStoredRow() && EditAgain(frame))
            Change(frame, step);
    }

    /// F5 shows what was stored, and a change after it is saved too.
    void ReadAgainAndSave(TfrZyDBRWGrid &frame)
    {
        SCOPED_TRACE("after F5");
        Reveal(&frame);
        frame.xacRefresh->trigger();
        clerk.Settle();
        if (const auto *control = chosen.contains(&frame) ? frame.findChild<QWidget *>(chosen[&frame]) : nullptr)
            EXPECT_EQ(Shown(*control), lastShown[&frame]) << qPrintable(control->objectName());
        ChangeAndSave(frame, "after F5");
    }

    /// Answers whether the row was stored; a refusal for another clerk's change fails the test.
    bool Save(TfrZyDBRWGrid &frame)
    {
        told.clear();
        frame.xacPost->trigger();
        clerk.Settle();
        for (const QString &message : std::as_const(told))
            EXPECT_FALSE(IsRefusal(message)) << qPrintable(message);
        if (frame.xdsMain->IsEditing())
            return false;
        ++saves;
        return true;
    }

    QString NextText()
    {
        ++changes;
        QString text = "Q";
        for (int letters = changes, place = 0; place < 3; ++place, letters /= 26)
            text += QChar('A' + letters % 26);
        return text;
    }

    /// Something in every empty field, so that the row is not refused for what it lacks.
    void FillIn(const TfrZyDBRWGrid &frame)
    {
        for (TZyCustomDBEdit *edit : Descendants<TZyCustomDBEdit>(frame.tsDetail)) {
            if (!TakesTyping(edit) || !edit->text().isEmpty() || dynamic_cast<TZyDBDateEdit *>(edit))
                continue;
            Reveal(edit);
            edit->setFocus();
            if (dynamic_cast<TZyDBLookupEdit *>(edit))
                InDialogOf([this] { clerk.Key("F8"); }, [this](QDialog &) { clerk.Key("Return"); });
            else
                clerk.TypeHere(edit->GetField() && edit->GetField()->type == TField::Type::Text ? NextText() : "1");
        }
    }

    /// The tables behind the frame's lookups, which their searches edit: each of them once.
    void TryEditorsOf(TfrZyDBRWGrid &frame)
    {
        for (TZyCustomDBEdit *lookup : Descendants<TZyCustomDBEdit>(frame.tsDetail)) {
            if (!dynamic_cast<TZyDBLookupEdit *>(lookup) && !dynamic_cast<TZyDBFreeLookupEdit *>(lookup))
                continue;
            if (!EditStoredRow(frame) && !(frame.xacInsert->isEnabled() && (frame.xdsMain->Insert(), true)))
                break;
            Reveal(lookup);
            clerk.Settle();
            if (TakesTyping(lookup)) {
                lookup->setFocus();
                InDialogOf([this] { clerk.Key("F8"); }, [this](QDialog &search) { TryEditorOf(search); });
            }
            frame.xdsMain->Cancel();
        }
    }

    void TryEditorOf(QDialog &search)
    {
        auto *editTable = search.findChild<QPushButton *>("buEditTab");
        if (!editTable || !editTable->isVisible() || !editTable->isEnabled())
            return;
        InDialogOf([&] { editTable->click(); },
                   [this](QDialog &editor) {
                       if (!editorsTried.insert(typeid(editor).name()).second)
                           return;
                       SCOPED_TRACE(editor.windowTitle().toStdString());
                       TryWindow(editor);
                       // The places of the home nation have a province, and the provinces have their own editor.
                       if (auto *state = editor.findChild<QComboBox *>("cbStato")) {
                           const int home = state->findData(1);
                           ASSERT_GE(home, 0);
                           clerk.Choose("cbStato", state->itemText(home));
                           SCOPED_TRACE(state->itemText(home).toStdString());
                           TryWindow(editor);
                       }
                   });
    }

    std::map<const TfrZyDBRWGrid *, QString> chosen; ///< the edit whose change was saved last
    std::map<const TfrZyDBRWGrid *, QString> lastShown;
    std::set<std::string> editorsTried;
    int changes = 0;
};

/// The parameter is the share of the windows that a test takes, so that CTest can try them side by side.
class LoneClerk : public AloneAtTheWindows, public testing::WithParamInterface<int>
{
protected:
    template <class Items>
    static Items OwnShare(const Items &items)
    {
        return ShareOf(items, GetParam(), shareCount);
    }
};

TEST_P(LoneClerk, IsNeverRefusedInTheWindowOfACommand)
{
    const QStringList commands = OwnShare(Commands());
    ASSERT_FALSE(commands.isEmpty());
    for (const QString &command : commands)
        TryCommand(command);
    EXPECT_GT(saves, 0);
    EXPECT_THAT(unsaved, testing::IsEmpty()) << "frames in which the clerk could save nothing";
    EXPECT_THAT(unmoved, testing::IsEmpty()) << "ordered frames in which the clerk could move nothing";
}

INSTANTIATE_TEST_SUITE_P(Share, LoneClerk, testing::Range(0, shareCount));

/// The parameter is a category whose subjects the registry changes: pupils, guardians, staff, others, adults.
class LoneClerkInTheRegistry : public AloneAtTheWindows, public testing::WithParamInterface<int>
{
};

TEST_P(LoneClerkInTheRegistry, IsNeverRefusedInAnyTabOrAfterOne)
{
    const QString category =
        Stored("SELECT sCagLDescZyros FROM TCag_AnaCateg WHERE iCagId = :id", {{"id", GetParam()}}).toString();
    Open(registryCommand, [&] { ChooseWholeCategory(clerk, category); });
    // Among the pupils, one with parents, an address and contacts of his own; elsewhere the first subject.
    auto &subject = clerk.Find<TfrZyDBRWGrid>("frAnaSubject");
    subject.DataSet()->Locate({{"iAnaId", example::person::son}});

    std::vector<TfrZyDBRWGrid *> frames = FramesOf(clerk.Front());
    std::erase(frames, &subject);
    frames.insert(frames.begin(), &subject);
    TryWindow(clerk.Front(), frames);
    EXPECT_GT(saves, 0);
    EXPECT_THAT(unsaved, testing::IsEmpty()) << "frames in which the clerk could save nothing";
    // Its additional fields, among the other details, each saved again and again.
    EXPECT_GE(savesIn["frAnaCA"], 2);
}

INSTANTIATE_TEST_SUITE_P(Category, LoneClerkInTheRegistry, testing::Values(1, 2, 3, 5, 6));
