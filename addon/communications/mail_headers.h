#pragma once

#include <QList>
#include <QString>

// The headers of a mail. Whatever text goes in, what comes out is one header.

/// A mailbox, with the name of its owner when there is one.
struct MailAddress
{
    QString name;
    QString address;
};

/// Reads `a@x.it, "Rossi, Mario" <b@x.it>; c@x.it (Anna)`. Raises for an entry that is no address.
QList<MailAddress> ParseAddresses(const QString &list);

QString AddressHeader(const QString &header, const QList<MailAddress> &addresses);
/// A line break in the text becomes a blank.
QString TextHeader(const QString &header, const QString &text);
/// The header that makes a part an attachment with this file name.
QString AttachmentHeader(const QString &fileName);
