#include "database/example_school.h"
#include "platform/controls/widgets.h"
#include "platform/forms/data_frames.h"
#include "platform/forms/lookup_edit.h"
#include "tests/host/window_walk.h"
#include "tests/support/registry_filter.h"

#include <QtWidgets>

// Whatever is typed or pasted anywhere is stored as it is, or refused in words. The windows, their frames, edits and
// searches are found by looking, so a new one is tried like the others.

namespace {

struct Entry
{
    QString text;
    bool pasted = false;
};

const QString endless = QString("è9").repeated(5000);
const Entry entries[] = {
    {"d'a\"''"}, {"%_\\%1"},      {"';--"},  {"' OR 1=1; DROP TABLE TYLog /* :id ? ##WHERE##", true},
    {"😀a😀"},     {"99999999999"}, {endless}, {endless, true},
};

constexpr int shareCount = 8;

bool TakesTyping(const QLineEdit *edit)
{
    return edit->isVisible() && edit->isEnabled() && !edit->isReadOnly();
}

bool SameButForCapitals(const QString &first, const QString &second)
{
    return first.compare(second, Qt::CaseInsensitive) == 0;
}

/// The frame whose row the edit belongs to; null for a search box or an edit of a plain dialog.
TfrZyDBRWGrid *FrameOf(QLineEdit *edit)
{
    auto *frame = Enclosing<TfrZyDBRWGrid>(edit);
    return frame && frame->window() == edit->window() && frame->tsDetail->isAncestorOf(edit) ? frame : nullptr;
}

std::string Describe(const QString &edit, const Entry &entry)
{
    return (edit + (entry.pasted ? ", pasting " : ", typing ") + entry.text.left(20)).toStdString();
}

/// Notices a tip as it appears: with no window manager it may not stay for long.
class TipWatcher : public QObject
{
public:
    TipWatcher() { qApp->installEventFilter(this); }

    bool Seen() const { return seen; }

    void Forget()
    {
        seen = false;
        for (QWidget *tip : QApplication::topLevelWidgets()) {
            if (tip->inherits("QTipLabel"))
                delete tip;
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        seen = seen || (event->type() == QEvent::Show && watched->inherits("QTipLabel"));
        return false;
    }

private:
    bool seen = false;
};

} // namespace

/// The parameter is the share of the windows that a test takes, so that CTest can try them side by side.
class HostileText : public WindowWalk, public testing::WithParamInterface<int>
{
protected:
    template <class Items>
    static Items OwnShare(const Items &items)
    {
        return ShareOf(items, GetParam(), shareCount);
    }

    void TryCommand(const QString &command)
    {
        SCOPED_TRACE(command.toStdString());
        QStringList dialogEdits;
        InDialogOf([&] { clerk.Open(command); },
                   [&](QDialog &dialog) {
                       if (dynamic_cast<TfmZySearch *>(&dialog))
                           return TryWindow(dialog);
                       for (const QLineEdit *edit : dialog.findChildren<QLineEdit *>())
                           dialogEdits << edit->objectName();
                   });
        for (const QString &name : dialogEdits)
            TryDialogEdit(command, name);
        if (&clerk.Front() != &window) {
            TryWindow(clerk.Front());
            clerk.CloseForm();
        }
    }

    void TryWindow(QWidget &form)
    {
        for (QLineEdit *edit : form.findChildren<QLineEdit *>()) {
            if (TfrZyDBRWGrid *frame = FrameOf(edit))
                TryField(*frame, *edit);
            else
                TrySearchBox(*edit);
        }
        if (auto *editTable = form.findChild<QPushButton *>("buEditTab"); editTable && editTable->isVisible())
            InDialogOf([&] { editTable->click(); }, [this](QDialog &editor) { TryWindow(editor); });
    }

