#include "platform/controls/appearance.h"
#include "platform/controls/cursor.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLibraryInfo>
#include <QPalette>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QTranslator>

namespace {

/// Fusion with a light palette of our own: the icons and the colours that the windows use are made for one.
///
/// The palette comes from the style rather than from `QApplication::setPalette`, so that all widgets share one object.
/// Else each gets a copy, under whose identity the style caches what it draws, and memory grows with every window.
class LightStyle : public QProxyStyle
{
public:
    LightStyle() : QProxyStyle("Fusion") {}

    using QProxyStyle::polish;
    void polish(QPalette &result) override
    {
        QPalette palette(QColor(0xf4, 0xf5, 0xf7), QColor(0xf4, 0xf5, 0xf7));
        palette.setColor(QPalette::AlternateBase, QColor(0xf6, 0xf8, 0xfb));
        // The same for the window behind a dialog: else closing each question repaints every widget of it.
        palette.setColor(QPalette::Highlight, QColor(0x2a, 0x6f, 0xb8));
        palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Window));
        palette.setColor(QPalette::PlaceholderText, Qt::gray);
        palette.setResolveMask(0);
        result = palette;
    }
};

} // namespace

void SetUpAppearance()
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto *translator = new QTranslator(qApp);
    if (translator->load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QIcon::setThemeSearchPaths(
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory));
    QIcon::setThemeName("breeze");

    QApplication::setStyle(new LightStyle);
    ShowWaitsForTheDatabase();
}

QIcon StockImage(const QString &name)
{
    static const QHash<QString, QString> themeNames = {
        {"CLASSISMALL", "user-group-new"}, {"COLLAPSEALL", "collapse-all"},
        {"COLLAPSENODE", "collapse"},      {"DESELECTALL", "edit-select-none"},
        {"DUPLICAZIONE", "edit-copy"},     {"EXPANDALL", "expand-all"},
        {"EXPANDNODE", "expand"},          {"INVERTISELECT", "edit-select-invert"},
        {"PALLINO", "flag-blue"},          {"PALLINOGRIGIO", "flag"},
        {"PALLINOROSSO", "flag-red"},      {"REFRTREE", "view-refresh"},
        {"SELECTALL", "edit-select-all"},
    };
    return QIcon::fromTheme(themeNames.value(name, name));
}

int Scaled(int pixels)
{
    constexpr double smallFontDigitWidth = 6;
    return qRound(pixels * QFontMetricsF(QApplication::font()).horizontalAdvance('0') / smallFontDigitWidth);
}
