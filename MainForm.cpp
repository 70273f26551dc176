/*
 * Builds the home page and drives the interface's screen-off cycle. A single-shot timer, started
 * when the page is shown and by each touch while it is visible, fires screenOffEvent. That returns
 * the stack to its root, closes the application's touch gate, turns the screen off and connects
 * aTouch to aTouchEvent. The next press or touch anywhere then runs screenOnEvent, which
 * disconnects that signal, turns the screen on and reopens touches after kOpenTouchMs. Releases on
 * the device, settings and QR labels are caught by the event filter and push the matching page,
 * and hiding the page always restores the screen-on state.
 */
#include "MainForm.h"

#include "MApplication.h"
#include "MainFormUi.h"
#include "PlugInWidget.h"
#include "comm/CommSwitchButton.h"
#include "ctrl/AdcRead.h"
#include "ctrl/GpioInterrupt.h"
#include "ctrl/GpioWatchers.h"
#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"
#include "devices/DevicesWidget.h"
#include "settings/SwQrForm.h"
#include "settings/SysSettings.h"
#include "sys/CommHander.h"
#include "sys/CommSettingsHelper.h"
#include "sys/GlobalClock.h"
#include "sys/GlobalStackedWidget.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <climits>

#define MF_LOG UI_LOG("MainForm")

namespace {
// The home background is scaled once to the form's own size; a smaller screen shows its
// top-left part.
const QSize kFormSize(1280, 743);
const char kDefaultBackground[] = "/main/MainInterface2.jpg";
// Pictures the device may carry in place of the default, first one found wins.
const char *const kBackgroundOverrides[] = {"/tmp/ztsn/MainInterface.jpg",
                                            "/usr/ztinfo/MainInterface.jpg"};
const char kAdcDevice[] = "/dev/input/event2";

// Sizes and styles that differ between the two screen profiles.
struct HomeProfile
{
    const char *timeStyle;
    const char *dateStyle;
    const char *muteStyle;
    QSize buttonBox;
    QSize plugIn;
    QSize muteSwitch;
    QMargins muteRow;
    QMargins dateRow;
    // Side in pixels of the square device and settings pictures; qrPicture is the side the QR
    // picture is stretched to.
    int buttonPicture;
    int qrPicture;
};

// Entry 0 serves every screen type but 1, entry 1 the smaller sizes of screen type 1.
const HomeProfile kHomeProfiles[2] = {
    {"QLabel{font:132px;color:#ffffff;padding:0px 8px;}", "QLabel{font:40px;color:#ffffff}",
     "QLabel{font:30px;color:#ffffff;padding:8px 8px;}", QSize(441, 242), QSize(441, 216),
     QSize(100, 30), QMargins(20, 20, 20, 0), QMargins(0, 0, 0, 20), 128, 50},
    {"QLabel{font:110px;color:#ffffff;padding:0px 8px;}", "QLabel{font:35px;color:#ffffff}",
     "QLabel{font:23px;color:#ffffff;padding:8px 6px;}", QSize(350, 180), QSize(350, 162),
     QSize(90, 25), QMargins(0, 16, 10, 0), QMargins(0, 0, 0, 16), 96, 40},
};

const HomeProfile &profile()
{
    return kHomeProfiles[CommHander::getInstance()->m_screenType == 1 ? 1 : 0];
}

MApplication *mApp()
{
    // Null when the application object is not an MApplication; every caller checks it and then
    // leaves the touch gate alone.
    return qobject_cast<MApplication *>(QCoreApplication::instance());
}

QString homePicture(const char *name)
{
    return QString::fromLocal8Bit(getPicPath(QLatin1String(name)));
}

// Date formats by language: English month first, the European languages day first, the
// others year first. Each ends with the space before the weekday.
QString dateFormat(int language)
{
    // Only language 0 puts the month first; languages 4 to 11 inclusive put the day first; 1 to 3
    // and 12 upwards fall to the year-first form.
    if (language == 0)
        return QStringLiteral("MM-dd yyyy ");
    if (language >= 4 && language <= 11)
        return QStringLiteral("dd-MM yyyy ");
    return QStringLiteral("yyyy MM-dd ");
}
} // namespace

