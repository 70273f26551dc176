/*
 * Draws a 24-hour scale for one day, with a block for each recording segment and a fixed cursor at
 * the widget's centre. Drags, pinches and play ticks move the scale under that cursor. m_offset is
 * the x of 00:00 and m_scaleLength the width of the whole day; showTimeAt and secondsUnderCursor
 * convert between time and position through them. Searches find the recording at or after the
 * current time and report it through sigActionVideoPlay. During play, m_refreshTimer moves the
 * scale one recorded second per tick. After a release or a line check, m_checkTimer later plays
 * the recording at the cursor or the next one. Lists and searches run pending events every ten
 * rows and use m_listGeneration to notice a list that was replaced meanwhile.
 */
#include "devices/TimeLineWidget.h"

#include "ctrl/LogTag.h"
#include "sys/CommHander.h"
#include "sys/GlobalClock.h"
#include "sys/GlobalStackedWidget.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>
#include <QTouchEvent>

#include <cmath>

namespace {
constexpr int kSecsPerDay = 86400;
constexpr int kBlockTop = 22;
constexpr int kMajorTop = 28;
constexpr int kMinorTop = 35;
constexpr int kTickBottomMargin = 5;
constexpr int kVisibleSlack = 100;
// Counted changes of finger distance before the next one decides a zoom.
constexpr int kPinchSteps = 6;
// Two-finger events ignored at the start of a pinch.
constexpr int kPinchWarmUp = 3;
// A press or move counted beyond this many stops the pending seek and the advance; after a pinch
// zoom more are allowed.
constexpr int kPressesBeforeDrag = 2;
constexpr int kPressesAfterPinch = 4;
// Touch points gathered before a drag step is applied.
constexpr int kTrailPerStep = 3;

const QColor kBlockColour(0xC2, 0xC2, 0xFF);
const QColor kTickColour(0xB0, 0xB0, 0xB0);
const QColor kCursorColour(0x7A, 0x83, 0xF1);
const QColor kLabelColour(0x2f, 0x3d, 0xe9);

int roundHalfUp(qreal v)
{
    // Rounds .5 upward, also for negatives: 2.5 gives 3 and -2.5 gives -2.
    return int(std::floor(v + 0.5));
}

// First and one-past-last tick index of a scale step that fall within the widget (plus slack).
QPair<int, int> visibleTicks(int offset, int width, int step, int cap)
{
    // E.g. offset -1000, width 400, step 50: ticks 20 to 29, from x 0 to x 450. The slack takes in
    // ticks just past the right edge, and cap bounds the last index.
    const int first = offset > 0 ? 0 : -offset / step;
    const int last = qMin((width + kVisibleSlack - qMin(offset, 0)) / step, cap);
    return qMakePair(first, last);
}
} // namespace

TimeLineWidget::TimeLineWidget(QWidget *parent)
    : QWidget(parent)
    , m_day(GlobalClock::getInstance()->getLocalDateTime().date())
{
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_AcceptTouchEvents);
    auto makeTimer = [this](const char *name, void (TimeLineWidget::*slot)()) {
        auto *timer = new QTimer(this);
        timer->setObjectName(QLatin1String(name));
        connect(timer, &QTimer::timeout, this, slot);
        return timer;
    };
    m_checkTimer = makeTimer("TimeLineWidget_m_checkTimer", &TimeLineWidget::slotCheckTimeout);
    m_refreshTimer = makeTimer("TimeLineWidget_m_refreshTimer",
                               &TimeLineWidget::slotRefreshTimeout);
    m_lineTimer = makeTimer("TimeLineWidget_m_lineTimer", &TimeLineWidget::slotLineCheckTimeout);
    m_curr_video_index = 0;
    // Smaller scale and label text when screenType is 1.
    m_fontSize = CommHander::getInstance()->m_screenType == 1 ? 7 : 9;
}

int TimeLineWidget::msecsOf(const QTime &t)
{
    // -1 for an invalid time, below every valid one.
    return t.isValid() ? t.msecsSinceStartOfDay() : -1;
}

int TimeLineWidget::secsOf(const QTime &t)
{
    // An invalid time draws at 00:00.
    return t.isValid() ? t.msecsSinceStartOfDay() / 1000 : 0;
}

qint64 TimeLineWidget::onDay(const QTime &t) const
{
    // An invalid time counts as the day's midnight.
    return GlobalClock::localSecsOf(m_day, t.isValid() ? t : QTime(0, 0));
}

