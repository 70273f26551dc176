/*
 * Shows a dim veil with a centred spinner frame that advances every 200 ms until a tick count runs
 * out. startLoading sets the mode and count and starts the timer. Each timeout reaches countDown,
 * which advances the frame until the count is spent, then hides the spinner, stops the timer and
 * emits sigLoadingTimeout. Frames are read once per spinner, the first time it is drawn or
 * measured.
 */
#include "comm/CommLoading.h"

#include "comm/SharedPictures.h"

#include "sys/GlobalStackedWidget.h"

#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {
constexpr int kLoadingCountUp = 1;
constexpr int kLoadingVeilAlpha = 150;
} // namespace

CommLoading::CommLoading(QWidget *parent)
    : CommWidget(parent)
{
    m_frame = 0;
    m_ticks = 0;
    m_closeTimer = new QTimer(this);
    m_closeTimer->setObjectName(QStringLiteral("CommLoading_m_closeTimer"));
    connect(m_closeTimer, &QTimer::timeout, this, &CommLoading::countDown);
    m_mode = 0;
    m_total = 0;
    // nextFrame increments before use, so the first frame shown is index 1.
    nextFrame();
}

void CommLoading::startLoading(int msec, int mode)
{
    m_mode = mode;
    if (msec <= 0) {
        m_closeTimer->stop();
        hide();
        return;
    }
    show();
    if (m_mode == kLoadingCountUp) {
        m_ticks = 0;
        // Both modes end after msec / 200 + 1 timeouts: 1000 ms gives 6, so the veil stays 1200
        // ms, and 150 ms gives 1.
        m_total = msec / kTickMs + 1;
    } else {
        m_ticks = msec / kTickMs + 1;
    }
    m_closeTimer->start(kTickMs);
}

void CommLoading::countDown()
{
    if (m_mode == kLoadingCountUp) {
        if (++m_ticks < m_total) {
            nextFrame();
            return;
        }
    } else if (--m_ticks > 0) {
        nextFrame();
        return;
    }
    // The timer is stopped before the signal, so a handler that calls startLoading again keeps its
    // new run.
    hide();
    m_closeTimer->stop();
    emit sigLoadingTimeout();
    nextFrame();
}

void CommLoading::nextFrame()
{
    GlobalStackedWidget::startIdleTimer(kIdleMs);
    m_frame = (m_frame + 1) % kFrameCount;
    update();
}

const QImage &CommLoading::currentFrame() const
{
    // Every page's spinner shows the same frames: they are read and scaled once.
    if (m_frames.isEmpty()) {
        for (int i = 0; i < kFrameCount; ++i) {
            const QString name = QStringLiteral("/device/") + QStringLiteral("loading_%1.png").arg(i);
            m_frames.append(SharedPictures::scaledImage(QString::fromLocal8Bit(getPicPath(name)),
                                                        QSize(kFrameSide, kFrameSide),
                                                        Qt::IgnoreAspectRatio));
        }
    }
    return m_frames.at(m_frame);
}

QRect CommLoading::frameRect() const
{
    const QImage &frame = currentFrame();
    // Halves are taken away from zero.
    const int x = static_cast<int>(std::lround((width() - frame.width()) / 2.0));
    const int y = static_cast<int>(std::lround((height() - frame.height()) / 2.0));
    return QRect(x, y, frame.width(), frame.height());
}

void CommLoading::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, kLoadingVeilAlpha));
    const QImage &frame = currentFrame();
    if (!frame.isNull())
        p.drawImage(frameRect().topLeft(), frame);
}
