#pragma once

#include "platform/db/firebird/message.h"

#include <optional>

namespace firebird {

/// A statement prepared on an attachment. It runs in whichever transaction the attachment is in.
class Statement
{
public:
    Statement(const std::shared_ptr<Attachment> &attachment, const QString &sql);
    ~Statement();
    Q_DISABLE_COPY_MOVE(Statement)

    /// Empty once the attachment is closed or lost; the statement is then of no further use.
    std::shared_ptr<Attachment> Owner() const;
    const QString &Text() const { return text; }
    const std::shared_ptr<const FieldList> &Fields() const { return fields; }
    bool IsSelect() const;
    /// Whether running it changes what the database holds: rows, procedures' effects, counters or the schema.
    bool Writes() const;
    bool ChangesSchema() const { return type == isc_info_sql_stmt_ddl; }

    /// Answers how many rows changed. `names` serve to say which value did not fit.
    int Execute(const QVariantList &values, const QStringList &names);
    std::optional<QVariantList> Fetch();
    void CloseCursor() noexcept;

private:
    void Prepare(Attachment &attachment, const QString &sql);
    void Bind(Attachment &attachment, const QVariantList &values, const QStringList &names);
    QByteArray Information(Attachment &attachment, char item);
    QStringList SourcesOfFields(Attachment &attachment);
    int RowsChanged(Attachment &attachment);
    void Release(unsigned short how) noexcept;

    std::weak_ptr<Attachment> owner;
    QString text;
    isc_stmt_handle handle = 0;
    int type = 0;
    Message input;
    Message output;
    std::shared_ptr<const FieldList> fields;
    bool cursorOpen = false;
    std::optional<QVariantList> returnedRow;
};

} // namespace firebird
