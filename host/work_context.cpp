#include "host/work_context.h"

#include "platform/data/context.h"
#include "platform/db/query.h"

#include <QSettings>
#include <QUrl>

namespace {

struct ContextValue
{
    QString name;
    const char *defaultSql; ///< the values before it are its parameters
    const char *textSql;
};

const ContextValue contextValues[] = {
    {ZYUP_DwgId, "SELECT MIN(iDwgId) FROM VDow_DataOwner WHERE iDowId IS NOT NULL AND dEnd_Dwg IS NULL",
     "SELECT sDowSDesc FROM VDow_DataOwner WHERE iDwgId = :id"},
    {ZYUP_AnsId, "SELECT iAnsId FROM TAns_AnniScolast WHERE CURRENT_DATE BETWEEN dAnsZyrosInizio AND dAnsZyrosFine",
     "SELECT sAnsAnnoDesc FROM VAns_AnniScolast WHERE iAnsId = :id"},
    {ZYUP_AnfId, "SELECT iAnfId FROM TAnf_AnniFinanz WHERE iAnfValore = EXTRACT(YEAR FROM CURRENT_DATE)",
     "SELECT iAnfValore FROM TAnf_AnniFinanz WHERE iAnfId = :id"},
    {ZYUP_DwgAnfId, "SELECT iDwgAnfId FROM TDwgAnf WHERE iDwgId = :ZYUP_DwgId AND iAnfId = :ZYUP_AnfId",
     "SELECT iAnfId FROM TDwgAnf WHERE iDwgAnfId = :id"},
};

QString TextOf(const ContextValue &value, int id)
{
    return SelectValue(*qqoZyGlobConn, value.textSql, {{"id", id}}).toString();
}

/// Keys mean nothing outside their database, so each database has a group of its own.
QString SettingKey(const QString &name)
{
    return QUrl::toPercentEncoding(qqoZyGlobConn->Settings().database) + '/' + name;
}

QSettings UserSettings()
{
    return {QSettings::IniFormat, QSettings::UserScope, "scuola", "context"};
}

void SetContext(const std::function<QVariant(const ContextValue &)> &remembered)
{
    TZyFieldValue chosen;
    for (const ContextValue &value : contextValues) {
        const QVariant id = remembered(value);
        chosen.Add(value.name, id.isNull() ? SelectValue(*qqoZyGlobConn, value.defaultSql, chosen) : id);
        xgvmGlobalVar.SetValues(value.name, chosen[value.name]);
    }
}

} // namespace

void SetDefaultContext()
{
    SetContext([](const ContextValue &) { return QVariant(); });
}

void RestoreContext()
{
    const QSettings settings = UserSettings();
    SetContext([&](const ContextValue &value) {
        bool stored = false;
        const int id = settings.value(SettingKey(value.name)).toInt(&stored);
        // 0 is the clerk's choice of none, which for a financial year has a meaning.
        return stored && (id == 0 || !TextOf(value, id).isEmpty()) ? id : QVariant();
    });
}

void RememberContext()
{
    QSettings settings = UserSettings();
    for (const ContextValue &value : contextValues)
        settings.setValue(SettingKey(value.name), xgvmGlobalVar.GetValues(value.name).toInt());
}

QString ContextDescription()
{
    const auto text = [](const ContextValue &value) {
        const QString words = TextOf(value, xgvmGlobalVar.GetValues(value.name).toInt());
        return words.isEmpty() ? "non scelto" : words;
    };
    return QString("Istituto: %1   ·   Anno scolastico: %2").arg(text(contextValues[0]), text(contextValues[1]));
}
