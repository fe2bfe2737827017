#pragma once

#include "platform/forms/data_frames.h"
#include "registry/filter/filter_types.h"

/// What sets the services of a phone apart from those of an e-mail address.
struct ContactKind
{
    QString tag; ///< in the names of the link table and of its columns
    int scope;   ///< of the services that suit this kind alone
    QString collection;
    QString hint;
};

/// Lists and edits the services that one phone or e-mail address is enabled for. It deals in those that are open to
/// everybody or to the window's category.
class ServicesFrame : public TfrZyDBRWGrid
{
public:
    /// Turns to a contact. Without one, nothing can be entered.
    void QueryParamValues(TAnaFilterCAG categoria, const QVariant &contactId);

protected:
    ServicesFrame(QWidget *parent, const ContactKind &kind, TZySQLConnection &connection);

private:
    TZyDBLookupEdit *xdlServizio;
    int scope;
};

/// The services of a phone.
class TfrAnaTelTip : public ServicesFrame
{
public:
    TfrAnaTelTip(QWidget *parent, TZySQLConnection &connection);
};

/// The services of an e-mail address.
class TfrAnaEmlTip : public ServicesFrame
{
public:
    TfrAnaEmlTip(QWidget *parent, TZySQLConnection &connection);
};
