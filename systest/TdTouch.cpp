/*
 * Runs the line-drawing touch check as a dialog. Touch events add each point to a drawn dot path
 * and to per-column and per-row counters. The check button turns each axis's counters into a
 * threshold and paints the thin columns and rows red. Clear resets dots, marks and counters
 * together. Cell sizes are set in the constructor and again on every resize, and addTouchPoint and
 * markThin both read them, so counts and red bands follow the current size.
 */
#include "systest/TdTouch.h"

#include "ctrl/LogTag.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QTouchEvent>
#include <QtMath>

#include <cstdio>

namespace {
const char *const kFirstLine = "在屏幕灰色对角线上均匀画线";
const char *const kSecondLine = "留意点的连续性";
const char *const kSeparator = "-------------------------------";
constexpr int kPointDiameter = 10;

QPushButton *makeButton(QWidget *parent, const char *name, const char *text)
{
    auto *button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QLatin1String(name));
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    button->setStyleSheet(QStringLiteral(
        "QPushButton{font:30px;border-radius:10px;padding:15px 20px;background-color:#2FC8F2}"));
    return button;
}

QLabel *makeLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QStringLiteral("QLabel{font:30px;padding:10px 10px;color:#00aa00}"));
    label->setAlignment(Qt::AlignCenter);
    // Only ever our own texts, never markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

// The counters start as 26 and 14 zeros before buildForm sizes the dialog to 1024 by 600.
TdTouch::TdTouch(QWidget *parent)
    : QDialog(parent)
    , m_columnCounts(kColumns, 0)
    , m_rowCounts(kRows, 0)
{
    buildForm();
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Integer division: at 1024 by 600 a cell is 39 by 42 pixels. The grey grid lines are only
    // built by resizeEvent.
    m_cellWidth = width() / kColumns;
    m_cellHeight = height() / kRows;
}

void TdTouch::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TdTouch"));
    resize(1024, 600);
    setWindowTitle(QStringLiteral("Dialog"));
    setStyleSheet(QString());

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));

    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *lines = new QVBoxLayout;
    lines->setObjectName(QStringLiteral("verticalLayout"));
    m_label = makeLabel(this, "label");
    m_label2 = makeLabel(this, "label_2");
    lines->addWidget(m_label);
    lines->addWidget(m_label2);
    top->addLayout(lines);
    top->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(top);

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto *buttons = new QVBoxLayout;
    buttons->setObjectName(QStringLiteral("verticalLayout_2"));
    buttons->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttons->addWidget(makeButton(this, "btnClear", "清除"));
    buttons->addWidget(makeButton(this, "btnCheck", "检测"));
    buttons->addWidget(makeButton(this, "btnReturn", "返回"));
    buttons->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    bottom->addLayout(buttons);
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(bottom);

    setFirstInstructions();
    // Wires on_btnClear_released and the other slots by the buttons' object names, so those names
    // must not change.
    QMetaObject::connectSlotsByName(this);
}

void TdTouch::setFirstInstructions()
{
    m_label->setText(QString::fromUtf8(kFirstLine));
    m_label2->setText(QString::fromUtf8(kSecondLine));
}

bool TdTouch::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd) {
        // Every point of every event counts again, also one resting without moving.
        for (const QTouchEvent::TouchPoint &point : static_cast<QTouchEvent *>(event)->touchPoints())
            addTouchPoint(point.pos().toPoint());
        update();
    }
    return QDialog::event(event);
}

void TdTouch::addTouchPoint(const QPoint &point)
{
    m_pointPath.addEllipse(QRectF(point.x() - kPointDiameter / 2, point.y() - kPointDiameter / 2,
                                  kPointDiameter, kPointDiameter));
    if (m_cellWidth <= 0 || m_cellHeight <= 0)
        return; // a dialog narrower than the grid has no cells to count in
    // Cut towards zero, so a point less than a cell left of or above the dialog still lands in
    // cell 0; points further out are drawn but not counted.
    const int column = int(point.x() / m_cellWidth);
    const int row = int(point.y() / m_cellHeight);
    if (column >= 0 && column < kColumns)
        ++m_columnCounts[column];
    if (row >= 0 && row < kRows)
        ++m_rowCounts[row];
}

