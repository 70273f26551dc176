// The home screen's power side: the power key (a long press counts down to the power-off),
// the external power input and the battery level from the ADC reader's samples.
#include "MainForm.h"

#include "MainFormUi.h"
#include "PlugInWidget.h"
#include "ctrl/AdcRead.h"
#include "ctrl/LogTag.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/MainStatusBar.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#define MF_LOG UI_LOG("MainForm")

namespace {
// The count-down dialog of the two screen profiles: it covers the whole screen.
struct CountDownProfile
{
    const char *titleStyle;
    const char *numberStyle;
    QSize screen;
};

// Entry 1 serves screen type 1 at 1024x600; every other type uses entry 0 at 1280x800.
const CountDownProfile kCountDownProfiles[2] = {
    {"QLabel{font:35px;color:#000000;padding:10px 25px;}",
     "QLabel{font:100px;color:#000000;border:0px;border-top:2px solid #B0B0B0;padding:50px;}",
     QSize(1280, 800)},
    {"QLabel{font:27px;color:#000000;padding:8px 19px;}",
     "QLabel{font:75px;color:#000000;border:0px;border-top:2px solid #B0B0B0;padding:37px;}",
     QSize(1024, 600)},
};

const CountDownProfile &countDownProfile()
{
    return kCountDownProfiles[CommHander::getInstance()->m_screenType == 1 ? 1 : 0];
}

// Mean of a batch: with more than three samples every sample equal to the smallest and then
// every sample equal to the largest value is dropped first. An empty batch, or one the trim
// empties, gives `fallback`. 32-bit unsigned arithmetic.
quint32 batchMean(QVector<int> samples, int fallback)
{
    // Trimming example: {10,10,12,14,20} loses both 10s and the 20, leaving {12,14} with mean 13.
    // Batches of three or fewer are not trimmed, and a batch of all-equal values such as {7,7,7,7}
    // is emptied and gives the fallback.
    if (samples.size() > 3) {
        const auto range = std::minmax_element(samples.cbegin(), samples.cend());
        const int lowest = *range.first;
        const int highest = *range.second;
        samples.erase(std::remove(samples.begin(), samples.end(), lowest), samples.end());
        samples.erase(std::remove(samples.begin(), samples.end(), highest), samples.end());
    }
    if (samples.isEmpty())
        return quint32(fallback);
    quint32 sum = 0;
    for (int s : samples)
        sum += quint32(s);
    // Integer division truncates: {12,13} gives 12.
    return sum / quint32(samples.size());
}
} // namespace

// --- power key ---

void MainForm::PwronPressDebounce()
{
    m_keyPressed = true;
    // Stop and start restart the 50 ms window, so a bouncing key leaves only its last edge.
    m_pwronDebounceTmr->stop();
    m_pwronDebounceTmr->start(kKeyDebounceMs);
}

void MainForm::PwronReleasedDebounce()
{
    m_keyPressed = false;
    m_pwronDebounceTmr->stop();
    m_pwronDebounceTmr->start(kKeyDebounceMs);
}

void MainForm::PwronPressEvent()
{
    // The count restarts at each press; the first tick comes kPressTickMs later.
    m_pressSec = 0;
    m_gpioPressTmr->start();
}

void MainForm::PwronPressTmrEvent()
{
    ++m_pressSec;
    MF_LOG << "gpio" << kPowerKeyGpio << "press" << m_pressSec << "s";
    // Tick 1 gives n = 4 and only restarts the off timer; tick 2 gives 3, turns the screen on and
    // shows the dialog; ticks 3, 4 and 5 show 2, 1 and 0; later ticks keep showing 0.
    int n = 5 - m_pressSec;
    if (n > 3) {
        // Holding the key keeps the screen-off countdown from expiring.
        startScreenOffTimer();
        return;
    }
    if (n == 3)
        screenOnEvent();
    if (n < 0)
        n = 0;
    if (!m_countDownDialog) {
        showCountDownDialog();
        MF_LOG << "show" << m_countDownDialog;
    }
    setCountDown(n);
    startScreenOffTimer();
}

void MainForm::PwronReleasedEvent()
{
    // A release with the screen off turns it on; a short press with the screen on turns it off;
    // after a countdown the dialog just closes and the screen stays on.
    if (!m_screenOn)
        screenOnEvent();
    else if (!m_countDownDialog)
        screenOffEvent();
    m_pressSec = 0;
    m_gpioPressTmr->stop();
    if (m_countDownDialog) {
        MF_LOG << "hide" << m_countDownDialog;
        closeCountDownDialog();
    }
}

void MainForm::showCountDownDialog()
{
    const CountDownProfile &p = countDownProfile();
    auto *dialog = new QDialog(FullScreenWidget::getInstance());
    dialog->setObjectName(QStringLiteral("CountDownDialog"));
    dialog->setStyleSheet(
        QStringLiteral("QWidget#CountDownDialog{background-color:rgba(0, 0, 0, 0.6);}"));
    // Exactly these flags: without the dialog's own window type it is an overlay inside the
    // full-screen window (its translucent background over the page) that takes no focus.
    dialog->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Fixed to the whole screen of the profile so the shaded background covers it.
    dialog->setFixedSize(p.screen);

    auto *grid = new QGridLayout(dialog);
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("CountDownQWidget"));
    box->setStyleSheet(QStringLiteral("QWidget#CountDownQWidget{border-radius:15px;"
                                      "background-color:#ffffff;border:2px solid #B0B0B0;}"));
    auto *column = new QVBoxLayout(box);
    auto *title = new QLabel;
    title->setAlignment(Qt::AlignCenter);
    title->setText(tr("Long press shutdown countdown"));
    title->setStyleSheet(QLatin1String(p.titleStyle));
    m_countDownLabel = new QLabel;
    m_countDownLabel->setAlignment(Qt::AlignCenter);
    m_countDownLabel->setStyleSheet(QLatin1String(p.numberStyle));
    column->addWidget(title);
    column->addWidget(m_countDownLabel);
    // The white box sits in the centre cell; rows and columns 0 and 2 take all the stretch, so it
    // stays centred at its own size.
    grid->addWidget(box, 1, 1);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    m_countDownDialog = dialog;
    dialog->raise();
    dialog->show();
}

