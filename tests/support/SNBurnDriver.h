#ifndef SNBURNDRIVER_H
#define SNBURNDRIVER_H

#include <QStringList>

class SNBurnForm;

// Drives an identity-burning page's step machine in a test: the page's own 100 ms timer is
// stopped and the test fires the tick slot itself; while a program of the machine runs, the
// event loop is run (bounded) until it has ended.
class SNBurnDriver
{
public:
    // A page of the given family with its timer stopped (owned by the caller).
    static SNBurnForm *newPage(int type);
    // Ticks until the machine's next step is at least `step` (or the machine has ended);
    // false when the programs did not end within the bound (scaled by TimeScale). The longest
    // tick (the time the GUI thread was held by one step) goes to *longestTickMs when given.
    static bool runUntilStep(SNBurnForm *page, int step, int boundMs = 20000, qint64 *longestTickMs = nullptr);
    // Ticks until the machine has ended.
    static bool runToEnd(SNBurnForm *page, int boundMs = 20000, qint64 *longestTickMs = nullptr);
    // The lines of the log box and of the result box.
    static QStringList logLines(const SNBurnForm *page);
    static QStringList resultLines(const SNBurnForm *page);

private:
    static qint64 tick(SNBurnForm *page);
};

#endif // SNBURNDRIVER_H
