#pragma once

class MainWindow;
class QMenu;

// Each of these loads one module, gives it what it needs from the host, and puts its commands in the menus.

/// Answers its menu.
QMenu *OfferAddOn(MainWindow &window);
void OfferClasses(MainWindow &window);
void OfferRegistry(MainWindow &window);
void OfferSessions(MainWindow &window);
void OfferAlignment(MainWindow &window);