void TimeLineWidget::setCurrDate(const QDate &date)
{
    m_day = date;
}

void TimeLineWidget::setZoomIn(bool zoomIn)
{
    m_zoomed = zoomIn;
    m_scaleLength = zoomIn ? kZoomedScaleLength : kScaleLength;
    m_offset = 0;
    // Offset 0 puts 00:00 at the left edge; m_dragMax, the length less half the width, is the
    // furthest left the scale may go, with 24:00 under the cursor.
    m_dragPos = m_scaleLength - width();
    m_dragMax = m_scaleLength - width() / 2;
}

void TimeLineWidget::setSpeedUp(bool on)
{
    m_speedUp = on;
}

void TimeLineWidget::setTimeLineList(const QList<Segment> &list)
{
    // Each call takes a new generation. An older call still running sees the change after its next
    // processEvents and stops, instead of appending its rows to the newer list.
    const int generation = ++m_listGeneration;
    m_list.clear();
    for (int i = 0; i < list.size(); ++i) {
        const Segment segment = list.at(i);
        // Keeps only segments that start before they end; equal times are dropped.
        if (msecsOf(segment.first) < msecsOf(segment.second))
            m_list.append(segment);
        if (i % 10 == 0) {
            // Every tenth row, pending non-input events run, and they may include another
            // setTimeLineList.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // A newer list arrived meanwhile and is already in place: stop here.
            if (generation != m_listGeneration)
                return;
        }
    }
}

TimeLineWidget::Scan TimeLineWidget::scanFor(int mode, bool *replaced)
{
    const int generation = m_listGeneration;
    // The current time as milliseconds into its day, compared with each row's start and end.
    const int t = GlobalClock::localToDateTime(m_currTime).time().msecsSinceStartOfDay();
    Scan scan;
    int bestGap = 0;
    *replaced = false;
    for (int i = 0; i < m_list.size(); ++i) {
        const int start = msecsOf(m_list.at(i).first);
        const int end = msecsOf(m_list.at(i).second);
        // The first row containing t ends the scan; rows after it are not looked at, not even as a
        // later-starting candidate.
        if (start <= t && t <= end) {
            scan.containing = i;
            break;
        }
        // Mode 0 looks only for a containing row; other modes also take, as candidate, the row
        // starting soonest after t among the rows before the break.
        if (mode != 0 && start > t && (scan.candidate < 0 || start - t < bestGap)) {
            scan.candidate = i;
            bestGap = start - t;
        }
        if (i % 10 == 0) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // The list was swapped while events ran, so the indices may no longer fit it and the
            // caller scans again.
            if (generation != m_listGeneration) {
                *replaced = true;
                break;
            }
        }
    }
    return scan;
}

void TimeLineWidget::choose(int index)
{
    m_currTime = onDay(m_list.at(index).first);
    m_curr_video_index = index;
}

bool TimeLineWidget::searchVideo(int mode)
{
    Scan scan;
    for (;;) {
        // Checked on each pass, since the replacing list may be empty.
        if (m_list.isEmpty()) {
            m_curr_video_index = 0;
            return false;
        }
        bool replaced = false;
        scan = scanFor(mode, &replaced);
        if (!replaced)
            break;
        UI_LOG("TimeLine") << "recording list replaced during a search, searching again";
    }
    const int n = m_list.size();
    switch (mode) {
    // Mode 0: the row containing the time, else the first row; true whenever the list has rows.
    case 0:
        choose(scan.containing >= 0 ? scan.containing : 0);
        return true;
    // Mode 1: the nearest later start, else the containing row, else the first row.
    case 1:
        choose(scan.candidate >= 0 ? scan.candidate
                                   : (scan.containing >= 0 ? scan.containing : 0));
        return true;
    default:
        break;
    }
    // Mode 2 (next): the time first snaps to the containing row's start, then the row after the
    // reference row is chosen; e.g. with 5 rows, containing row 3 chooses row 4.
    if (scan.containing >= 0)
        m_currTime = onDay(m_list.at(scan.containing).first);
    const int reference = scan.candidate >= 0
        ? scan.candidate
        : (scan.containing >= 0 ? scan.containing : m_curr_video_index);
    if (reference + 1 < n) {
        choose(reference + 1);
        return true;
    }
    // No row follows: the index stays on the reference, and false tells the caller nothing
    // follows.
    m_curr_video_index = reference;
    return false;
}

