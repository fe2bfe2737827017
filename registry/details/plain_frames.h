#pragma once

#include "registry/details/detail_frame.h"

/// The subject's categories with their registry codes. A category is added or removed, never changed.
class TfrAnaCAg : public SubjectDetailFrame
{
public:
    explicit TfrAnaCAg(QWidget *parent);
};

/// The subject's citizenships.
class TfrQreAnaCitt : public SubjectDetailFrame
{
public:
    explicit TfrQreAnaCitt(QWidget *parent);
};

/// The pupils whose parent or guardian the subject is. They are linked from the pupil's side.
class TfrQreAnaFigliRO : public SubjectDetailFrame
{
public:
    explicit TfrQreAnaFigliRO(QWidget *parent);
};

/// The fields that the school has defined for the subjects of the window's category.
class TfrAnaCA : public SubjectDetailFrame
{
public:
    explicit TfrAnaCA(QWidget *parent);
};
