#pragma once

class MainWindow;

// Each of these loads one module, gives it what it needs from the host, and puts its commands in the menus.

void OfferAddOn(MainWindow &window);
void OfferClasses(MainWindow &window);
void OfferRegistry(MainWindow &window);
void OfferSessions(MainWindow &window);
void OfferAlignment(MainWindow &window);