void TimeLineWidget::applyBound(int offset, int dragPos)
{
    const int h = half();
    // Keeps the cursor within the day: the offset may not exceed half the width (00:00 under the
    // cursor) nor fall below -m_dragMax (24:00 under it).
    if (dragPos > m_dragMax) {
        if (offset > h) {
            m_offset = h;
            m_dragPos = m_dragMax;
        } else {
            m_offset = offset;
            m_dragPos = dragPos;
        }
    } else if (dragPos < 0 || offset < -m_dragMax) {
        m_offset = -m_dragMax; // 24:00 under the cursor
        m_dragPos = 0;
    } else if (offset > h) {
        m_offset = h; // 00:00 under the cursor
        m_dragPos = m_dragMax;
    } else {
        m_offset = offset;
        m_dragPos = dragPos;
    }
}

void TimeLineWidget::showTimeAt(qint64 t, int msec)
{
    const QDateTime at = GlobalClock::localToDateTime(t);
    UI_LOG("TimeLine") << QStringLiteral("date:%1,time:%2")
                              .arg(at.date().toString(QStringLiteral("yyyy-MM-dd")),
                                   at.time().toString(QStringLiteral("hh:mm:ss")));
    const QTime time = at.time();
    // Seconds into the day; msec adds the fraction of a second used at 1.2 speed.
    double s = time.hour() * 3600 + time.minute() * 60 + time.second();
    if (msec > 0)
        s += msec / 1000.0;
    // E.g. scale 8640 wide, half 200, 12:00:00: offset 200 - 4320 = -4120, which puts noon at the
    // cursor.
    const int offset = int(half() - (s / kSecsPerDay) * m_scaleLength);
    applyBound(offset, m_dragPos);
    update();
}

int TimeLineWidget::secondsUnderCursor() const
{
    // Exact in integers, so that a whole second under the cursor never reads as the one before.
    const qint64 s = qint64(half() - m_offset) * kSecsPerDay / m_scaleLength;
    // E.g. with that scale, half - offset = 4320 gives 4320 * 86400 / 8640 = 43200, which is noon;
    // the result is clamped to 0..86400.
    return int(qBound<qint64>(0, s, kSecsPerDay));
}

QTime TimeLineWidget::timeUnderCursor() const
{
    // The cursor exactly at 24:00 gives second 86400, no time of day: the searches take the
    // day's last second instead.
    return QTime(0, 0).addSecs(qMin(secondsUnderCursor(), kSecsPerDay - 1));
}

void TimeLineWidget::selectTime(qint64 t)
{
    // Clears tick, pinch and drag state and stops any line play before searching from t.
    m_tickCount = 0;
    m_zoomedByPinch = 0;
    m_lastPinch = 0;
    m_pinchSteps = 0;
    m_dragSuppressed = false;
    m_curr_video_index = 0;
    stopLinePlay();
    m_currTime = t;
    const bool found = searchVideo(0);
    showTimeAt(m_currTime, 0);
    // Mode 0 fails only on an empty list, and then the third argument is true.
    if (found)
        emit sigActionVideoPlay(true, m_currTime, false);
    else
        emit sigActionVideoPlay(false, m_currTime, true);
}

void TimeLineWidget::startRefresh()
{
    m_advance = true;
    m_refreshTimer->start(kRefreshMs);
}

void TimeLineWidget::startLinePlay()
{
    // A second start while playing keeps the running recording's bounds.
    if (m_playing)
        return;
    m_refreshTimer->stop();
    m_tickCount = 0;
    m_recStart = m_recEnd = m_currTime;
    // With no valid row, the bounds stay at the current time and play does not start.
    if (m_curr_video_index < 0 || m_curr_video_index >= m_list.size()) {
        UI_LOG("TimeLine") << QStringLiteral("m_curr_video_index is too big:%1")
                                  .arg(m_curr_video_index);
        return;
    }
    // Bounds of the chosen row on m_day: the range changeCurrTimeLineShow counts through.
    m_recStart = onDay(m_list.at(m_curr_video_index).first);
    m_recEnd = onDay(m_list.at(m_curr_video_index).second);
    startRefresh();
    m_playing = true;
    m_paused = false;
}

