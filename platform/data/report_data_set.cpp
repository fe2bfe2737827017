#include "platform/data/report_data_set.h"

ReportDataSet::ReportDataSet(QObject *owner, const QString &name, TZyDataSet *dataSet)
    : QObject(owner), dataSet(dataSet)
{
    setObjectName(name);
}

TZyDataSet &ReportDataSet::Find(const QObject &dataModule, const QString &name)
{
    const auto *found = dynamic_cast<ReportDataSet *>(dataModule.findChild<QObject *>(name));
    if (!found)
        throw EZyInternalError(QString("Dataset di stampa '%1' non trovato.").arg(name));
    return *found->dataSet;
}