// Every cell equal to the highest or to the lowest count is left out, not just one of each.
// Example: counts 0,5,5,6,10 keep 5,5,6, giving mean 5.33, population deviation 0.47 and threshold
// int(4.86) = 4.
int TdTouch::calcDiff(const QVector<int> &counts)
{
    UI_LOG("SysTest") << "vector:" << counts;
    int hi = 0;
    int lo = 0;
    for (int c : counts) {
        hi = qMax(hi, c);
        lo = qMin(lo, c);
    }
    QVector<int> kept;
    for (int c : counts) {
        if (c != hi && c != lo)
            kept.append(c);
    }
    // Nothing is kept when every count is either the highest or zero, for example before any
    // touch.
    if (kept.isEmpty()) {
        UI_LOG("SysTest") << "avg[0] sd[0]";
        return 0;
    }
    double sum = 0;
    for (int c : kept)
        sum += c;
    const double mean = sum / kept.size();
    double squares = 0;
    for (int c : kept)
        squares += (c - mean) * (c - mean);
    const double deviation = qSqrt(squares / kept.size());
    UI_LOG("SysTest") << QStringLiteral("avg[%1] sd[%2]").arg(mean).arg(deviation);
    // Truncation toward zero lowers a positive threshold. A result of zero or below marks nothing,
    // since no count is below it.
    return int(mean - deviation);
}

int TdTouch::markThin(const QVector<int> &counts, const char *prefix, bool columns)
{
    const int t = calcDiff(counts);
    UI_LOG("SysTest") << "diff:" << t;
    // Writes each count minus the threshold on one stdout line after the prefix, and flushes at
    // once so the line appears even when stdout is buffered.
    QByteArray line(prefix);
    for (int c : counts)
        line += QByteArray::number(c - t) + ' ';
    line += '\n';
    std::fputs(line.constData(), stdout);
    std::fflush(stdout);
    for (int i = 0; i < counts.size(); ++i) {
        // Cells at or above the threshold stay unmarked. A marked column becomes a full-height
        // band and a marked row a full-width band, at the current cell size.
        if (counts[i] >= t)
            continue;
        if (columns)
            m_redColumnPath.addRect(i * m_cellWidth, 0, m_cellWidth, height());
        else
            m_redRowPath.addRect(0, i * m_cellHeight, width(), m_cellHeight);
    }
    return t;
}

void TdTouch::on_btnCheck_released()
{
    // The red bands are rebuilt on each check while the counters keep growing, so a second check
    // judges all points drawn since the last clear.
    m_redColumnPath = QPainterPath();
    m_redRowPath = QPainterPath();
    UI_LOG("SysTest") << kSeparator;
    markThin(m_columnCounts, "aHch=", true);
    UI_LOG("SysTest") << kSeparator;
    markThin(m_rowCounts, "aVch=", false);
    UI_LOG("SysTest") << kSeparator;
    m_label->setText(QStringLiteral("红色区域可能出现问题"));
    m_label2->setText(QStringLiteral("在红色区域均匀画线，确认是否有异常"));
    update();
}

void TdTouch::on_btnClear_released()
{
    m_pointPath = QPainterPath();
    m_redColumnPath = QPainterPath();
    m_redRowPath = QPainterPath();
    // fill keeps the sizes of 26 and 14 that addTouchPoint indexes into.
    m_columnCounts.fill(0);
    m_rowCounts.fill(0);
    setFirstInstructions();
    update();
}

void TdTouch::on_btnReturn_released()
{
    done(0);
}

void TdTouch::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_cellWidth = w / kColumns;
    m_cellHeight = h / kRows;
    // One-pixel rectangles at each inner cell boundary, 25 vertical and 13 horizontal; the outer
    // edges get none.
    m_gridPath = QPainterPath();
    for (int i = 1; i < kColumns; ++i)
        m_gridPath.addRect(i * m_cellWidth, 0, 1, h);
    for (int i = 1; i < kRows; ++i)
        m_gridPath.addRect(0, i * m_cellHeight, w, 1);
}

void TdTouch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Painted back to front: red bands first, then the grey grid and diagonals over them, then the
    // dots on top so that new strokes over a red area stay visible.
    const QColor red(255, 100, 100);
    painter.setPen(red);
    painter.setBrush(red);
    painter.drawPath(m_redColumnPath);
    painter.drawPath(m_redRowPath);

    painter.setPen(Qt::gray);
    painter.setBrush(Qt::gray);
    painter.drawPath(m_gridPath);
    painter.drawLine(0, 0, width(), height());
    painter.drawLine(0, height(), width(), 0);

    painter.setPen(Qt::green);
    painter.setBrush(Qt::blue);
    painter.drawPath(m_pointPath);
}