void TimeLineWidget::slotRefreshTimeout()
{
    // Counts even while m_advance is false.
    ++m_tickCount;
    // Playback keeps the page from returning home by itself.
    if (m_tickCount % 2 == 1)
        GlobalStackedWidget::startIdleTimer(kIdleMs);
    if (m_advance)
        changeCurrTimeLineShow();
}

void TimeLineWidget::endOfRecording(bool fast)
{
    UI_LOG("TimeLine") << QStringLiteral("changeCurrTimeLineShow%1false")
                              .arg(fast ? QStringLiteral(": sigActionVideoPlay[x1.2] ")
                                        : QStringLiteral(": sigActionVideoPlay[x1.0] "));
    // Both false: play stopped at the recording's end, not for want of a recording; the scale then
    // rests on that end.
    emit sigActionVideoPlay(false, m_currTime, false);
    stopLinePlay();
    m_refreshTimer->stop();
    showTimeAt(m_recEnd, 0);
}

void TimeLineWidget::changeCurrTimeLineShow()
{
    const int c = m_tickCount;
    // Before the first tick only the current time is shown.
    if (c <= 0) {
        showTimeAt(m_currTime, 0);
        return;
    }
    // E.g. at normal speed a 60 s row ends at tick 60.
    if (m_recStart + c >= m_recEnd) {
        endOfRecording(false);
        return;
    }
    if (!m_speedUp) {
        showTimeAt(m_recStart + c, 0);
        return;
    }
    // At 1.2 times the shown time is S + 1.2 c: compared in fifths of a second.
    if (6 * qint64(c) >= 5 * (m_recEnd - m_recStart)) {
        // E.g. a 60 s row ends at tick 50, since 6 * 50 >= 5 * 60.
        endOfRecording(true);
        return;
    }
    // Each tick moves 1.2 s: tick 10 shows S + 10 s plus 2000 ms, so S + 12 s.
    showTimeAt(m_recStart + c, 200 * c);
}

void TimeLineWidget::setLinePlayState(bool play)
{
    if (play) {
        // On resume the ticks restart only for a recording in play; the line check then settles
        // the state.
        if (m_playing && !m_refreshTimer->isActive())
            startRefresh();
        if (m_playing)
            m_lineTimer->start(kLineCheckMs);
        m_paused = false;
        return;
    }
    // A pause stops the ticks and the advance; the paused and playing flags steer the next line
    // check.
    m_refreshTimer->stop();
    m_advance = false;
    if (m_playing)
        m_lineTimer->start(kLineCheckMs);
    m_paused = true;
}

void TimeLineWidget::stopLinePlay()
{
    if (m_playing) {
        m_tickCount = 0;
        // The current time moves to the recording's end, so a later search starts from there.
        m_currTime = m_recEnd;
        m_playing = false;
    }
    setLinePlayState(false);
}

void TimeLineWidget::stopTimeLine()
{
    m_checkNext = false;
    m_checkTimer->stop();
    m_refreshTimer->stop();
    m_lineTimer->stop();
    stopLinePlay();
}

void TimeLineWidget::slotLineCheckTimeout()
{
    // Used as a one-shot.
    m_lineTimer->stop();
    if (m_playing) {
        if (m_paused) {
            m_dragLabel = false;
        } else if (!m_refreshTimer->isActive()) {
            startRefresh();
            m_dragLabel = false;
        }
        m_checkNext = false;
        update();
        return;
    }
    // Not playing: if a row follows the current one, m_checkTimer later plays the next recording.
    if (m_curr_video_index + 1 < m_list.size()) {
        m_checkNext = true;
        m_checkTimer->start(kNextCheckMs);
    }
}

void TimeLineWidget::slotCheckTimeout()
{
    m_checkTimer->stop();
    m_lineTimer->stop();
    m_refreshTimer->stop();
    // m_checkNext, set by slotLineCheckTimeout, asks for the row after the current one; otherwise
    // the recording at or after the cursor is played.
    playAtCursor(m_checkNext);
    m_checkNext = false;
    m_playing = false;
}

void TimeLineWidget::playAtCursor(bool next)
{
    m_currTime = onDay(timeUnderCursor());
    const bool found = searchVideo(next ? 2 : 1);
    showTimeAt(m_currTime, 0);
    // When nothing is found, the third argument is true only for a cursor search, not a next
    // search.
    if (found)
        emit sigActionVideoPlay(true, m_currTime, false);
    else
        emit sigActionVideoPlay(false, m_currTime, !next);
}

