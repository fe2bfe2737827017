#pragma once

#include "platform/forms/data_frames.h"
#include "registry/filter/filter_types.h"

/// What sets the services of a phone apart from those of an e-mail address.
struct ContactKind
{
    QString tag; ///< in the names of the link table and of its columns
    int scope;   ///< of the services that suit this kind alone
    QString hint;
};

/// Lists and edits the services that one phone or e-mail address is enabled for. It deals in those that are open to
/// everybody or to the window's category.
class ServicesFrame : public TfrZyDBRWGrid
{
public:
    ServicesFrame(QWidget *parent, const ContactKind &kind, TZySQLConnection &connection);

    /// Turns to a contact. Without one, nothing can be entered.
    void QueryParamValues(TAnaFilterCAG categoria, const QVariant &contactId);

private:
    TZyDBLookupEdit *xdlServizio;
    int scope;
};
