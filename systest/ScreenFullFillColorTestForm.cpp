#include "systest/ScreenFullFillColorTestForm.h"

#include "sys/CommHander.h"

#include <QPainter>
#include <QTimer>

namespace {
// Steps after the start at which a pattern ends: eight colours, or three seconds of bars.
constexpr int kLastColourStep = 7;
constexpr int kLastBarStep = 2;
constexpr int kStepMs = 1000;

const ScreenFullFillColorTestForm::Colour kColours[ScreenFullFillColorTestForm::kColourCount] = {
    {QColor(255, 0, 0), "红色", "(#FF0000)", false},
    {QColor(0, 255, 0), "绿色", "(#00FF00)", true},
    {QColor(0, 0, 255), "蓝色", "(#0000FF)", false},
    {QColor(255, 255, 0), "黄色", "(#FFFF00)", true},
    {QColor(0, 255, 255), "青色", "(#00FFFF)", true},
    {QColor(255, 0, 255), "紫色", "(#FF00FF)", false},
    {QColor(255, 255, 255), "白色", "(#FFFFFF)", true},
    {QColor(0, 0, 0), "黑色", "(#000000)", false},
};
} // namespace

const ScreenFullFillColorTestForm::Colour &ScreenFullFillColorTestForm::colourAt(int index)
{
    // A step outside the list shows the first colour rather than reading past the table.
    if (index < 0 || index >= kColourCount)
        index = 0;
    return kColours[index];
}

ScreenFullFillColorTestForm::ScreenFullFillColorTestForm(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_timer(new QTimer(this))
{
    setAttribute(Qt::WA_StyledBackground);
    connect(m_timer, &QTimer::timeout, this, &ScreenFullFillColorTestForm::timeUpdate);
}

void ScreenFullFillColorTestForm::startTest(int mode)
{
    m_mode = mode;
    m_step = 0;
    m_timer->start(kStepMs);
    update();
}

void ScreenFullFillColorTestForm::timeUpdate()
{
    ++m_step;
    const int last = m_mode == FullColours ? kLastColourStep : kLastBarStep;
    if (m_step <= last) {
        update();
        return;
    }
    m_step = 0;
    m_timer->stop();
    close();
}

void ScreenFullFillColorTestForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_mode == Columns || m_mode == Rows)
        paintBars(painter);
    else
        paintFullColour(painter);
}

void ScreenFullFillColorTestForm::paintBars(QPainter &painter)
{
    // Every bar has the same whole size and they follow each other without a gap; the
    // remainder of the width or height stays unpainted at the far edge.
    const int w = width();
    const int h = height();
    const int barW = w / kColourCount;
    const int barH = h / kColourCount;
    for (int i = 0; i < kColourCount; ++i) {
        const QRect bar = m_mode == Columns ? QRect(i * barW, 0, barW, h) : QRect(0, i * barH, w, barH);
        painter.fillRect(bar, kColours[i].colour);
    }
}

void ScreenFullFillColorTestForm::paintFullColour(QPainter &painter)
{
    const Colour &c = colourAt(m_step);
    painter.fillRect(rect(), c.colour);

    const QFont font = CommHander::getInstance()->m_font;
    painter.setFont(font);
    painter.setPen(QPen(c.darkText ? Qt::black : Qt::white, 3, Qt::SolidLine));
    const QString text = QString::fromUtf8(c.name) + QString::fromUtf8(c.code);
    const QRect band(0, 0, width(), height() / 10);
    // Measured on the painter's own device: metrics taken apart from it can come out a little
    // narrower than what is drawn, and the text would then wrap out of its rectangle.
    const QRect bound = painter.fontMetrics().boundingRect(band, Qt::AlignCenter, text);
    painter.drawText(bound, text);
}
