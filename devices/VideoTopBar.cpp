/*
 * Builds the live view's top strip and arranges it per mode. All sizes come from measures(): on a
 * 600-high screen the bar is 60 high, with buttons 40 square placed 10 from its top. The
 * constructor creates every child once with its size. changeModeView, reached through setMode or
 * resetState, places the children with arrangeMonitor or arrangeEvent and redraws the sound and
 * clarity icons. Their picture names depend on both the stored mark and whether the button is
 * enabled, so setBtnEnabled redraws them after enabling. The sound button flips its own mark; the
 * clarity button only asks, and a back-label release pops the full-screen stack.
 */
#include "devices/VideoTopBar.h"

#include "comm/CommWidget.h"
#include "comm/FileIconEngine.h"
#include "comm/SharedPictures.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"

#include <QDebug>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <initializer_list>

namespace {
// The bar's measures for the active screen: width, bar height, button size, button top.
struct Measures
{
    int w;
    int hb;
    int b;
    int yb;
};

Measures measures()
{
    const CommHander *h = CommHander::getInstance();
    Measures m;
    m.w = h->m_screenWidth;
    m.hb = h->m_screenHeight / 10;
    // Buttons are two thirds of the bar's height and centred in it by yb.
    m.b = (2 * m.hb) / 3;
    m.yb = (m.hb - m.b) / 2;
    return m;
}

// Read once: each call and each change of the bar's state sets its pictures again.
QPixmap videoBarPicture(const QString &name)
{
    return SharedPictures::pixmap(QString::fromLocal8Bit(getPicPath(name)));
}

void setShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    // Every listed widget gets the same visibility.
    for (QWidget *w : widgets)
        w->setVisible(shown);
}
} // namespace

VideoTopBar::VideoTopBar(int mode, QWidget *parent)
    : QWidget(parent)
    , m_mode(mode)
{
    const Measures m = measures();
    // Without a window type the hint leaves the bar a child widget over the video area.
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_StyledBackground);
    // Alpha 100 of 255 darkens the video under the bar without hiding it.
    setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,100);"));
    resize(m.w, m.hb);

    m_backLabel = new QLabel(this);
    m_backLabel->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0)"));
    const QPixmap back = videoBarPicture(QStringLiteral("/device/back.png"));
    // Scaled to a bar-high square keeping its aspect; without the file the label stays empty.
    if (!back.isNull())
        m_backLabel->setPixmap(back.scaled(m.hb, m.hb, Qt::KeepAspectRatio, Qt::FastTransformation));
    // Releases on the label reach eventFilter, which pops the full-screen stack.
    m_backLabel->installEventFilter(this);
    // Created hidden.
    m_backLabel->hide();
    m_backLabel->setObjectName(QStringLiteral("TLabel_VTopBar"));

    // The title is the device name from the settings file: shown as it is, never as markup.
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    // A bold copy of the interface font; updateFont in the live view redoes this on a font change.
    QFont titleFont = CommHander::getInstance()->m_font;
    titleFont.setWeight(QFont::Bold);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("color:rgb(255,255,255);background-color:rgba(0,0,0,0)"));

    m_backLabel->setGeometry(0, 0, m.hb, m.hb);
    // A centred title about 77 % of the width: a 1024-wide screen gives 787 pixels at x 118.
    const int titleWidth = int(m.w / 1.3);
    m_titleLabel->setGeometry((m.w - titleWidth) / 2, 0, titleWidth, m.hb);
    setGeometry(0, 0, m.w, m.hb);

    m_setBtn = makeButton();
    setButtonIcon(m_setBtn, QStringLiteral("/device/bt_set.png"));
    // The settings button is forwarded straight out; sound and clarity go through their slots.
    connect(m_setBtn, &QPushButton::clicked, this, &VideoTopBar::sigConfigFormClicked);
    m_soundBtn = makeButton();
    connect(m_soundBtn, &QPushButton::clicked, this, &VideoTopBar::slotActionChangeSound);
    m_clarityBtn = makeButton();
    connect(m_clarityBtn, &QPushButton::clicked, this, &VideoTopBar::slotActionChangeClarity);

    m_channelLabel = new QLabel(this);
    m_channelLabel->setStyleSheet(
        QStringLiteral("background-color:rgba(0,0,0,0);color:white;border:1px solid white"));
    m_channelLabel->setAlignment(Qt::AlignCenter);
    // Sized here, but changeModeView hides it in every mode.
    m_channelLabel->resize(m.hb, m.b - 8);

    m_signalLabel = new QLabel(this);
    m_signalLabel->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0)"));
    m_signalLabel->resize(m.hb, m.b - 11);

    m_modeLabel = new QLabel(this);
    m_modeLabel->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0)"));
    const int modeSide = int(0.8 * m.b);
    m_modeLabel->resize(modeSide, modeSide);

    m_timeLabel = new QLabel(this);
    m_timeLabel->resize(m.hb, m.b);
    m_timeLabel->setStyleSheet(QStringLiteral("color:rgb(255,255,255);background-color:rgba(0,0,0,0)"));
    // Shown until the first setPlayTime.
    m_timeLabel->setText(QStringLiteral("00:00"));
}