bool TimeLineWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        dealTouchPoint(true);
        break;
    case QEvent::MouseButtonRelease:
        dealTouchPoint(false);
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchCancel:
        dealTouchPoint(true);
        // Touch events are handled here and not passed on to QWidget::event.
        handleTouch(static_cast<QTouchEvent *>(event));
        event->accept();
        return true;
    case QEvent::TouchEnd:
        dealTouchPoint(false);
        event->accept();
        return true;
    default:
        break;
    }
    return QWidget::event(event);
}

void TimeLineWidget::handleTouch(QTouchEvent *touch)
{
    const QList<QTouchEvent::TouchPoint> points = touch->touchPoints();
    // Two fingers pinch; three or more are ignored.
    if (points.size() == 2) {
        pinchStep(touch);
        return;
    }
    if (points.size() != 1)
        return;
    const QPointF pos = points.first().pos();
    m_trail.append(QPoint(roundHalfUp(pos.x()), roundHalfUp(pos.y())));
    // A drag step runs only once more than three points have gathered, and only while the label
    // shows.
    if (m_trail.size() > kTrailPerStep) {
        m_dragSuppressed = false;
        m_twoFingerCount = 0;
        // Moving the scale stops the play advance until a release sets it again.
        m_advance = false;
        if (m_dragLabel)
            dragTimeLine();
    }
}

void TimeLineWidget::dealTouchPoint(bool pressed)
{
    if (!pressed) {
        m_pressCount = 0;
        m_trail.clear();
        touchReleased();
        return;
    }
    // Set on release and during a pinch: presses are ignored until a one-finger touch gathers a
    // trail and clears the flag.
    if (m_dragSuppressed) {
        m_dragLabel = false;
        m_pressCount = 0;
        return;
    }
    ++m_pressCount;
    // E.g. the third press or move, or the fifth after a pinch zoom, cancels the pending seek and
    // the play advance.
    if (m_pressCount > (m_zoomedByPinch ? kPressesAfterPinch : kPressesBeforeDrag)) {
        m_zoomedByPinch = 0;
        m_checkTimer->stop();
        m_advance = false;
    }
    if (!m_dragLabel) {
        m_dragLabel = true;
        update();
    }
}

void TimeLineWidget::touchReleased()
{
    m_lastPinch = 0;
    m_pinchSteps = 0;
    m_dragLabel = false;
    // A release after a pinch zoom does not seek; any other release stops play, and the recording
    // at or after the cursor plays once m_checkTimer fires.
    if (!m_zoomedByPinch) {
        m_lineTimer->stop();
        m_refreshTimer->stop();
        m_checkTimer->start(kReleaseCheckMs);
    }
    m_dragSuppressed = true;
    m_advance = true;
    m_zoomedByPinch = 0;
    update();
}

void TimeLineWidget::dragTimeLine()
{
    if (m_trail.size() < 2)
        return;
    // dx runs from the trail's first point to its last: x 100, 104, 109, 115 moves the scale 15 px
    // right.
    const int dx = m_trail.last().x() - m_trail.first().x();
    applyBound(m_offset + dx, m_dragPos + dx);
    GlobalStackedWidget::startIdleTimer(kIdleMs);
    update();
    const QPoint last = m_trail.last();
    m_trail.clear();
    // The last point starts the next step's trail.
    m_trail.append(last);
}

void TimeLineWidget::pinchStep(const QTouchEvent *touch)
{
    m_dragSuppressed = true;
    // The first three two-finger events only suppress the drag.
    if (++m_twoFingerCount <= kPinchWarmUp)
        return;
    m_trail.clear();
    const QList<QTouchEvent::TouchPoint> points = touch->touchPoints();
    const int k = qAbs(int(points.first().pos().x()) - int(points.last().pos().x()));
    const bool spreading = k > m_lastPinch;
    const bool closing = k < m_lastPinch;
    // An unchanged finger distance counts for nothing.
    if (!spreading && !closing)
        return;
    m_lastPinch = k;
    if (m_pinchSteps + 1 <= kPinchSteps) {
        ++m_pinchSteps;
        return;
    }
    // The seventh counted step decides, by its own direction.
    m_pinchSteps = 0;
    m_lastPinch = 0;
    // A spread zooms in only when not zoomed, and a pinch closing zooms out only when zoomed; any
    // other direction just restarts the count.
    if ((spreading && !m_zoomed) || (closing && m_zoomed)) {
        m_zoomedByPinch = 1;
        setZoomIn(!m_zoomed);
        // setZoomIn put 00:00 at the left edge, so this moves the current or playing time back
        // under the cursor.
        changeCurrTimeLineShow();
        if (m_playing)
            m_lineTimer->start(kLineCheckMs);
    }
}

void TimeLineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintRecordings(painter);
    paintScale(painter);
    painter.setPen(QPen(kCursorColour, 2));
    // The cursor line at the widget's centre, below the labels.
    painter.drawLine(half(), kBlockTop, half(), height());
    if (m_dragLabel)
        paintDragLabel(painter);
}

void TimeLineWidget::paintRecordings(QPainter &painter)
{
    const int w = width();
    const int h = height();
    QPen pen(kBlockColour, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(kBlockColour);
    for (const Segment &segment : qAsConst(m_list)) {
        const double x1 = m_offset + double(m_scaleLength) * secsOf(segment.first) / kSecsPerDay;
        const double x2 = m_offset + double(m_scaleLength) * secsOf(segment.second) / kSecsPerDay;
        // Segments wholly left of the widget or past its slack are skipped.
        if (x2 < 0 || x1 >= w + kVisibleSlack)
            continue;
        painter.drawRect(QRectF(x1, kBlockTop, x2 - x1, h - kBlockTop));
    }
}

void TimeLineWidget::paintScale(QPainter &painter)
{
    const int w = width();
    const int h = height();
    // Unzoomed: a labelled tick every 600 s and a small one every 120 s; zoomed: every 60 s and
    // every 12 s.
    const int majorCount = m_zoomed ? 1440 : 144;
    const int majorStep = m_scaleLength / majorCount;
    const int minorCount = m_zoomed ? 7200 : 720;
    const int minorStep = m_scaleLength / minorCount;
    // Half a major step, so each label box is one step wide and centred on its tick.
    const int labelHalf = m_scaleLength / (m_zoomed ? 2880 : 288);
    const int secsPerMajor = kSecsPerDay / majorCount;

    QFont labelFont = font();
    labelFont.setPointSize(m_fontSize);
    painter.setFont(labelFont);
    painter.setBrush(Qt::NoBrush);

    // Cap majorCount + 1 includes the 24:00 tick.
    const QPair<int, int> majors = visibleTicks(m_offset, w, majorStep, majorCount + 1);
    for (int i = majors.first; i < majors.second; ++i) {
        const int x = m_offset + i * majorStep;
        painter.setPen(QPen(kTickColour, 1));
        painter.drawLine(x, kMajorTop, x, h - kTickBottomMargin);
        QString text;
        if (i == 0)
            text = QStringLiteral("00:00");
        else if (i == majorCount)
            text = QStringLiteral("24:00");
        else
            text = QTime(0, 0).addSecs(i * secsPerMajor).toString(QStringLiteral("hh:mm"));
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(x - labelHalf, 5), QPoint(x + labelHalf, 18)),
                         Qt::AlignCenter, text);
    }
    painter.setPen(QPen(kTickColour, 1));
    const QPair<int, int> minors = visibleTicks(m_offset, w, minorStep, minorCount);
    for (int i = minors.first; i < minors.second; ++i) {
        // Every fifth small tick falls on a labelled one and is not drawn again.
        if (i % 5 == 0)
            continue;
        const int x = m_offset + i * minorStep;
        painter.drawLine(x, kMinorTop, x, h - kTickBottomMargin);
    }
}

void TimeLineWidget::paintDragLabel(QPainter &painter)
{
    const int h = half();
    painter.setPen(QPen(kLabelColour, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(QPoint(h - 42, 0), QPoint(h + 41, 19)));
    // The cursor's second as hh:mm:ss; at the day's end it reads 24:00:00.
    const int s = secondsUnderCursor();
    QFont bold = font();
    bold.setPointSize(m_fontSize);
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QPoint(h - 40, 15), QStringLiteral("%1:%2:%3")
                                             .arg(s / 3600, 2, 10, QLatin1Char('0'))
                                             .arg(s % 3600 / 60, 2, 10, QLatin1Char('0'))
                                             .arg(s % 60, 2, 10, QLatin1Char('0')));
}