    /// Goes through the filter wizard with conditions, and puts the entry into the edit of that name when it comes by.
    /// Answers the names of the edits that it saw.
    QStringList TryFilter(const QString &category, const QString &name, const Entry &entry)
    {
        SCOPED_TRACE(Describe(name, entry));
        QStringList seen;
        const auto fill = [&](QDialog &wizard) {
            clerk.Select("grCAG", category);
            for (told.clear(); told.isEmpty() && !clerk.IsEnabled("buApply") && clerk.IsEnabled("buNext");) {
                clerk.Click("buNext");
                for (QLineEdit *edit : wizard.findChildren<QLineEdit *>()) {
                    if (!TakesTyping(edit))
                        continue;
                    seen << edit->objectName();
                    if (edit->objectName() == name)
                        Enter(*edit, entry);
                }
            }
            if (clerk.IsEnabled("buApply"))
                clerk.Click("buApply");
        };
        InDialogOf([this] { clerk.Open(registryCommand); }, fill);
        Workspace::Instance().CloseAll();
        return seen;
    }

private:
    void TryField(TfrZyDBRWGrid &frame, QLineEdit &edit)
    {
        for (const Entry &entry : entries) {
            SCOPED_TRACE(Describe(edit.objectName(), entry));
            if (!BeginEdit(frame, edit))
                break;
            const QString shown = Enter(edit, entry);
            told.clear();
            frame.xacPost->trigger();
            clerk.Settle();
            if (frame.xdsMain->IsEditing())
                EXPECT_FALSE(told.isEmpty()) << "not saved, and nobody said why";
            else if (!dynamic_cast<TZyDBLookupEdit *>(&edit))
                EXPECT_PRED2(SameButForCapitals, edit.text(), shown); // it shows the row as it was read again
            frame.xdsMain->Cancel();
        }
        if (dynamic_cast<TZyDBLookupEdit *>(&edit) || dynamic_cast<TZyDBFreeLookupEdit *>(&edit)) {
            SCOPED_TRACE("the search of " + edit.objectName().toStdString());
            if (BeginEdit(frame, edit))
                InDialogOf([this] { clerk.Key("F8"); }, [this](QDialog &search) { TryWindow(search); });
        }
        frame.xdsMain->Cancel();
    }

    /// On a stored row if there is one whose field may be changed, or else on a new one.
    bool BeginEdit(TfrZyDBRWGrid &frame, QLineEdit &edit)
    {
        Reveal(&frame);
        frame.FocusFirstControl();
        clerk.Settle();
        TZyDataSource &source = *frame.xdsMain;
        for (source.Edit(); source.HasStoredRow() && !source.IsEditing() && !frame.DataSet()->AtLast(); source.Edit())
            frame.DataSet()->Next();
        if (!source.IsEditing() || edit.isReadOnly()) {
            source.Cancel();
            source.Insert();
            FillIn(frame);
        }
        Reveal(&edit);
        clerk.Settle();
        return source.IsEditing() && TakesTyping(&edit);
    }

    /// Something in every empty field, so that the row is not refused for what it lacks.
    void FillIn(const TfrZyDBRWGrid &frame)
    {
        for (TZyCustomDBEdit *edit : Descendants<TZyCustomDBEdit>(frame.tsDetail)) {
            if (!TakesTyping(edit) || !edit->text().isEmpty() || dynamic_cast<TZyDBDateEdit *>(edit))
                continue;
            Reveal(edit);
            if (dynamic_cast<TZyDBLookupEdit *>(edit))
                InDialogOf([this] { clerk.Key("F8"); }, [this](QDialog &) { clerk.Key("Return"); });
            else
                clerk.TypeHere("1");
        }
    }

    void TrySearchBox(QLineEdit &box)
    {
        if (!TakesTyping(&box))
            return;
        for (const Entry &entry : entries) {
            SCOPED_TRACE(Describe(box.objectName(), entry));
            Enter(box, entry);
            if (box.objectName() == "edSearch")
                EXPECT_THAT(clerk.Rows("grSearch"), testing::Each(testing::Truly([&](const QString &row) {
                                return row.contains(entry.text, Qt::CaseInsensitive);
                            })));
            else if (!box.window()->isModal())
                clerk.Key("Return");
        }
        box.selectAll();
        clerk.Key("Del");
    }

