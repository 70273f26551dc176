/*
 * Draws one video tile and runs its playback state machine. setState runs enterState only on a
 * change; entry resets flags and starts or stops the refresh timer, which then steps the loading
 * animation or counts played seconds. Actions arrive as STR_VIDEO_HANDLE records in
 * slotActionVideoChange and leave through sigActionVideoChange. Mouse and touch events fold into
 * one pressed flag that yields the pressed, released and double_click signals. paintEvent layers
 * background, selection frame, signal icon, tip, play sign, state text and AP info, and each
 * drawer checks its own state and flags.
 */
#include "devices/VideoItem.h"

#include "comm/CommWidget.h"
#include "comm/SharedPictures.h"
#include "devices/DeviceMetaTypes.h"
#include "sys/CommHander.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <cmath>

namespace {
const QColor kDarkBackground(46, 46, 46);
const QColor kSelectFrame(11, 179, 225);
const QColor kBoxColour(128, 128, 128, 150);
const QColor kPlaySignColour(128, 128, 128, 100);
constexpr int kSmallPointSize = 12;
constexpr int kPlaySignSide = 100;

// Reads the file on every call, with no sharing; drawSignal calls it on each paint.
QImage loadPicture(const QString &name)
{
    return QImage(QString::fromLocal8Bit(getPicPath(name)));
}

// One frame of the loading animation. Every tile shows the same frames: each is read and
// scaled once, when a tile first draws it (the tiles are built at start-up, the live view is
// opened later).
QImage loadingFrame(int index)
{
    // Frames are loading_0.png upward; slotTimerUpdate wraps the index at kLoadingFrames.
    const QString name = QStringLiteral("/device/load_circle/") + QStringLiteral("loading_%1.png").arg(index);
    const int side = VideoItem::kLoadingFrameSide;
    return SharedPictures::scaledPixmap(QString::fromLocal8Bit(getPicPath(name)), QSize(side, side),
                                        Qt::IgnoreAspectRatio)
        .toImage();
}

// Half of a length, rounded to the nearest integer with halves going up.
int roundedHalf(int length)
{
    // For 7 this is floor(4.0) = 4; for -5, a tile narrower than the frame, it is floor(-2.0) =
    // -2.
    return int(std::floor(length / 2.0 + 0.5));
}
} // namespace

VideoItem::VideoItem(int dev_no, QWidget *parent)
    : QWidget(parent)
{
    registerDeviceMetaTypes();
    setAttribute(Qt::WA_StyledBackground);
    // The tile maps touches itself (press, cancel and end); without this attribute the
    // toolkit would only hand it mouse events synthesised from the first touch point.
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Read once here; isSmall compares the tile width with half of it.
    m_screenWidth = CommHander::getInstance()->m_screenWidth;

    // Three timers: refresh drives the animation frames and the second counter, the tip timer
    // hides or swaps the tip, and the draw-play timer hides the play sign.
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setObjectName(QStringLiteral("VideoItem_m_refreshTimer"));
    m_tipTimer = new QTimer(this);
    m_tipTimer->setObjectName(QStringLiteral("VideoItem_m_tipTimer"));
    m_drawPlayTimer = new QTimer(this);
    m_drawPlayTimer->setObjectName(QStringLiteral("VideoItem_m_drawPlayTimer"));
    connect(m_refreshTimer, &QTimer::timeout, this, &VideoItem::slotTimerUpdate);
    connect(m_tipTimer, &QTimer::timeout, this, &VideoItem::slotTipTimeout);
    connect(m_drawPlayTimer, &QTimer::timeout, this, &VideoItem::slotDrawPlayTimeout);

    m_devNo = dev_no;
}

VideoItem::~VideoItem() = default;

// --- state ---------------------------------------------------------------------------------

void VideoItem::setState(int state)
{
    // An unchanged state skips the entry actions but still repaints.
    if (state != m_state) {
        enterState(state, m_state);
        m_state = state;
    }
    update();
}

void VideoItem::stopVideo()
{
    // Stopped first because a tile already IDLE would skip enterState, which leaves the timer
    // running.
    m_refreshTimer->stop();
    setState(VIDEO_STATE_IDLE);
}

void VideoItem::setPlayImage(const QImage &image)
{
    // Every frame passes through setState, but only the first frame after another state runs the
    // PLAYING entry and its play action.
    m_image = image;
    setState(VIDEO_STATE_PLAYING);
}

