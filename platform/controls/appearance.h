#pragma once

#include <QIcon>

/// Gives the application its style, its icons and Qt's own Italian texts. Called once, before any window.
void SetUpAppearance();

/// A stock image such as "SELECTALL", or else an icon of the theme by its own name.
QIcon StockImage(const QString &name);

/// A width or a height that suits a small screen font, grown to suit the font in use.
int Scaled(int pixels);
