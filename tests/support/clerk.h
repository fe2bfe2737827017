#pragma once

#include <QDialog>
#include <QMainWindow>

#include <functional>
#include <list>

/// Works at the windows with keys and clicks, and reads what they show.
///
/// She looks at the dialog in front, or else at the active form. A name is an `objectName`, or a path of them such as
/// "frqrlClassi/xacPost"; of several objects with one name she takes the one nearest to the focus. What a person could
/// not do (type into a read-only edit, press a disabled button) fails the test.
///
/// Dialogs are announced before the step that opens them. One that was not announced fails the test with its text and
/// is closed, and so does an announced one that never opens.
class Clerk : public QObject
{
public:
    /// What to do with a dialog. Left alone, its OK button is pressed.
    class Expectation
    {
    public:
        /// By its caption or its name.
        void Press(const QString &button);
        /// The steps run while the dialog is open, and must close it.
        void Then(std::function<void()> value) { steps = std::move(value); }

    private:
        friend class Clerk;

        QString text;
        QString button = "OK";
        std::function<void()> steps;
    };

    explicit Clerk(QMainWindow &window);
    ~Clerk() override;

    /// Announces a dialog whose title or text contains this.
    Expectation &Expect(const QString &text);
    /// For a test that cannot know its dialogs: these steps close each one that was not announced.
    void AnswerOthers(std::function<void(QDialog &)> steps) { otherSteps = std::move(steps); }

    /// Runs a command of the main menu.
    void Open(const QString &caption);
    /// Closes the active form.
    void CloseForm();
    /// Moves into the action's frame and runs the action.
    void Trigger(const QString &action);
    /// Clicks a button, a check box or a radio button, by its name or its caption.
    void Click(const QString &button);
    /// Turns to the control's page and moves there.
    void Focus(const QString &control);
    /// Replaces the text of an edit, and stays in it.
    void Type(const QString &edit, const QString &text);
    /// Types wherever the focus is.
    void TypeHere(const QString &text);
    /// Pastes wherever the focus is.
    void Paste(const QString &text);
    /// Presses keys wherever the focus is: "F8", "Ctrl+S", "Tab, Tab, Return".
    void Key(const QString &keys);
    /// Chooses an item of a drop-down list.
    void Choose(const QString &list, const QString &item);
    /// Opens a lookup's search with F8, types the text and takes the first row.
    void Pick(const QString &lookup, const QString &text);
    /// Clicks the first row of a grid or a list that contains the text, as `Rows` spells it.
    void Select(const QString &view, const QString &text, Qt::KeyboardModifiers modifiers = {});

    /// The text of an edit, a label, a button or a drop-down list.
    QString Text(const QString &control);
    /// All the rows of a grid, a list or a drop-down list: the visible cells of each, joined by '|'.
    QStringList Rows(const QString &view);
    QString CurrentRow(const QString &view);
    /// Of an action or a control.
    bool IsEnabled(const QString &name);
    bool IsVisible(const QString &name);
    /// The name of the control that has the focus.
    QString Focused();

    template <class T = QWidget>
    T &Find(const QString &name)
    {
        return dynamic_cast<T &>(FindObject(name, [](QObject *each) { return dynamic_cast<T *>(each) != nullptr; }));
    }

    /// The dialog in front, or else the active form.
    QWidget &Front();
    /// Lets the program finish what is pending, its idle work too.
    void Settle();
    /// Lets so much time pass.
    void Wait(int milliseconds);
    /// Saves a picture of the window in front.
    void Screenshot(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QObject &FindObject(const QString &path, const std::function<bool(QObject *)> &suits);
    QWidget &FocusWidget();
    void Answer(QDialog &dialog);

    QMainWindow &window;
    std::list<Expectation> expectations;
    std::function<void(QDialog &)> otherSteps;
};
