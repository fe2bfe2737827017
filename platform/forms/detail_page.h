#pragma once

#include "platform/controls/edits.h"
#include "platform/forms/lookup_edit.h"

#include <QGridLayout>
#include <QLabel>

/// Labelled controls in aligned columns, in the order of their tab stops.
class FieldPanel : public QWidget
{
public:
    explicit FieldPanel(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    friend class PageBuilder;

    enum class Placement { NewRow, NextColumn, SameCell };

    void Place(const QString &label, QWidget *control);
    void PlaceWide(QWidget *widget);

    QGridLayout *grid;
    QVBoxLayout *outer;
    std::vector<FieldPanel *> alignedGroups;
    QHBoxLayout *cell = nullptr;
    int row = -1;
    int column = 0;
    Placement next = Placement::NewRow;
};

/// Declares the edits of a page, one line each: the member name, the label, the field.
///
///     page.Text("xdeCognome", "Cognome", "sAnaCognome");
///     page.Beside().Text("xdeNome", "Nome", "sAnaNome");
class PageBuilder
{
public:
    PageBuilder(FieldPanel *panel, TZyDataSource *source) : panel(panel), source(source) {}

    /// The next control stands on the same row, in the next column.
    PageBuilder &Beside();
    /// The next control follows the last one closely, in its column.
    PageBuilder &Attached();
    /// The same page, for edits of another source.
    PageBuilder On(TZyDataSource *other) const { return {panel, other}; }

    TZyDBEdit *Text(const QString &name, const QString &label, const QString &field);
    TZyDBNumericEdit *Number(const QString &name, const QString &label, const QString &field);
    TZyDBDateEdit *Date(const QString &name, const QString &label, const QString &field);
    TZyDBFreeLookupEdit *FreeLookup(const QString &name, const QString &label, const QString &field);
    TZyDBCheckBox *Check(const QString &name, const QString &caption, const QString &field);

    template <class Edit = TZyDBLookupEdit>
    Edit *Lookup(const QString &name, const QString &label, const LookupSettings &settings)
    {
        auto *edit = Add(label, new Edit(panel, name, settings, label));
        edit->Bind(source, settings.field.isEmpty() ? settings.key : settings.field);
        return edit;
    }

    /// Any other control. The label may be empty; it is named after the control, with "la" for its prefix.
    template <class Control>
    Control *Add(const QString &label, Control *control)
    {
        panel->Place(label, control);
        return control;
    }

    /// A widget under all the columns, which takes the room that is left.
    template <class Widget>
    Widget *AddWide(Widget *widget)
    {
        panel->PlaceWide(widget);
        return widget;
    }

    /// A panel of its own under the columns, to be shown and hidden as one; fill it through the builder it answers.
    PageBuilder Group(const QString &name);
    /// The same, for more rows of these very columns.
    PageBuilder AlignedGroup(const QString &name);
    FieldPanel *Panel() const { return panel; }

private:
    template <class Edit>
    Edit *AddBound(const QString &label, Edit *edit, const QString &field);

    FieldPanel *panel;
    TZyDataSource *source;
};

/// The label that a page gave a control; null when it has none.
QLabel *LabelOf(const QWidget *control);
