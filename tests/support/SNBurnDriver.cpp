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
    if (QTimer *timer = page->findChild<QTimer *>(QStringLiteral("SNBurnTmr")))
        timer->stop();
    return page;
}

bool SNBurnDriver::runUntilStep(SNBurnForm *page, int step, int boundMs)
{
    QElapsedTimer clock;
    clock.start();
    while (page->step() < step && !page->isMachineEnded()) {
        if (clock.elapsed() > TimeScale::ms(boundMs))
            return false;
        if (page->isWaitingForProgram()) {
            QTest::qWait(5);
            continue;
        }
        if (page->type() == SNBurnForm::TypeP2p)
            page->p2p_timeout();
        else
            page->tuya_timeout();
    }
    return true;
}

bool SNBurnDriver::runToEnd(SNBurnForm *page, int boundMs)
{
    if (!runUntilStep(page, SNBurnForm::kEndStep, boundMs))
        return false;
    // The tick at the end step stops the timer and ends the machine.
    if (page->type() == SNBurnForm::TypeP2p)
        page->p2p_timeout();
    else
        page->tuya_timeout();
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