    /// A dialog that accepts a text has it when it is next opened.
    void TryDialogEdit(const QString &command, const QString &name)
    {
        for (const Entry &entry : entries) {
            std::optional<QString> accepted;
            const auto open = [&] { clerk.Open(command); };
            InDialogOf(open, [&](QDialog &dialog) {
                auto &edit = clerk.Find<QLineEdit>(name);
                SCOPED_TRACE(Describe(edit.objectName(), entry));
                Reveal(&edit);
                for (QCheckBox *unlocking : dialog.findChildren<QCheckBox *>())
                    unlocking->setChecked(true);
                if (!TakesTyping(&edit))
                    return;
                const QString shown = Enter(edit, entry);
                told.clear();
                clerk.Click("OK");
                if (dialog.isVisible())
                    EXPECT_FALSE(told.isEmpty()) << "not accepted, and nobody said why";
                else
                    accepted = shown;
            });
            if (accepted)
                InDialogOf(open, [&](QDialog &) { EXPECT_TRUE(clerk.Text(name) == *accepted) << qPrintable(name); });
        }
    }

    /// Answers what the edit took of the entry: all of it, or the clerk was told.
    QString Enter(QLineEdit &edit, const Entry &entry)
    {
        Reveal(&edit);
        clerk.Settle();
        edit.selectAll();
        const QString before = edit.text();
        told.clear();
        tips.Forget();
        if (entry.pasted)
            clerk.Paste(entry.text);
        else
            Type(edit, entry.text);

        const QString shown = edit.text();
        if (!SameButForCapitals(shown, entry.text)) {
            EXPECT_TRUE(!told.isEmpty() || tips.Seen()) << "silently became " << qPrintable(shown.left(40));
            EXPECT_TRUE(!entry.pasted || shown == before) << "a part of it was pasted";
        }
        return shown;
    }

    /// Key by key where it matters: around the edit's limit, or else at the end.
    void Type(const QLineEdit &edit, const QString &text)
    {
        constexpr int keys = 12;
        const QString reached = text.left(edit.maxLength() + keys / 2);
        if (reached.size() > keys)
            clerk.Paste(reached.chopped(keys));
        clerk.TypeHere(reached.right(keys));
    }

    void Acknowledge(const QMessageBox &box) override
    {
        const QString text = box.text();
        const bool vague = text.isEmpty() || text.contains("non ha potuto eseguire") || text.contains("imprevisto");
        EXPECT_FALSE(vague) << qPrintable(text + '\n' + box.detailedText().left(300));
        EXPECT_LT(text.size(), 1000) << "does not fit the screen: " << qPrintable(text.left(80));
        WindowWalk::Acknowledge(box);
    }

    TipWatcher tips;
};

TEST_P(HostileText, InTheWindowOfEachCommand)
{
    const QStringList commands = OwnShare(Commands());
    ASSERT_FALSE(commands.isEmpty());
    for (const QString &command : commands)
        TryCommand(command);
}

TEST_P(HostileText, InEachPartOfTheRegistry)
{
    InDialogOf([this] { clerk.Open(registryCommand); }, [this](QDialog &) { ChooseWholeCategory(clerk, "ALUNNI"); });
    auto &subject = clerk.Find<TfrZyDB>("frAnaSubject");
    ASSERT_TRUE(subject.DataSet()->Locate({{"iAnaId", example::person::son}}));

    const auto &tabs = clerk.Find<QTabWidget>("pcDetailContainer");
    QWidgetList parts{&subject};
    for (int tab = 0; tab < tabs.count(); ++tab)
        parts << tabs.widget(tab);
    for (QWidget *part : OwnShare(parts)) {
        Reveal(part);
        clerk.Settle();
        TryWindow(*part);
    }
}

INSTANTIATE_TEST_SUITE_P(Share, HostileText, testing::Range(0, shareCount));

TEST_F(HostileText, InTheFilterOfEachCategory)
{
    QStringList categories;
    InDialogOf([this] { clerk.Open(registryCommand); }, [&](QDialog &) { categories = clerk.Rows("grCAG"); });
    int editsTried = 0;
    for (const QString &category : categories) {
        for (const QString &name : TryFilter(category, {}, {})) {
            ++editsTried;
            for (const Entry &entry : entries)
                TryFilter(category, name, entry);
        }
    }
    EXPECT_GT(editsTried, 0);
}
