#pragma once

#include "registry/details/detail_frame.h"
#include "registry/details/services.h"

/// A tab of phones or e-mail addresses, whose detail page ends with the services of the current one.
class ContactFrame : public SubjectDetailFrame
{
protected:
    using SubjectDetailFrame::SubjectDetailFrame;

    void AddServices(ServicesFrame *services, const QString &keyField);
};

/// The subject's phones.
class TfrAnaTel : public ContactFrame
{
public:
    explicit TfrAnaTel(QWidget *parent);
};

/// The subject's e-mail addresses.
class TfrAnaEMail : public ContactFrame
{
public:
    explicit TfrAnaEMail(QWidget *parent);
};
