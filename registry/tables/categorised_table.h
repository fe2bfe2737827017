#pragma once

#include "platform/forms/data_frames.h"

/// A table of descriptions, each linked to a category. Professions and study titles are such tables, and the names of
/// their columns differ in the tag alone.
struct CategorisedTable
{
    QString tag;
    QString table;
    QString collection; ///< this and the next two are the names of objects
    QString shortEdit;
    QString longEdit;
    QString caption;
    QString itemTitle;
    QString categorySearchTitle;
    bool weighted; ///< whether the link to the category has a weight

    /// The text with this table's tag for each "<Tag>".
    QString Tagged(QString text) const { return text.replace("<Tag>", tag); }
};

/// Lists and edits the rows of a categorised table.
class CategorisedTableFrame : public TfrZyDBRWGrid
{
protected:
    CategorisedTableFrame(QWidget *parent, const CategorisedTable &table);
};

/// Lists and edits the professions.
class TfrQrePrfManager : public CategorisedTableFrame
{
public:
    explicit TfrQrePrfManager(QWidget *parent);
};

/// Lists and edits the study titles.
class TfrQreTstManager : public CategorisedTableFrame
{
public:
    explicit TfrQreTstManager(QWidget *parent);
};

/// The editor of a categorised table. A row of its list is a description together with its link to a category.
class CategorisedTableEditor : public TfmZyDialog
{
public:
    void FormCreate() override;
    /// Moves to the profession or the study title with this key.
    void Locate(const QVariant &key) { rows->Locate({{keyField, key}}); }

protected:
    CategorisedTableEditor(QWidget *parent, const CategorisedTable &table);

    void SetFrame(CategorisedTableFrame *value);
    void FormShow() override;

private:
    TZyQueryCollection *rows;
    CategorisedTableFrame *frame = nullptr;
    QString keyField;
};

/// The editor of professions.
class TfmQrePrfManager : public CategorisedTableEditor
{
public:
    explicit TfmQrePrfManager(QWidget *parent);
};

/// The editor of study titles.
class TfmQreTstManager : public CategorisedTableEditor
{
public:
    explicit TfmQreTstManager(QWidget *parent);
};
