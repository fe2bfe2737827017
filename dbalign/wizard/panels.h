#pragma once

#include "dbalign/engine/progress.h"
#include "dbalign/engine/request.h"
#include "platform/db/connection.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

/// The top of the wizard: which database is being aligned, and between which versions.
class GeneralPanel : public QGroupBox
{
public:
    GeneralPanel(const AlignmentRequest &request, const ConnectionSettings &settings);

    QLabel *const im;
};

/// The lines that count the files, sections, statements and compiled objects.
class ProgressPanel : public QWidget
{
public:
    ProgressPanel();

    void Show(const AlignmentProgress &progress);

private:
    /// "3 su 12"
    struct CounterFields
    {
        CounterFields(const QString &currentName, const QString &totalName);
        void Show(AlignmentProgress::Counter counter) const;

        QLineEdit *current;
        QLineEdit *total;
    };

    CounterFields files{"edCntFile", "edTotalFile"};
    QLineEdit *edDeltaSqlFile;
    QLineEdit *edVerFrom;
    QLineEdit *edVerTo;
    CounterFields statements{"edCntStatement", "edTotalStatement"};
    CounterFields sections{"edCntSection", "edTotalSection"};
    QLabel *laCompiling;
    CounterFields objects{"edCntCompiling", "edTotalCompiling"};
};