void VideoItem::setPlayState(bool playing, bool emitAction)
{
    // While playing, the sign vanishes after kPlaySignMs; when paused the timer is stopped, so the
    // sign stays. The calls in this file pass emitAction false; true reports the new value as
    // VIDEO_ACTION_PAUSE.
    m_playing = playing;
    if (playing)
        m_drawPlayTimer->start(kPlaySignMs);
    else
        m_drawPlayTimer->stop();
    m_drawPlay = true;
    update();
    if (emitAction)
        emitActionVideoChange(VIDEO_ACTION_PAUSE, m_playing ? 1 : 0);
}

void VideoItem::enterState(int newState, int oldState)
{
    switch (newState) {
    case VIDEO_STATE_IDLE:
        resetFlags();
        m_refreshTimer->stop();
        m_tipTimer->stop();
        m_drawPlayTimer->stop();
        // IDLE also zeroes the animation frame and the played seconds.
        m_loadingIndex = 0;
        m_playSeconds = 0;
        update();
        break;
    case VIDEO_STATE_LOADING:
        m_refreshTimer->stop();
        m_loadingIndex = 0;
        // The controller reporting loading again during a stream keeps the marks and the
        // second counter; any other way into loading starts afresh.
        if (oldState != VIDEO_STATE_PLAYING) {
            resetFlags();
            m_playSeconds = 0;
        }
        m_refreshTimer->start(kLoadingIntervalMs);
        break;
    case VIDEO_STATE_PLAYING:
        // Clears the no-video mark, shows the sign without a pause action, and reports PLAY. The
        // restart then switches the refresh timer to the one-second period that counts seconds.
        m_noVideo = false;
        setPlayState(true, false);
        emitActionVideoChange(VIDEO_ACITON_PLAY, 0);
        m_refreshTimer->start(kSecondIntervalMs);
        break;
    case VIDEO_STATE_PAUSE:
        // The sign stays up because its timer is stopped, and seconds stop counting.
        setPlayState(false, false);
        m_refreshTimer->stop();
        break;
    case VIDEO_STATE_PLAY_END:
        // Hides the sign but keeps m_noVideo as the caller set it before setState.
        m_playing = false;
        m_drawPlay = false;
        m_refreshTimer->stop();
        break;
    default:
        break;
    }
}

void VideoItem::resetFlags()
{
    // Stops only the refresh timer. m_selected, m_signal, m_showSignal, m_noVideo, m_fastSpeed and
    // m_videoType keep their values.
    m_refreshTimer->stop();
    m_showTip = false;
    m_drawPlay = false;
    m_playing = false;
    m_showApInfo = false;
    m_ap2staRssi = 0;
    m_rssi = 0;
    m_talking = false;
    m_mute = false;
    m_clarity = false;
    m_unlocked = false;
}

void VideoItem::emitActionVideoChange(int action, int value, const QString &path)
{
    emit sigActionVideoChange(makeVideoHandle(action, value, path));
}

void VideoItem::slotActionVideoChange(STR_VIDEO_HANDLE handle)
{
    qDebug() << "[" << "slotActionVideoChange" << "] action:"
             << qPrintable(videoActionName(handle.action)) << ",action_value:" << handle.action_value;
    // PLAY, which this tile emits itself, falls to default.
    switch (handle.action) {
    case VIDEO_ACTION_INIT:
        // Read within the field: a producer may have filled all 64 bytes.
        qDebug() << "[" << "slotActionVideoChange" << "] video path:" << videoHandlePath(handle);
        // LOADING is entered before m_videoType changes; its entry actions do not read the type.
        setState(VIDEO_STATE_LOADING);
        m_videoType = handle.action_value;
        break;
    case VIDEO_ACTION_PAUSE:
        // Ignored unless a stream is showing, so a pause in IDLE, LOADING or PLAY_END changes
        // nothing.
        if (m_state != VIDEO_STATE_PLAYING && m_state != VIDEO_STATE_PAUSE)
            break;
        setPlayState(handle.action_value != 0, false);
        // Written without entry action: the refresh timer keeps whatever it was doing.
        m_state = handle.action_value == 1 ? VIDEO_STATE_PLAYING : VIDEO_STATE_PAUSE;
        break;
    case VIDEO_ACITON_PLAY_END:
        m_playing = false;
        // Set before the state change so stateText can choose the no-replays text; if the tile is
        // already in PLAY_END, setState only repaints.
        m_noVideo = handle.action_value != 0;
        setState(VIDEO_STATE_PLAY_END);
        break;
    case VIDEO_ACTION_CHANGE_PLAY_SPEED:
        // Stored without a repaint.
        m_fastSpeed = handle.action_value != 0;
        break;
    case VIDEO_ACTION_CHANGE_SOUND:
        m_mute = handle.action_value != 0;
        break;
    default:
        break;
    }
}

