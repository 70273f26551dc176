#include "systest/TouchPainterTestForm.h"

#include "ctrl/LogTag.h"
#include "sys/CommHander.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QTouchEvent>

namespace {
// Only every seventh touch event is judged: a finger held still sends a stream of events, and
// judging each would count one slow touch as several failures.
constexpr int kJudgeEvery = 7;
constexpr int kMaxFailures = 5;
constexpr int kResultMs = 1000;
constexpr int kLastStep = 1;
int s_touchEventCount = 0;

bool isTouch(QEvent::Type type)
{
    return type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd;
}

// The text and pen of each outcome under the prompt.
QString resultText(int result, int failures)
{
    switch (result) {
    case TouchPainterTestForm::Success:
        return QStringLiteral("检测成功");
    case TouchPainterTestForm::WrongCount:
        return QStringLiteral("检测失败[次数:%1],触摸的数量不正确,超过5次退出测试").arg(failures);
    case TouchPainterTestForm::TargetMissed:
        return QStringLiteral("检测失败[次数:%1],触摸的位置不正确,超过5次退出测试").arg(failures);
    default:
        return QString();
    }
}

// Draws a text centred in a band of the given top, one tenth of the height high; returns the
// height of the text's bounding rectangle.
int drawCentred(QPainter &painter, int top, const QString &text, int w, int h)
{
    // Measured on the painter's own device, so that the rectangle holds the whole text.
    const QRect bound = painter.fontMetrics().boundingRect(QRect(0, top, w, h / 10), Qt::AlignCenter, text);
    painter.drawText(bound, text);
    return bound.height();
}
} // namespace

TouchPainterTestForm::TouchPainterTestForm(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_timer(new QTimer(this))
{
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setStyleSheet(QStringLiteral("background-color:white"));
    installEventFilter(this);
    connect(m_timer, &QTimer::timeout, this, &TouchPainterTestForm::timeUpdate);
    setTouchTargets(0);
}

int TouchPainterTestForm::touchEventCount()
{
    return s_touchEventCount;
}

QRect TouchPainterTestForm::target(int index) const
{
    return index >= 0 && index < 3 ? m_targets[index] : QRect();
}

void TouchPainterTestForm::startTest()
{
    m_touchResult = NoResult;
    m_stepIndex = 0;
    m_touchErr = 0;
    setTouchTargets(0);
    update();
}

void TouchPainterTestForm::setTouchTargets(int step)
{
    const CommHander *hander = CommHander::getInstance();
    const int cx = (hander->m_screenWidth - kTargetSide) / 2;
    const int cy = (hander->m_screenHeight - kTargetSide) / 2;
    if (step == 0) {
        for (QRect &t : m_targets)
            t = QRect(cx, cy, kTargetSide, kTargetSide);
        return;
    }
    // The test ends after its second step: later steps keep the second step's places.
    m_targets[0] = QRect(cx - 60, cy + 60, kTargetSide, kTargetSide);
    m_targets[1] = QRect(cx + 60, cy - 60, kTargetSide, kTargetSide);
    m_targets[2] = m_targets[1];
}

bool TouchPainterTestForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && isTouch(event->type()))
        judge(static_cast<const QTouchEvent *>(event));
    // The event goes on to the dialog in every case, so that unhandled touches still become
    // the mouse events of the corner exit.
    return QDialog::eventFilter(watched, event);
}

void TouchPainterTestForm::judge(const QTouchEvent *event)
{
    // The second after a result belongs to its text: nothing is judged or counted.
    if (m_timer->isActive())
        return;
    if (++s_touchEventCount < kJudgeEvery)
        return;
    s_touchEventCount = 0;

    const int expected = m_stepIndex == 0 ? 1 : 2;
    if (event->touchPoints().size() != expected) {
        m_touchResult = WrongCount;
        ++m_touchErr;
    } else if (allTargetsTouched(event, expected)) {
        m_touchResult = Success;
        m_touchErr = 0;
    } else {
        m_touchResult = TargetMissed;
        ++m_touchErr;
    }
    update();
    if (m_touchResult == Success || m_touchErr > kMaxFailures)
        m_timer->start(kResultMs);
}

bool TouchPainterTestForm::allTargetsTouched(const QTouchEvent *event, int expected) const
{
    for (int i = 0; i < expected; ++i) {
        // Both edges of a target count: a square of 100 accepts 101 positions each way.
        const QRect &t = m_targets[i];
        bool touched = false;
        for (const QTouchEvent::TouchPoint &point : event->touchPoints()) {
            const QPoint p = point.pos().toPoint();
            if (p.x() >= t.x() && p.x() <= t.x() + kTargetSide && p.y() >= t.y()
                && p.y() <= t.y() + kTargetSide) {
                touched = true;
                break;
            }
        }
        if (!touched)
            return false;
    }
    return true;
}

void TouchPainterTestForm::timeUpdate()
{
    m_timer->stop();
    logState("preview");
    if (m_touchResult == Success) {
        ++m_stepIndex;
        setTouchTargets(m_stepIndex);
        m_touchResult = NoResult;
        if (m_stepIndex <= kLastStep)
            update();
        else
            close();
    } else if (m_touchResult > Success && m_touchErr > kMaxFailures) {
        close();
    }
    logState("after");
}

void TouchPainterTestForm::logState(const char *when) const
{
    UI_LOG("SysTest") << QStringLiteral("%1 m_touchResult:%2,m_stepIndex:%3,m_touchErr:%4")
                             .arg(QLatin1String(when))
                             .arg(m_touchResult)
                             .arg(m_stepIndex)
                             .arg(m_touchErr);
}

void TouchPainterTestForm::mousePressEvent(QMouseEvent *)
{
}

void TouchPainterTestForm::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->localPos().toPoint();
    if (p.x() >= 20 && p.x() <= 50 && p.y() >= 20 && p.y() <= 50) {
        m_timer->stop();
        close();
    }
}

void TouchPainterTestForm::mouseMoveEvent(QMouseEvent *)
{
}

void TouchPainterTestForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen black(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(black);
    painter.drawLine(20, 20, 50, 50);
    painter.drawLine(50, 20, 20, 50);

    painter.setFont(CommHander::getInstance()->m_font);
    const int h = drawCentred(painter, 0, QStringLiteral("-请同时点击屏幕上出现的圆点-"), width(), height());
    if (m_touchResult != NoResult) {
        painter.setPen(QPen(m_touchResult == Success ? Qt::green : Qt::red, 3));
        drawCentred(painter, 2 * h, resultText(m_touchResult, m_touchErr), width(), height());
    }

    const QColor targetColour(195, 221, 254);
    painter.setPen(QPen(targetColour, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(targetColour);
    const int shown = m_stepIndex == 0 ? 1 : 2;
    for (int i = 0; i < shown; ++i)
        painter.drawEllipse(m_targets[i]);
}

void TouchPainterTestForm::hideEvent(QHideEvent *event)
{
    UI_LOG("SysTest") << "TouchPainterTestForm hideEvent";
    QDialog::hideEvent(event);
}
