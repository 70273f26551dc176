/*
 * Draws a Wi-Fi signal as a dot and three arcs lit up to fLevel, in one of three states: a set
 * level, a connecting sweep cycled by a 350 ms timer, or disconnected, which lights everything
 * under a red cross. setLevel and setDisconnect stop the sweep, and setConnecting restarts it from
 * level 0.
 */
#include "comm/WifiIcon.h"

#include "ctrl/LogTag.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

WifiIcon::WifiIcon(QWidget *parent)
    : QWidget(parent)
{
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("WifiIconTmr"));
    m_timer->setInterval(350);
    connect(m_timer, &QTimer::timeout, this, &WifiIcon::timeoutEvent);
}

bool WifiIcon::isConnecting() const
{
    return m_timer->isActive();
}

void WifiIcon::setLevel(int level)
{
    m_timer->stop();
    quint8 mapped = 0;
    // Levels 0 and 1 both light only the dot, 2 to 4 give 1 to 3, and higher levels cap at 3; a
    // negative level wraps in the cast and caps at 3 too.
    if (level != 0)
        mapped = std::min<quint8>(quint8(level - 1), 3);
    UI_LOG("ICON") << "setLevel" << int(mapped);
    if (mapped != fLevel) {
        UI_LOG("ICON") << "tlevel fLevel" << int(mapped) << int(fLevel);
        fLevel = mapped;
        update();
    }
    // A level also ends the disconnected state and its cross.
    if (bDisconnect) {
        bDisconnect = false;
        UI_LOG("ICON") << "bDisconnect" << "false";
        update();
    }
}

void WifiIcon::setConnecting()
{
    UI_LOG("ICON") << "setConnecting";
    bDisconnect = false;
    fLevel = 0;
    update();
    m_timer->start();
}

void WifiIcon::setDisconnect()
{
    if (bDisconnect)
        return;
    m_timer->stop();
    bDisconnect = true;
    fLevel = 3;
    update();
}

void WifiIcon::timeoutEvent()
{
    // Cycles 0, 1, 2, 3 and back, so a sweep takes four ticks or 1.4 seconds.
    fLevel = fLevel + 1 > 3 ? 0 : fLevel + 1;
    update();
}

QSize WifiIcon::minimumSizeHint() const
{
    if (height() == 0)
        return QSize(0, 0);
    return QSize(int(height() * 1.17), height());
}

void WifiIcon::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    const int m = std::min(w, h);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // Element 0 is the dot and elements 1 to 3 are the arcs from inner to outer; each is lit when
    // its number is at most fLevel.
    auto useColourOf = [&](int element) {
        const QColor &c = element <= fLevel ? m_litColor : m_unlitColor;
        painter.setPen(QPen(c, 1, Qt::SolidLine));
        painter.setBrush(QBrush(c, Qt::SolidPattern));
    };

    // The dot.
    useColourOf(0);
    const qreal r = m / 9.5;
    painter.drawEllipse(QRectF(0.5 * w - r, 0.88 * h - r, 2 * r, 2 * r));

    // Three arcs opening upwards around a point just below the dot's centre.
    painter.translate(0.5 * w, 0.9 * h);
    // At 42 pixels high the outer radii are 14, 24 and 35, and each band is t = 4 thick.
    const qreal outer[3] = {0.85 * h * 0.4, 0.85 * h * 0.7, 0.85 * h};
    const int t = int(h / 10.5);
    for (int i = 1; i <= 3; ++i) {
        useColourOf(i);
        const int R = int(outer[i - 1]);
        QPainterPath pie;
        pie.moveTo(0, 0);
        // A wedge from 45 to 135 degrees with the inner disc cut away leaves a band above the
        // centre.
        pie.arcTo(QRectF(-R, -R, 2 * R, 2 * R), 45, 90);
        pie.closeSubpath();
        QPainterPath hole;
        hole.addEllipse(QRectF(-R + t, -R + t, 2 * R - 2 * t, 2 * R - 2 * t));
        painter.drawPath(pie.subtracted(hole));
    }

    if (bDisconnect) {
        // Reset so the cross uses widget coordinates, spanning the centred square of side min(w,
        // h).
        painter.resetTransform();
        painter.setPen(QPen(Qt::red, 2));
        const int u = (w - m) / 2;
        const int v = (h - m) / 2;
        painter.drawLine(u, v, u + m, v + m);
        painter.drawLine(u, v + m, u + m, v);
    }

    UI_LOG("ICON") << "bDisconnect fLevel" << (bDisconnect ? "true" : "false") << int(fLevel);
}