// --- marks and overlays --------------------------------------------------------------------

void VideoItem::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void VideoItem::setSignal(int level)
{
    // drawSignal loads /comm/signal_<level>.png; a level with no file gives a null picture and no
    // icon.
    m_signal = level;
    update();
}

void VideoItem::setShowSignal(bool show)
{
    if (m_showSignal == show)
        return;
    m_showSignal = show;
    update();
}

void VideoItem::setTip(bool show, const QString &text, int seconds, const QString &nextText)
{
    // Stored even when the tip is unchanged, so a repeated call can still queue the follow-up
    // text.
    m_nextTipText = nextText;
    // The same tip again leaves its timer running, so a repeated call cannot stretch it.
    if (show == m_showTip && text == m_tipText)
        return;
    m_showTip = show;
    m_tipText = text;
    // Zero or fewer seconds keeps the tip up until it is changed.
    startTipTimer(seconds);
    update();
}

void VideoItem::startTipTimer(int seconds)
{
    m_tipTimer->stop();
    if (seconds > 0)
        m_tipTimer->start(seconds * 1000);
}

void VideoItem::slotTipTimeout()
{
    m_tipTimer->stop();
    // With a queued text the tip stays up with the new text, and the timer is not restarted, so
    // that text stays until the next setTip.
    if (!m_nextTipText.isEmpty()) {
        m_tipText = m_nextTipText;
        m_nextTipText.clear();
    } else {
        m_nextTipText.clear();
        m_showTip = false;
    }
    update();
}

void VideoItem::slotDrawPlayTimeout()
{
    m_drawPlayTimer->stop();
    m_drawPlay = false;
    update();
}

void VideoItem::setApInfo(bool show, int ap2staRssi, int rssi)
{
    m_ap2staRssi = ap2staRssi;
    m_rssi = rssi;
    // The readings are always stored. A repaint follows whenever show is true, to draw new
    // readings, or when visibility changes; hiding an already hidden box does nothing.
    if (show || show != m_showApInfo) {
        m_showApInfo = show;
        update();
    }
}

void VideoItem::slotTimerUpdate()
{
    // LOADING advances one frame per tick; PLAYING counts one second per tick without repainting.
    if (m_state == VIDEO_STATE_LOADING) {
        m_loadingIndex = (m_loadingIndex + 1) % kLoadingFrames;
        update();
    } else if (m_state == VIDEO_STATE_PLAYING) {
        ++m_playSeconds;
    }
}

// --- touch ---------------------------------------------------------------------------------

bool VideoItem::event(QEvent *event)
{
    // Press, move and double-click count as down, and release as up. Touch events are accepted and
    // consumed, so no mouse events are synthesised from them. TouchCancel counts as down, so the
    // tile stays pressed until a later end or hideEvent.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        dealPress(true);
        break;
    case QEvent::MouseButtonRelease:
        dealPress(false);
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchCancel:
        dealPress(true);
        event->accept();
        return true;
    case QEvent::TouchEnd:
        dealPress(false);
        event->accept();
        return true;
    default:
        break;
    }
    return QWidget::event(event);
}

void VideoItem::hideEvent(QHideEvent *event)
{
    // A finger on the tile when it goes lifts where the tile no longer receives it: without
    // this the tile would still count it as down, and its next press would not be reported.
    m_pressed = false;
    m_clickPending = false;
    if (fPressTimer)
        fPressTimer->stop();
    QWidget::hideEvent(event);
}