MainForm::MainForm(QWidget *parent)
    : CommWidget(parent)
    , m_ui(new MainFormUi)
{
    CommHander *hander = CommHander::getInstance();
    // The generated widgets must exist before applyProfile and the button set-up touch them.
    m_ui->setupUi(this);
    applyProfile();
    setupButton(m_ui->mLbBtnDevice, m_ui->mLbDevice, "/main/MainButtonDevice2.png",
                "TLabel_MFLbBtnDevice");
    setupButton(m_ui->mLbBtnSetting, m_ui->mLbSetting, "/main/MainButtonSetting2.png",
                "TLabel_MFLbBtnSetting");

    connect(GlobalClock::getInstance(), &GlobalClock::secondSignal, this, &MainForm::updateTime);
    // Only a request to the controller; the shown time follows GlobalClock's signal every second.
    hander->getSysTimeReq();

    setupQrButton();
    m_ui->lbCE->setVisible(CommHander::is868MBand());
    setupMute();
    // Kept hidden until showEvent reads the external-power line and shows or hides the panel.
    m_ui->widgetPlugIn->hide();

    // Stored on the controller so that eventFilter can push it; eventFilter skips the push while
    // that pointer is null.
    auto *qrPage = new SwQrForm(GlobalStackedWidget::getInstance());
    hander->m_qrPage = qrPage;
    GlobalStackedWidget::addPageWidget(qrPage);

    loadBackground();
    updateTime();
    createTimersAndWatchers();
    createPages();
    retranslateUi();
}

MainForm::~MainForm()
{
    // Released first; retranslateUi and eventFilter check m_ui and do nothing afterwards.
    m_ui.reset();
    // Each watcher (once no other page holds it) and the reader are told to stop and waited
    // for by their destructors.
    m_pwrKeyGpio.reset();
    m_usbGpio.reset();
    // The reader is created here without a parent, so it is deleted explicitly; the count-down
    // dialog is null unless a long press is still shown.
    delete m_adc;
    delete m_countDownDialog;
}

void MainForm::applyProfile()
{
    const HomeProfile &p = profile();
    m_ui->lbTime->setStyleSheet(QLatin1String(p.timeStyle));
    m_ui->lbDate->setStyleSheet(QLatin1String(p.dateStyle));
    m_ui->lbMute->setStyleSheet(QLatin1String(p.muteStyle));
    m_ui->btmWidget->setFixedSize(p.buttonBox);
    m_ui->widgetPlugIn->setFixedSize(p.plugIn);
    m_ui->mute_switchbuttom->setFixedSize(p.muteSwitch);
    m_ui->horizontalLayout->setContentsMargins(p.muteRow);
    m_ui->horizontalLayout_3->setContentsMargins(p.dateRow);
    m_ui->balanceColumns();
}