void MainForm::setCountDown(int n)
{
    // Ticks may call this before the dialog exists; nothing happens then.
    if (!m_countDownDialog)
        return;
    MF_LOG << "set countdown" << n;
    m_countDownLabel->setText(QString::number(n));
    MF_LOG << m_countDownLabel->text();
}

void MainForm::closeCountDownDialog()
{
    m_countDownDialog->close();
    // Deleted at once; the label belongs to the dialog, so both pointers are cleared.
    delete m_countDownDialog;
    m_countDownDialog = nullptr;
    m_countDownLabel = nullptr;
}

// --- external power ---

void MainForm::UsbRisingDebounce()
{
    m_usbIn = true;
    m_usbDebounceTmr->stop();
    m_usbDebounceTmr->start(kPowerBackDebounceMs);
}

void MainForm::UsbFallingDebounce()
{
    // Power lost waits 1050 ms of quiet, power back only 50 ms.
    m_usbIn = false;
    m_usbDebounceTmr->stop();
    m_usbDebounceTmr->start(kPowerLostDebounceMs);
}

void MainForm::usbInEvent()
{
    m_ui->widgetPlugIn->hide();
    MainStatusBar::getInstance()->setElectricShow(false);
    // Resets the minimum and empties both buffers, so the level is measured afresh at the next
    // unplug.
    m_electricMin = kElectricMinReset;
    QMutexLocker lock(&m_sampleMutex);
    m_onSamples.resize(0);
    m_offSamples.resize(0);
}

void MainForm::usbOutEvent()
{
    // Computed at once on unplug: with empty buffers the reader's current value is used.
    calcElectric();
    MainStatusBar::getInstance()->setElectricShow(true);
    m_ui->widgetPlugIn->show();
}

// --- battery ---

void MainForm::ElectricChange()
{
    addBatterySample(m_adc->getValue());
}

void MainForm::addBatterySample(int value)
{
    // Set even on external power, so the reader's value counts as measured from then on.
    m_batterySampled = true;
    if (m_usbIn)
        return;
    int buffered;
    {
        QMutexLocker lock(&m_sampleMutex);
        // Screen-on and screen-off samples are kept apart; a sample in one buffer empties the
        // other, so a batch never mixes states.
        QVector<int> &buffer = m_screenOn ? m_onSamples : m_offSamples;
        QVector<int> &other = m_screenOn ? m_offSamples : m_onSamples;
        buffer.append(value);
        other.resize(0);
        buffered = buffer.size();
    }
    // Called after the lock is released: calcElectric takes the same non-recursive mutex itself.
    if (buffered >= kBatchSize)
        calcElectric();
}

void MainForm::calcElectric()
{
    // Read before the buffers are taken, as the fallback for an empty batch.
    const int current = m_adc ? m_adc->getValue() : 0;
    QVector<int> samples;
    {
        QMutexLocker lock(&m_sampleMutex);
        QVector<int> &buffer = m_screenOn ? m_onSamples : m_offSamples;
        samples = buffer;
        buffer.resize(0);
    }
    if (!m_batterySampled) {
        // The reader has delivered nothing (yet): its 0 is no measurement.
        MF_LOG << "no battery sample yet, level not computed";
        return;
    }

    const quint32 mean = batchMean(samples, current);
    MF_LOG << "vcc: ****************" << mean << "****************";
    // A screen-on reading is raised by 340: a mean of 13800 becomes 14140.
    const quint32 corrected = m_screenOn ? mean + kScreenOnCorrection : mean;
    MF_LOG << "val: ****************" << corrected << "****************";
    // The minimum only falls until usbInEvent resets it, so the shown level never rises on
    // battery.
    if (corrected < quint32(m_electricMin))
        m_electricMin = int(corrected);
    const int value = m_electricMin;
    MF_LOG << "set: ****************" << value << "****************";
    MainStatusBar::getInstance()->setElectric(batteryPercent(value));

    if (quint32(value) > quint32(kLowLevel)) {
        m_lowCount = 0;
        return;
    }
    ++m_lowCount;
    // kLowRepeats computed levels of kLowLevel or less in a row ask for the power-off; a higher
    // one resets the count.
    if (m_lowCount >= kLowRepeats)
        CommMsgHander::getInstance()->sendPowerOffReq();
}

int MainForm::batteryPercent(int value)
{
    const quint32 v = quint32(value);
    if (v <= quint32(kEmptyLevel))
        return 0;
    if (v > quint32(kFullLevel))
        return 100;
    // 14170 maps to 0 and 15280 to (1528000 - 1417000) / 4 / 555 = 50; 16389 gives 99 by
    // truncation, and only values above it show 100.
    return int(((100u * v - 1417000u) / 4u) / 555u);
}
