/*
 * Drives a slider value from the finger's horizontal position, read through an event filter on
 * both the slider and its parent instead of QSlider's own mouse handling. Presses and moves set
 * the value from x and restart a 100 ms guard. A press ends by release, by touch end, by leaving
 * the slider's vertical band or by the guard expiring, and each of these leads to endRelease,
 * which reports the value through endValueChanged. cancelPress marks the sequence so its later
 * moves and releases are ignored, until beginSequence clears the mark on the next press.
 */
#include "comm/CommSlider.h"

#include "ctrl/LogTag.h"
#include "sys/GlobalStackedWidget.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QTouchEvent>

#include <cmath>

namespace {
// Nearest integer point, halves away from zero.
QPoint roundedPoint(const QPointF &p)
{
    // For example (2.5, -2.5) becomes (3, -3).
    return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}
} // namespace

CommSlider::CommSlider(QWidget *parent)
    : QSlider(parent)
    , m_suffix(QStringLiteral("%"))
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    setRange(0, 100);

    // The filter on itself sees events sent to the slider, and the one on the parent sees events
    // reaching the parent, including mouse events the slider ignores; positions arriving there are
    // in parent coordinates.
    installEventFilter(this);
    if (parent)
        parent->installEventFilter(this);

    m_touchTimer = new QTimer(this);
    m_touchTimer->setObjectName(QStringLiteral("CSliderTouchTmr"));
    m_touchTimer->setInterval(kTouchGuardMs);
    m_touchTimer->setSingleShot(true);
    // A press left for 100 ms without any release or touch end is closed by reporting the current
    // value.
    connect(m_touchTimer, &QTimer::timeout, this, [this] {
        UI_LOG("CSlider") << "touch end timeout --- Resume release";
        endRelease();
    });
}

QLabel *CommSlider::getValueLabel()
{
    // Until the first value update or show, the label reads the maximum, for example 100%.
    if (!m_valueLabel)
        m_valueLabel = new QLabel(QString::number(maximum()) + m_suffix, this);
    return m_valueLabel;
}

void CommSlider::setValue(int value)
{
    QAbstractSlider::setValue(value);
    updateLabel();
}

void CommSlider::updateLabel()
{
    if (m_valueLabel)
        m_valueLabel->setText(QString::number(value()) + m_suffix);
}

void CommSlider::firstPress() {}

void CommSlider::endRelease()
{
    emit endValueChanged(value());
}

void CommSlider::cancelPress()
{
    m_touchTimer->stop();
    m_cancelled = true;
    // The mark is set in every case, so the coming far release is ignored; only a slider that is
    // still pressed goes back to its press value.
    if (!m_pressed)
        return;
    m_pressed = false;
    setValue(m_valueAtPress);
}

void CommSlider::beginSequence(QObject *watched)
{
    m_cancelled = false;
    // Only a press on the slider itself records the value to restore; a press elsewhere on the
    // parent keeps the earlier one.
    if (watched == this)
        m_valueAtPress = value();
}

int CommSlider::valueAt(int x) const
{
    // A slider without width keeps its value instead of dividing by zero.
    if (width() <= 0)
        return value();
    // Width 200 and range 0 to 100: x 50 gives 25, x -10 gives -5, bounded to 0, and x 250 gives
    // 125, bounded to 100.
    const double ratio = double(x) / width();
    const int v = int(minimum() + ratio * (maximum() - minimum()));
    return qBound(minimum(), v, maximum());
}

void CommSlider::setValueFromX(int x)
{
    setValue(valueAt(x));
}

void CommSlider::handlePosition(QObject *watched, const QPoint &p, bool pressing)
{
    if (pressing)
        m_touchTimer->start();
    else
        m_touchTimer->stop();

    // Positions on the slider itself always set the value; only a change of pressed state
    // schedules firstPress or endRelease, so repeated moves schedule nothing.
    if (watched == this) {
        setValueFromX(p.x());
        if (m_pressed == pressing)
            return;
        m_pressed = pressing;
        if (pressing)
            QTimer::singleShot(kReleaseDelayMs, this, &CommSlider::firstPress);
        else
            QTimer::singleShot(kReleaseDelayMs, this, &CommSlider::endRelease);
        return;
    }

    // Parent positions count only while the slider is pressed; any other watched object is
    // ignored.
    if (watched != parent() || !m_pressed)
        return;
    const QRect g = geometry();
    // geometry is in parent coordinates like p, so this tests whether the finger left the slider's
    // row vertically; leaving ends the press without changing the value.
    if (p.y() < g.top() || p.y() > g.bottom()) {
        m_pressed = false;
        if (pressing)
            QTimer::singleShot(kReleaseDelayMs, this, &CommSlider::endRelease);
        return;
    }
    // Inside the band, x is shifted into slider coordinates before it sets the value.
    setValueFromX(p.x() - g.x());
    if (!pressing) {
        m_pressed = false;
        QTimer::singleShot(kReleaseDelayMs, this, &CommSlider::endRelease);
    }
}

bool CommSlider::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        beginSequence(watched);
        handlePosition(watched, roundedPoint(static_cast<QMouseEvent *>(event)->localPos()), true);
        // Mouse events are never consumed here, so they still reach their target, whose handlers
        // below ignore them.
        return false;
    case QEvent::MouseMove:
        if (!m_cancelled)
            handlePosition(watched, roundedPoint(static_cast<QMouseEvent *>(event)->localPos()), true);
        return false;
    case QEvent::MouseButtonRelease:
        if (m_cancelled)
            return false;
        handlePosition(watched, roundedPoint(static_cast<QMouseEvent *>(event)->localPos()), false);
        QTimer::singleShot(kReleaseDelayMs, this, &CommSlider::endRelease);
        return false;
    case QEvent::TouchBegin:
        beginSequence(watched);
        Q_FALLTHROUGH();
    case QEvent::TouchUpdate:
    case QEvent::TouchCancel: {
        // Touch events are consumed, each restarting the idle timer; the first touch point drives
        // the value as a pressing position.
        GlobalStackedWidget::startIdleTimer(GlobalStackedWidget::kIdleMs);
        const auto *te = static_cast<QTouchEvent *>(event);
        if (!te->touchPoints().isEmpty())
            handlePosition(watched, roundedPoint(te->touchPoints().first().pos()), true);
        event->accept();
        return true;
    }
    case QEvent::TouchEnd:
        GlobalStackedWidget::startIdleTimer(GlobalStackedWidget::kIdleMs);
        // TouchEnd sets no position: the value stays where the last update left it.
        m_touchTimer->stop();
        if (m_pressed) {
            m_pressed = false;
            QTimer::singleShot(kReleaseDelayMs, this, &CommSlider::endRelease);
        }
        event->accept();
        return true;
    default:
        return QSlider::eventFilter(watched, event);
    }
}

void CommSlider::mousePressEvent(QMouseEvent *ev)
{
    // Ignored so QSlider's own handle and page-step handling never runs and the event goes on to
    // the parent, where the filter reads it.
    ev->ignore();
}

void CommSlider::mouseReleaseEvent(QMouseEvent *ev)
{
    ev->ignore();
}

void CommSlider::mouseMoveEvent(QMouseEvent *ev)
{
    ev->ignore();
}

void CommSlider::showEvent(QShowEvent *ev)
{
    QSlider::showEvent(ev);
    // A label created after the value was set shows the current value here instead of the maximum.
    updateLabel();
}
