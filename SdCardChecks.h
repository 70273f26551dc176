#ifndef SDCARDCHECKS_H
#define SDCARDCHECKS_H

#include "sys/MainStatusBar.h"

#include <QVector>

// The checks that react to an inserted SD card, in the order they run: identity burning,
// update scan, factory test. The status bar runs them but lives on a lower floor than the
// pages they open, so the start-up code hands them to it from here.
class SdCardChecks
{
public:
    static QVector<MainStatusBar::CardCheck> checks();
    // Gives `bar` the checks (start-up of the normal mode).
    static void install(MainStatusBar *bar);
};

#endif // SDCARDCHECKS_H
