/*
 * Turns a stream of pointer positions into vertical scrolling of one scroll bar. While pressed,
 * the bar's value is its value at the press plus the finger's upward travel, and each event adds a
 * pixels-per-millisecond sample to a five-slot window. On release, or when 100 ms pass without a
 * pressing event, the window is reduced to one speed and a 2 ms timer slides the bar on, slowing
 * by one each tick until it stops. lockTouch is emitted on each event once the finger is more than
 * 3 px from the press, and unlockTouch on each release or timeout.
 */
#include "comm/CommScrollHandler.h"

#include <QDateTime>
#include <QDebug>
#include <QScrollBar>
#include <QTimer>

#include <cmath>
#include <cstdlib>

// Debug output prefixed with a tag plus the source file and line of the log call.
#define CSAREA_LOG qDebug().noquote().nospace() << QStringLiteral("<Qt,CSArea>:%1,%2: ").arg(QLatin1String(__FILE__)).arg(__LINE__)

CommScrollHandler::CommScrollHandler()
    : m_samples(SampleCount, 0)
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    m_touchTimer = new QTimer(this);
    m_touchTimer->setObjectName(QStringLiteral("CSAreaTouchTmr"));
    m_touchTimer->setSingleShot(true);
    m_touchTimer->setInterval(TouchTimeoutMs);
    connect(m_touchTimer, &QTimer::timeout, this, &CommScrollHandler::touchTimeout);

    m_slideTimer = new QTimer(this);
    m_slideTimer->setObjectName(QStringLiteral("CSAreaSlideTmr"));
    m_slideTimer->setInterval(SlideIntervalMs);
    connect(m_slideTimer, &QTimer::timeout, this, &CommScrollHandler::slideEvent);
}

bool CommScrollHandler::isSliding() const
{
    return m_slideTimer->isActive();
}

void CommScrollHandler::pointerEvent(const QPoint &p, bool pressing)
{
    const qint64 now = m_clock();

    // Every press or move restarts the single-shot guard and a release stops it, so the guard
    // fires only after 100 ms without any event, which touchTimeout treats as a lost release.
    if (pressing)
        m_touchTimer->start();
    else
        m_touchTimer->stop();

    // A touch begins only with a pressing event; a release or move outside a touch just records
    // the point and time.
    if (!m_touching) {
        if (pressing) {
            m_touching = true;
            m_pressPoint = p;
            m_valueAtPress = m_scrollBar ? m_scrollBar->value() : 0;
            m_slideTimer->stop();
            // A new touch measures its own speed: samples of an earlier fling must not
            // make a later tap slide the content again.
            m_samples.fill(0);
        }
        m_lastPoint = p;
        m_lastTime = now;
        return;
    }

    // Finger travel since the press, upward positive: pressed at y 300 and now at 250 gives dy 50,
    // and the bar goes to its press value plus 50, so the content follows the finger.
    const int dy = m_pressPoint.y() - p.y();
    if (m_scrollBar)
        m_scrollBar->setValue(m_valueAtPress + dy);

    // Two events in the same millisecond would divide by zero, so they add no sample; the integer
    // division truncates, so 12 px in 4 ms gives 3 and 5 px in 4 ms gives 1.
    if (now != m_lastTime) {
        m_samples.removeFirst();
        m_samples.append(int((m_lastPoint.y() - p.y()) / (now - m_lastTime)));
    }

    // Emitted again on every event beyond 3 px in either axis, not once, so the receiver must
    // tolerate repeats.
    if (std::abs(dy) > LockDistance || std::abs(m_pressPoint.x() - p.x()) > LockDistance)
        emit lockTouch();

    if (!pressing) {
        m_touching = false;
        release();
    }

    m_lastPoint = p;
    m_lastTime = now;
}

void CommScrollHandler::dropTouch()
{
    // The guard stops first so no timeout release can start a slide for a dropped touch.
    m_touchTimer->stop();
    if (!m_touching)
        return;
    m_touching = false;
    if (m_scrollBar)
        m_scrollBar->setValue(m_valueAtPress);
}

QPoint CommScrollHandler::toPixel(const QPointF &pos)
{
    return QPoint(int(std::lround(pos.x())), int(std::lround(pos.y())));
}

int CommScrollHandler::speedFromSamples(const QVector<int> &samples)
{
    // Zero samples are dropped: {0, 4, 6, 0, 2} keeps 4, 6 and 2, with mean 4 and deviation about
    // 1.63, giving int(5.63) = 5; all zeros give 0.
    QVector<double> values;
    for (int s : samples) {
        if (s != 0)
            values.append(s);
    }
    if (values.isEmpty())
        return 0;

    const double n = values.size();
    double mean = 0;
    for (double v : values)
        mean += v;
    mean /= n;

    double variance = 0;
    for (double v : values)
        variance += (v - mean) * (v - mean);
    const double deviation = std::sqrt(variance / n);

    if (mean > 0)
        return int(mean + deviation);
    if (mean < 0)
        return int(mean - deviation);
    return 0;
}

void CommScrollHandler::release()
{
    m_touching = false;
    m_speed = speedFromSamples(m_samples);
    // The slide starts even at speed zero; its first tick then finds speed 0 and stops the timer.
    m_slideTimer->start(SlideIntervalMs);
    emit unlockTouch();
}

void CommScrollHandler::touchTimeout()
{
    CSAREA_LOG << "touch end timeout --- Resume release";
    release();
}

void CommScrollHandler::slideEvent()
{
    if (m_speed == 0) {
        m_slideTimer->stop();
        return;
    }
    // Speed 5 with deceleration 1 moves the bar 8, 6, 4 and 2 px on successive ticks (twice the
    // reduced speed), then 0, and the next tick stops the timer: 20 px in all.
    if (std::abs(m_speed) <= m_deceleration)
        m_speed = 0;
    else
        m_speed += m_speed > 0 ? -m_deceleration : m_deceleration;

    if (m_scrollBar)
        m_scrollBar->setValue(m_scrollBar->value() + 2 * m_speed);
}