void VideoItem::dealPress(bool down)
{
    // Created on the first input; the single shot marks the double-click window.
    if (!fPressTimer) {
        fPressTimer = new QTimer(this);
        fPressTimer->setObjectName(QStringLiteral("VideoItem_fPressTimer"));
        fPressTimer->setSingleShot(true);
        fPressTimer->setInterval(kDoubleClickMs);
        connect(fPressTimer, &QTimer::timeout, this, [this] { m_clickPending = false; });
    }
    if (down) {
        // Moves and touch updates repeat the down call, but pressed is emitted once per press.
        if (!m_pressed) {
            m_pressed = true;
            emit pressed();
        }
        return;
    }
    if (!m_pressed)
        return;
    m_pressed = false;
    emit released();
    // Two releases closer than kDoubleClickMs give released, released, double_click; a third quick
    // release opens a new window.
    if (m_clickPending) {
        fPressTimer->stop();
        m_clickPending = false;
        emit double_click();
    } else {
        m_clickPending = true;
        fPressTimer->start();
    }
}

// --- painting ------------------------------------------------------------------------------

bool VideoItem::isSmall() const
{
    // On a 1280 screen a 640-pixel tile gives 639 < 640 and is small; a full-width tile is not.
    return width() - 1 < m_screenWidth / 2;
}

QString VideoItem::apInfoText() const
{
    // A receive reading of -1 and a send reading of 0 print as a dash.
    const QString rev = m_ap2staRssi == -1 ? QStringLiteral("-") : QString::number(m_ap2staRssi);
    const QString snd = m_rssi == 0 ? QStringLiteral("-") : QString::number(m_rssi);
    // The \r\n splits the text onto two lines in drawApInfo's box.
    return QStringLiteral("rev rssi:  ") + rev + QStringLiteral("\r\n") + QStringLiteral("snd rssi:  ")
        + snd;
}

QFont VideoItem::textFont() const
{
    if (!isSmall())
        return font();
    // Small tiles use the application font at kSmallPointSize instead of the widget's font.
    QFont small = QApplication::font();
    small.setPointSize(kSmallPointSize);
    return small;
}

QRect VideoItem::tipBox() const
{
    const int w = width();
    const int h = height();
    // A centred box a third wide and a fifth high: a 640 by 400 tile gives 213 by 80 at (213,
    // 160).
    return QRect((w - w / 3) / 2, (h - h / 5) / 2, w / 3, h / 5);
}

void VideoItem::paintEvent(QPaintEvent *)
{
    // Later drawers paint over earlier ones, so the AP info lies on top.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    drawBackground(p);
    drawSelectFrame(p);
    drawSignal(p);
    drawTip(p);
    drawPlayIcon(p);
    drawStateText(p);
    drawApInfo(p);
}