VideoTopBar::~VideoTopBar() = default;

QPushButton *VideoTopBar::makeButton()
{
    const Measures m = measures();
    auto *button = new QPushButton(this);
    // Never takes keyboard focus; borderless and transparent with an icon as big as the button, so
    // only the picture shows.
    button->setFocusPolicy(Qt::NoFocus);
    button->resize(m.b, m.b);
    button->setStyleSheet(QStringLiteral("border:0px;background-color:rgba(0,0,0,0)"));
    button->setIconSize(QSize(m.b, m.b));
    return button;
}

void VideoTopBar::setButtonIcon(QPushButton *button, const QString &name)
{
    // Read when the button is first drawn: the bars are built at start-up, shown later.
    button->setIcon(FileIconEngine::icon(QString::fromLocal8Bit(getPicPath(name))));
}

void VideoTopBar::setLabelPicture(QLabel *label, const QString &name)
{
    const QPixmap pix = videoBarPicture(name);
    // A missing picture empties the label instead of leaving the previous one.
    if (pix.isNull()) {
        label->clear();
        return;
    }
    // Scaled to the label's size at this moment, so labels must be sized before their picture is
    // set.
    label->setPixmap(pix.scaled(label->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
}

void VideoTopBar::setTitle(const QString &text)
{
    m_titleLabel->setText(text);
}

void VideoTopBar::setPlayTime(int secs)
{
    // Minutes and seconds padded to two digits: 125 s gives "02:05".
    m_timeLabel->setText(QStringLiteral("%1:%2")
                             .arg(secs / 60, 2, 10, QLatin1Char('0'))
                             .arg(secs % 60, 2, 10, QLatin1Char('0')));
}

void VideoTopBar::setChannelCount(int n)
{
    m_channelLabel->setText(tr("%1 CH").arg(n));
}

void VideoTopBar::setSignal(int level)
{
    // Out-of-range levels clear the picture; 0 to 4 pick signal_0 to signal_4.
    if (level < 0 || level > 4) {
        m_signalLabel->clear();
        return;
    }
    setLabelPicture(m_signalLabel, QStringLiteral("/comm/signal_%1.png").arg(level));
}

void VideoTopBar::setModeIcon(int mode)
{
    // Mode 2 gets the motion picture; every other mode, call included, the microphone.
    setLabelPicture(m_modeLabel, mode == 2 ? QStringLiteral("/device/pir.png")
                                           : QStringLiteral("/device/mike_green.png"));
}

void VideoTopBar::changeTalkIcon(bool show)
{
    qDebug() << "changeTalkIcon:" << (show ? "true" : "false");
    // Only visibility changes; the picture set by setModeIcon stays.
    m_modeLabel->setVisible(show);
}

void VideoTopBar::setSoundIcon(bool mute)
{
    m_muteMark = mute;
    // The enabled state is read now: call this after setEnabled, or the wrong variant is picked.
    const bool enabled = m_soundBtn->isEnabled();
    if (mute)
        m_soundIconName = enabled ? QStringLiteral("/device/has_sound.png")
                                  : QStringLiteral("/device/has_sound_disabled.png");
    else
        m_soundIconName = enabled ? QStringLiteral("/device/no_sound.png")
                                  : QStringLiteral("/device/no_sound_disabled.png");
    setButtonIcon(m_soundBtn, m_soundIconName);
}

void VideoTopBar::setClarityIcon(bool clarity)
{
    m_clarityMark = clarity;
    // Same rule as the sound icon: the picture follows both the mark and the current enabled
    // state.
    const bool enabled = m_clarityBtn->isEnabled();
    if (clarity)
        m_clarityIconName = enabled ? QStringLiteral("/device/sd.png")
                                    : QStringLiteral("/device/sd_disabled.png");
    else
        m_clarityIconName = enabled ? QStringLiteral("/device/hd.png")
                                    : QStringLiteral("/device/hd_disabled.png");
    setButtonIcon(m_clarityBtn, m_clarityIconName);
}

void VideoTopBar::setBtnEnabled(bool on)
{
    // Motion and call streams have one clarity only.
    m_clarityBtn->setEnabled(on && m_mode != 2 && m_mode != 3);
    // The icon is redrawn after the enabled state changes so the disabled variant matches it.
    setClarityIcon(m_clarityMark);
    m_soundBtn->setEnabled(on);
    m_setBtn->setEnabled(on);
    setSoundIcon(m_muteMark);
}

void VideoTopBar::setSingleView(int, bool single)
{
    // Only the flag is used: the signal label shows in single view and hides otherwise.
    m_signalLabel->setVisible(single);
}

void VideoTopBar::setMode(int mode)
{
    // An unchanged mode returns without re-arranging or redrawing any icon.
    if (mode == m_mode)
        return;
    m_mode = mode;
    changeModeView(mode);
}

void VideoTopBar::changeModeView(int mode)
{
    const Measures m = measures();
    m_channelLabel->hide();
    if (mode == -1) {
        // Call prompt: every button and label is hidden, leaving the title (and the back label as
        // it was).
        setShown({m_soundBtn, m_clarityBtn, m_signalLabel, m_modeLabel, m_timeLabel, m_setBtn}, false);
        m_clarityBtn->setEnabled(true);
        return;
    }
    if (mode == 2 || mode == 3) {
        // Motion and call: no sound button, and clarity is disabled before its icon is redrawn.
        arrangeEvent(m.hb, m.b);
        setModeIcon(mode);
        m_clarityBtn->setEnabled(false);
        setClarityIcon(m_clarityMark);
        return;
    }
    arrangeMonitor(m.hb, m.b);
    setSoundIcon(m_muteMark);
    setClarityIcon(m_clarityMark);
    // Full signal until the live view's refresh timer pushes the real level.
    setSignal(4);
    setModeIcon(mode);
    m_clarityBtn->setEnabled(true);
}

// Motion and call: settings and clarity buttons, then the mode picture, time and signal.
void VideoTopBar::arrangeEvent(int hb, int b)
{
    const int yb = (hb - b) / 2;
    // Example on a 1024-wide screen with 40-pixel buttons: x0 768, settings 700, clarity 768, mode
    // picture 836, time 890, signal 958.
    const int x0 = (3 * measures().w) / 4;
    m_soundBtn->hide();
    m_setBtn->setGeometry(int(x0 - 1.7 * b), yb, b, b);
    m_clarityBtn->setGeometry(x0, yb, b, b);
    const int modeSide = int(0.8 * b);
    // Centred vertically: (60 - 32) / 2 = 14 for a 32-pixel picture in a 60-pixel bar.
    m_modeLabel->setGeometry(int(x0 + 1.7 * b), int((hb - 0.8 * b) * 0.5), modeSide, modeSide);
    m_timeLabel->setGeometry(int(x0 + 1.7 * b + 1.36 * b), yb, hb, b);
    // Six pixels shorter than a button and centred: y 13, height 34 in a 60-pixel bar.
    m_signalLabel->setGeometry(int(x0 + 3.4 * b + 1.36 * b), (hb - b + 6) / 2, hb, b - 6);
    setShown({m_clarityBtn, m_signalLabel, m_modeLabel, m_timeLabel, m_setBtn}, true);
}

// Monitor: settings, sound and clarity buttons around three quarters of the width, then time
// and signal; the mode picture is placed but hidden until talk starts.
void VideoTopBar::arrangeMonitor(int hb, int b)
{
    const int yb = (hb - b) / 2;
    const int w = measures().w;
    const int x0 = (3 * w) / 4;
    // About 73 % of the width: 747 on a 1024-wide screen, with buttons 64 apart at 683, 747 and
    // 811.
    const double x1 = w * 2.92 * 0.25;
    const double s = 1.6 * b;
    // Placed but hidden; changeTalkIcon shows it while talking.
    m_modeLabel->hide();
    m_setBtn->setGeometry(int(x1 - s), yb, b, b);
    m_soundBtn->setGeometry(int(x1), yb, b, b);
    m_clarityBtn->setGeometry(int(x1 + s), yb, b, b);
    const int modeSide = int(0.8 * b);
    m_modeLabel->setGeometry(int(b + x1 + s), int((hb - 0.8 * b) * 0.5), modeSide, modeSide);
    m_timeLabel->setGeometry(int(s + x0 + 1.36 * b), yb, hb, b);
    m_signalLabel->setGeometry(int(x0 + 3.4 * b + 1.36 * b), (hb - b + 6) / 2, hb, b - 6);
    setShown({m_soundBtn, m_clarityBtn, m_signalLabel, m_timeLabel, m_setBtn}, true);
}

void VideoTopBar::resetState()
{
    m_muteMark = false;
    m_clarityMark = false;
    // Icons are redrawn from the cleared marks in the current mode's arrangement.
    changeModeView(m_mode);
}

void VideoTopBar::backEvent()
{
    FullScreenWidget::popToRootWidget();
}

void VideoTopBar::slotActionChangeSound()
{
    // The mark and icon flip at once, before the owner acts on the new value.
    m_muteMark = !m_muteMark;
    setSoundIcon(m_muteMark);
    emit sigChangeSound(m_muteMark);
}

void VideoTopBar::slotActionChangeClarity()
{
    // The mark changes only when the controller confirms (the live view sets it).
    emit sigChangeClarity(!m_clarityMark);
}

bool VideoTopBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only a release counts; the event still goes on to the label through the base filter.
    if (watched == m_backLabel && event->type() == QEvent::MouseButtonRelease)
        backEvent();
    return QWidget::eventFilter(watched, event);
}
