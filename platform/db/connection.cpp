#include "platform/db/connection.h"

#include "platform/db/firebird/attachment.h"
#include "platform/db/firebird/status.h"
#include "platform/db/query.h"

#include <QRegularExpression>

bool ConnectionSettings::OnServer() const
{
    static const QRegularExpression hostPrefix(R"(^([^/:]+|\[[^\]]+\])(/\w+)?:)");
    return hostPrefix.match(database).hasMatch();
}

TZySQLConnection::TZySQLConnection(ConnectionSettings settings) : settings(std::move(settings)) {}

TZySQLConnection::~TZySQLConnection() = default;

void TZySQLConnection::Open()
{
    if (Connected())
        return;
    // A new attachment would run the rest of the transaction without its beginning.
    if (inTransaction)
        throw firebird::ConnectionLost();
    attachment.reset();
    attachment = std::make_shared<firebird::Attachment>(settings, firebird::Attachment::Mode::Open);
}

void TZySQLConnection::Create()
{
    Close();
    attachment = std::make_shared<firebird::Attachment>(settings, firebird::Attachment::Mode::Create);
}

void TZySQLConnection::Drop() noexcept
{
    if (attachment)
        attachment->Drop();
    Close();
}

void TZySQLConnection::Close()
{
    attachment.reset();
    inTransaction = false;
}

bool TZySQLConnection::Connected() const
{
    return attachment && !attachment->Lost();
}

qint64 TZySQLConnection::TransactionNumber() const
{
    return inTransaction && attachment ? attachment->WritingNumber() : 0;
}

bool TZySQLConnection::CommittedHere(qint64 number) const
{
    return attachment && attachment->CommittedHere(number);
}

void TZySQLConnection::CountAsCommittedHere(qint64 number)
{
    Attached()->CountAsCommitted(number);
}

bool TZySQLConnection::AccessProfile(int right)
{
    return SelectRow(*this, "SELECT 1 FROM VYUSR_DIRITTI WHERE iDiritto = :iDiritto", {{"iDiritto", right}})
        .has_value();
}

void TZySQLConnection::AdmitWrite(const QString &sql)
{
    if (watch)
        return watch->Writing(sql);
    if (administering == 0)
        throw EZyInternalError("Una scrittura non passa dalla porta delle scritture.", sql.simplified().left(200));
}

void TZySQLConnection::AdmitTransaction() const
{
    if (!watch && administering == 0)
        throw EZyInternalError("Una transazione che scrive non passa dalla porta delle scritture.");
}

const std::shared_ptr<firebird::Attachment> &TZySQLConnection::Attached()
{
    Open();
    return attachment;
}