void VideoItem::drawBackground(QPainter &p)
{
    // LOADING and PLAY_END show a flat dark fill and ignore the last image.
    if (m_state == VIDEO_STATE_LOADING || m_state == VIDEO_STATE_PLAY_END) {
        p.fillRect(rect(), kDarkBackground);
        return;
    }
    // Rescaled to the tile on every paint, ignoring the aspect ratio.
    if (!m_image.isNull())
        p.drawImage(0, 0, m_image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void VideoItem::drawSelectFrame(QPainter &p)
{
    if (!m_selected)
        return;
    p.save();
    p.setPen(QPen(kSelectFrame, 3, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    // A 3-pixel pen inset by 3 keeps the whole frame inside the tile.
    p.drawRect(3, 3, width() - 6, height() - 6);
    p.restore();
}

void VideoItem::drawSignal(QPainter &p)
{
    // Drawn only while playing with the signal shown and m_videoType not 1, which INIT uses for
    // recorded video.
    if (m_state != VIDEO_STATE_PLAYING || m_videoType == 1 || !m_showSignal)
        return;
    const int w = width();
    const int h = height();
    const bool small = isSmall();
    const int boxW = small ? w / 12 : w / 16;
    const int boxH = small ? h / 11 : h / 13;
    const QImage picture = loadPicture(QStringLiteral("/comm/signal_%1.png").arg(m_signal));
    if (picture.isNull())
        return;
    const QImage icon = picture.scaled(boxW, boxH, Qt::KeepAspectRatio, Qt::FastTransformation);
    // Right-aligned with a gap of a fifth of the box: a large 1280-wide tile gives boxW 80 and x
    // 1184.
    p.drawImage(int(w - boxW * 1.2), 1, icon);
}

void VideoItem::drawTip(QPainter &p)
{
    if (!m_showTip)
        return;
    p.save();
    p.setFont(textFont());
    // A long text (the low-battery tip on a quarter tile) grows the box downwards and upwards
    // around the same centre instead of being cut at its edges.
    QRect box = tipBox();
    const QRect needed = p.fontMetrics().boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, m_tipText);
    // Adds 8 pixels of padding: a 120-pixel text in an 80-pixel box grows it by 48, 24 up and 24
    // down.
    if (needed.height() + 8 > box.height()) {
        const int grow = needed.height() + 8 - box.height();
        box.adjust(0, -grow / 2, 0, grow - grow / 2);
    }
    p.setPen(QPen(kBoxColour, 1));
    p.setBrush(kBoxColour);
    p.drawRect(box);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, m_tipText);
    p.restore();
}

void VideoItem::drawPlayIcon(QPainter &p)
{
    // Drawn only for recorded video in PLAYING or PAUSE, and only while m_drawPlay holds.
    if (!m_drawPlay || m_videoType != 1
        || (m_state != VIDEO_STATE_PLAYING && m_state != VIDEO_STATE_PAUSE))
        return;
    const int x = (width() - kPlaySignSide) / 2;
    const int y = (height() - kPlaySignSide) / 2;
    p.save();
    p.setPen(QPen(kPlaySignColour, 2));
    p.setBrush(kPlaySignColour);
    p.drawEllipse(x, y, kPlaySignSide, kPlaySignSide);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Shapes sit at fixed offsets in the 100-pixel circle: two bars while playing and a triangle
    // when paused.
    if (m_playing) {
        p.drawRect(x + 30, y + 25, 10, 50);
        p.drawRect(x + 60, y + 25, 10, 50);
    } else {
        const QPoint triangle[3] = {QPoint(x + 30, y + 25), QPoint(x + 30, y + 75),
                                    QPoint(x + 80, y + 50)};
        p.drawPolygon(triangle, 3);
    }
    p.restore();
}

QString VideoItem::stateText() const
{
    if (m_state == VIDEO_STATE_LOADING)
        return m_isCallPrompt ? QString() : tr("Getting video stream...");
    if (m_state == VIDEO_STATE_PLAY_END)
        return (m_noVideo && m_videoType == 1) ? tr("No replays for the day") : tr("Video playback ends");
    return QString();
}

void VideoItem::drawStateText(QPainter &p)
{
    const int w = width();
    const int h = height();
    if (m_state == VIDEO_STATE_LOADING) {
        if (m_isCallPrompt)
            return;
        const QImage frame = loadingFrame(m_loadingIndex);
        if (!frame.isNull())
            p.drawImage(roundedHalf(w - frame.width()), roundedHalf(h - frame.height()), frame);
        const int off = isSmall() ? 45 : 80;
        // The band starts below the spinner offset: with h 400 and off 80, the top is 80 + 145 =
        // 225 and the height is 50.
        const QRect band(0, off + (h - 1 - off - 29) / 2, w, h / 8);
        p.save();
        p.setPen(Qt::white);
        p.setFont(textFont());
        p.drawText(band, Qt::AlignCenter | Qt::TextDontClip, stateText());
        p.restore();
    } else if (m_state == VIDEO_STATE_PLAY_END) {
        p.save();
        p.setPen(Qt::white);
        p.setFont(textFont());
        // Centred on the tip box; a text wider than the box runs past its sides rather than
        // being cut (the box itself is not drawn).
        p.drawText(tipBox(), Qt::AlignCenter | Qt::TextDontClip, stateText());
        p.restore();
    }
}

void VideoItem::drawApInfo(QPainter &p)
{
    if (!m_showApInfo)
        return;
    const int w = width();
    const int h = height();
    // The box sits at the left edge, a tenth of the way down; the text rectangle below is the same
    // size, shifted 10 pixels right and down.
    const QRect box(0, h / 10, w / 5, h / 7);
    p.save();
    p.setPen(QPen(kBoxColour, 1));
    p.setBrush(kBoxColour);
    p.drawRect(box);
    p.setPen(Qt::white);
    p.setFont(textFont());
    p.drawText(QRect(10, h / 10 + 10, w / 5, h / 7), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               apInfoText());
    p.restore();
}
