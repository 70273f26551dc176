/*
 * Drives an SNBurnForm's step machine by hand: newPage stops the page's "SNBurnTmr" timer so
 * nothing ticks on its own, tick calls the slot for the page's family once and times it,
 * runUntilStep repeats ticks until the step target or the machine's end, and runToEnd adds one
 * last tick at the end step. While the page waits for a program, the loop runs the event loop in 5
 * ms slices instead of ticking, so the program's end can be delivered.
 */
#include "support/SNBurnDriver.h"

#include "support/TimeScale.h"

#include "update/SNBurnForm.h"
#include "update/SNBurnFormUi.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

SNBurnForm *SNBurnDriver::newPage(int type)
{
    auto *page = new SNBurnForm(type);
    // When no child timer has this object name, the page is returned as made.
    if (QTimer *timer = page->findChild<QTimer *>(QStringLiteral("SNBurnTmr")))
        timer->stop();
    return page;
}

qint64 SNBurnDriver::tick(SNBurnForm *page)
{
    QElapsedTimer clock;
    clock.start();
    // Every type other than TypeP2p is driven through the tuya slot.
    if (page->type() == SNBurnForm::TypeP2p)
        page->p2p_timeout();
    else
        page->tuya_timeout();
    return clock.elapsed();
}

bool SNBurnDriver::runUntilStep(SNBurnForm *page, int step, int boundMs, qint64 *longestTickMs)
{
    QElapsedTimer clock;
    clock.start();
    while (page->step() < step && !page->isMachineEnded()) {
        // The bound is checked only between ticks, so one long tick is never cut short; waiting
        // slices count against it too.
        if (clock.elapsed() > TimeScale::ms(boundMs))
            return false;
        if (page->isWaitingForProgram()) {
            QTest::qWait(5);
            continue;
        }
        const qint64 took = tick(page);
        // Only raises the caller's value, so the caller must set it before the first call.
        if (longestTickMs)
            *longestTickMs = qMax(*longestTickMs, took);
    }
    return true;
}

bool SNBurnDriver::runToEnd(SNBurnForm *page, int boundMs, qint64 *longestTickMs)
{
    if (!runUntilStep(page, SNBurnForm::kEndStep, boundMs, longestTickMs))
        return false;
    // The tick at the end step stops the timer and ends the machine.
    tick(page);
    // The end-step tick is also fired when runUntilStep stopped because the machine had already
    // ended.
    return page->isMachineEnded();
}

QStringList SNBurnDriver::logLines(const SNBurnForm *page)
{
    return page->form()->pteDebug->toPlainText().split(QLatin1Char('\n'));
}

QStringList SNBurnDriver::resultLines(const SNBurnForm *page)
{
    return page->form()->pteText->toPlainText().split(QLatin1Char('\n'));
}