void MainForm::setupButton(QLabel *button, QLabel *caption, const char *pictureName,
                           const char *name)
{
    // Kept in aspect inside a square of this side, 128 pixels on the large profile and 96 on the
    // small one.
    const int side = profile().buttonPicture;
    button->setFixedSize(side, side);
    button->setPixmap(QPixmap(homePicture(pictureName))
                          .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Releases on the label reach eventFilter, which pushes its page.
    button->installEventFilter(this);
    // The "TLabel_" prefix makes the touch watchdog treat the label as a button.
    button->setObjectName(QLatin1String(name));
    // The captions' texts come from retranslateUi.
    caption->clear();
    caption->setStyleSheet(QStringLiteral("QLabel{color:#ffffff;}"));
}

void MainForm::setupQrButton()
{
    const int side = profile().qrPicture;
    // Stretched to a square regardless of the file's aspect, 50 by 50 on the large profile.
    m_ui->lbQr->setPixmap(QPixmap(homePicture("/comm/qr.png"))
                              .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_ui->lbQr->installEventFilter(this);
    m_ui->lbQr->setObjectName(QStringLiteral("TLabel_MFLbQr"));
}

void MainForm::setupMute()
{
    CommHander *hander = CommHander::getInstance();
    const bool mute = CommSettingsHelper::getInstance()->getMuteEn();
    // The saved value goes to the controller before the switch shows it, so both start alike;
    // later switch changes go straight to the controller.
    hander->setMuteEn(mute);
    m_ui->mute_switchbuttom->setChecked(mute);
    connect(m_ui->mute_switchbuttom, &CommSwitchButton::checkedSignal, this,
            [](bool on) { CommHander::getInstance()->setMuteEn(on); }, Qt::DirectConnection);
    // syncMute re-reads the saved setting rather than taking a value from the signal.
    connect(hander, &CommHander::syncMuteSignal, this, &MainForm::syncMute);
}

void MainForm::loadBackground()
{
    // The default is loaded first, so a missing or unreadable override still leaves a picture; if
    // the default itself is missing the image stays null and paintEvent draws nothing.
    QImage image = QImage(homePicture(kDefaultBackground))
                       .scaled(kFormSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (const char *overridePath : kBackgroundOverrides) {
        const QString path = SysRoot::path(overridePath);
        if (!QFile::exists(path))
            continue;
        const QImage custom(path);
        if (custom.isNull())
            MF_LOG << "background picture cannot be read, default kept:" << path;
        else
            image = custom.scaled(kFormSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The first override that exists ends the search even when it cannot be read; the later
        // one is not tried.
        break;
    }
    m_bgImage = image;
}

void MainForm::createTimersAndWatchers()
{
    CommHander *hander = CommHander::getInstance();
    MApplication *app = mApp();

    m_screenOffTmr = new QTimer(this);
    m_screenOffTmr->setObjectName(QStringLiteral("screenOffTmr"));
    m_screenOffTmr->setSingleShot(true);
    // Queued: the return to the home page must never run inside another page switch.
    connect(m_screenOffTmr, &QTimer::timeout, this, &MainForm::screenOffEvent,
            Qt::QueuedConnection);

    m_openTouchTmr = new QTimer(this);
    m_openTouchTmr->setObjectName(QStringLiteral("OpenTouchTmr"));
    m_openTouchTmr->setSingleShot(true);
    // 200 ms after the screen comes on, touches are let through again.
    m_openTouchTmr->setInterval(kOpenTouchMs);
    if (app)
        connect(m_openTouchTmr, &QTimer::timeout, app, &MApplication::openTouch);
    else
        MF_LOG << "no MApplication: the touch gate is not driven";

    // Queued: the screen change from the controller is handled after the current event returns.
    connect(hander, &CommHander::screenOnOffChange, this, &MainForm::screenStateChange,
            Qt::QueuedConnection);

    m_pressSec = 0;
    m_gpioPressTmr = new QTimer(this);
    m_gpioPressTmr->setObjectName(QStringLiteral("GpioPressTmr"));
    m_gpioPressTmr->setInterval(kPressTickMs);
    connect(m_gpioPressTmr, &QTimer::timeout, this, &MainForm::PwronPressTmrEvent);
    // The watcher is shared: acquire hands out the process's watcher of the line.
    m_pwrKeyGpio = GpioWatchers::acquire(kPowerKeyGpio);
    // Queued, so the handlers run in this object's thread whatever thread emits the edges.
    connect(m_pwrKeyGpio.get(), &GpioInterrupt::released, this, &MainForm::PwronReleasedDebounce,
            Qt::QueuedConnection);
    connect(m_pwrKeyGpio.get(), &GpioInterrupt::pressed, this, &MainForm::PwronPressDebounce,
            Qt::QueuedConnection);
    m_pwronDebounceTmr = new QTimer(this);
    m_pwronDebounceTmr->setObjectName(QStringLiteral("PwronDebounceTmr"));
    m_pwronDebounceTmr->setSingleShot(true);
    // Each edge stores the new state and restarts this timer, so only the state left after
    // kKeyDebounceMs without edges is acted on.
    connect(m_pwronDebounceTmr, &QTimer::timeout, m_pwronDebounceTmr, [this] {
        if (m_keyPressed)
            PwronPressEvent();
        else
            PwronReleasedEvent();
    }, Qt::DirectConnection);

    // Starts above kFullLevel, so the first computed level always becomes the minimum.
    m_electricMin = kElectricMinReset;
    m_adc = new AdcRead(QLatin1String(kAdcDevice));
    connect(m_adc, &AdcRead::valueSignal, this, &MainForm::ElectricChange);

    m_usbGpio = GpioWatchers::acquire(kExternalPowerGpio);
    connect(m_usbGpio.get(), &GpioInterrupt::rising_edge, this, &MainForm::UsbRisingDebounce,
            Qt::QueuedConnection);
    connect(m_usbGpio.get(), &GpioInterrupt::falling_edge, this, &MainForm::UsbFallingDebounce,
            Qt::QueuedConnection);
    // Power coming back settles after kPowerBackDebounceMs; power lost must hold for
    // kPowerLostDebounceMs before usbOutEvent runs.
    m_usbDebounceTmr = new QTimer(this);
    m_usbDebounceTmr->setObjectName(QStringLiteral("UsbDebounceTmr"));
    m_usbDebounceTmr->setSingleShot(true);
    connect(m_usbDebounceTmr, &QTimer::timeout, m_usbDebounceTmr, [this] {
        if (m_usbIn)
            usbInEvent();
        else
            usbOutEvent();
    }, Qt::DirectConnection);
}

void MainForm::createPages()
{
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    // Both pages are parented to the stack and kept here, because eventFilter pushes them.
    m_devicesWidget = new DevicesWidget(stack);
    m_sysSettings = new SysSettings(stack);
    GlobalStackedWidget::addPageWidget(m_devicesWidget);
    GlobalStackedWidget::addPageWidget(m_sysSettings);
}

// --- texts and clock ---

void MainForm::retranslateUi()
{
    if (!m_ui)
        return;
    m_ui->lbMute->setText(tr("Mute switch"));
    // Run again after the mute caption's text changes.
    m_ui->balanceColumns();
    m_ui->mLbDevice->setText(tr("device"));
    m_ui->mLbSetting->setText(tr("SystemSettings"));
    MF_LOG << m_ui->mLbDevice->text() << m_ui->mLbSetting->text();
    // Refreshes the date line, whose weekday name is translated.
    updateTime();
}

QString MainForm::weekDayText(int dayOfWeek)
{
    switch (dayOfWeek) {
    case 1:
        return tr("Monday");
    case 2:
        return tr("Tuesday");
    case 3:
        return tr("Wednesday");
    case 4:
        return tr("Thursday");
    case 5:
        return tr("Friday");
    case 6:
        return tr("Saturday");
    case 7:
        return tr("Sunday");
    default:
        return QString();
    }
}

void MainForm::updateTime()
{
    const QDateTime now = GlobalClock::getInstance()->getLocalDateTime();
    const QDate date = now.date();
    m_ui->lbTime->setText(now.time().toString(QStringLiteral("hh:mm")));
    // The format follows the controller's language at each call, so a language change shows at the
    // next second or the next retranslateUi.
    m_ui->lbDate->setText(date.toString(dateFormat(CommHander::getInstance()->getLanguage()))
                          + weekDayText(date.dayOfWeek()));
}

void MainForm::syncMute()
{
    m_ui->mute_switchbuttom->setChecked(CommSettingsHelper::getInstance()->getMuteEn());
}

// --- screen on and off ---

void MainForm::startScreenOffTimer()
{
    // Off the home page the countdown is stopped rather than left running.
    if (!isVisible()) {
        MF_LOG << "Not in the main interface, no countdown";
        m_screenOffTmr->stop();
        return;
    }
    // 0 or less is never (the controller stores never as -1), as on the display page.
    if (m_screenSaverSec <= 0)
        return;
    // INT_MAX / 1000 is 2147483 seconds; a larger value would overflow the milliseconds below.
    if (m_screenSaverSec > INT_MAX / 1000) {
        MF_LOG << "screen saver time out of range, screen stays on:" << m_screenSaverSec;
        return;
    }
    // start restarts a running timer, so each touch pushes the screen-off back; 30 seconds gives
    // 30000 ms.
    m_screenOffTmr->start(m_screenSaverSec * 1000);
}

void MainForm::screenOffEvent()
{
    GlobalStackedWidget::popToRootWidget();
    MApplication *app = mApp();
    if (app)
        app->closeTouch();
    CommHander::getInstance()->setScreenOnOff(false);
    // With false this only records the state; the off timer is not restarted.
    screenStateChange(false);
    // The first press or touch anywhere wakes the screen; it reaches no widget itself.
    if (app)
        connect(app, &MApplication::aTouch, this, &MainForm::aTouchEvent,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void MainForm::screenOnEvent()
{
    // From now on aTouch no longer reaches aTouchEvent; touches on the form itself still restart
    // the countdown through event.
    if (MApplication *app = mApp())
        disconnect(app, &MApplication::aTouch, this, &MainForm::aTouchEvent);
    CommHander::getInstance()->setScreenOnOff(true);
    screenStateChange(true);
    // The touch that woke the screen and any that follow within 200 ms reach no widget.
    m_openTouchTmr->start();
}

void MainForm::screenStateChange(bool bOnOff)
{
    // A repeated state is ignored, so the timer starts only on the change to on.
    if (bOnOff == m_screenOn)
        return;
    m_screenOn = bOnOff;
    if (m_screenOn)
        startScreenOffTimer();
}

void MainForm::aTouchEvent()
{
    if (m_screenOn)
        startScreenOffTimer();
    else
        screenOnEvent();
}

// --- events ---

bool MainForm::event(QEvent *e)
{
    // Only presses and touch begins delivered to the form itself, and only while it is visible.
    if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::TouchBegin) && isVisible())
        aTouchEvent();
    return QWidget::event(e);
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    // Buttons act on release; each sends keyClickReq(0, 1) to the controller before pushing its
    // page.
    if (event->type() == QEvent::MouseButtonRelease && m_ui) {
        CommHander *hander = CommHander::getInstance();
        if (watched == m_ui->lbQr) {
            hander->keyClickReq(0, 1);
            if (hander->m_qrPage)
                GlobalStackedWidget::pushWidget(hander->m_qrPage);
        } else if (watched == m_ui->mLbBtnDevice) {
            hander->keyClickReq(0, 1);
            m_devicesWidget->setRefreshFlag(true);
            GlobalStackedWidget::pushWidget(m_devicesWidget);
        } else if (watched == m_ui->mLbBtnSetting) {
            hander->keyClickReq(0, 1);
            GlobalStackedWidget::pushWidget(m_sysSettings);
        }
    }
    // The event is passed on, never consumed here.
    return CommWidget::eventFilter(watched, event);
}

void MainForm::paintEvent(QPaintEvent *)
{
    if (m_bgImage.isNull())
        return;
    QPainter painter(this);
    const QRect area(0, 0, width(), height());
    // The source rectangle equals the target, so nothing is scaled at paint time; a form larger
    // than the 1280x743 image shows no picture beyond it.
    painter.drawImage(area, m_bgImage, area);
}

void MainForm::showEvent(QShowEvent *event)
{
    // The line is read afresh on each show, and the panel, status bar and battery handling follow
    // it.
    m_usbIn = m_usbGpio->getValue() != 0;
    if (m_usbIn)
        usbInEvent();
    else
        usbOutEvent();
    int backlight = 0;
    // The screen-saver time is re-read at every show; the backlight value is not used.
    CommSettingsHelper::getInstance()->getScreenInfo(m_screenSaverSec, backlight);
    startScreenOffTimer();
    // The QR button is shown only when the controller holds QR information.
    m_ui->lbQr->setVisible(!CommHander::getInstance()->getQrInfo().isEmpty());
    syncMute();
    CommWidget::showEvent(event);
}

void MainForm::hideEvent(QHideEvent *event)
{
    // Leaving the home page always leaves the screen on, touches open again shortly.
    if (MApplication *app = mApp())
        disconnect(app, &MApplication::aTouch, this, &MainForm::aTouchEvent);
    CommHander::getInstance()->setScreenOnOff(true);
    // Set directly rather than through screenStateChange, so no countdown starts while the page is
    // hidden.
    m_screenOn = true;
    m_openTouchTmr->start();
    m_screenOffTmr->stop();
    CommWidget::hideEvent(event);
}
