/*
 * Stacks the rows of a settings list. addItem and addStretchItem adopt a row and run
 * layoutAfterAdd, which on a hidden list places only the rows and leaves separators to the full
 * updateLayout run by showEvent. updateLayout recycles the QFrame separators of the previous pass
 * in order, makes new ones only for extra rows and deletes the surplus. clearItems parks rows and
 * separators at kClearedPos; the separators it parks are deleted by the next pass of either kind.
 */
#include "comm/CommListWidget.h"

#include "sys/CommHander.h"

#include <QColor>
#include <QFrame>
#include <QPainter>
#include <QPalette>

#include <algorithm>

CommListWidget::CommListWidget(QWidget *parent)
    : CommWidget(nullptr)
{
    if (parent)
        setParent(parent);
    const CommHander *hander = CommHander::getInstance();
    m_rowWidth = hander->m_screenWidth;
    // A 480 high screen gives rows 50 pixels high (480 / 9.5 = 50.5, truncated).
    m_rowHeight = static_cast<int>(hander->m_screenHeight / 9.5);
}

void CommListWidget::addItem(CommWidget *item)
{
    if (item->parentWidget() != this)
        item->setParent(this);
    m_items.append(item);
    layoutAfterAdd();
}

void CommListWidget::addStretchItem(CommWidget *item)
{
    if (!item)
        return;
    if (item->parentWidget() != this)
        item->setParent(this);
    m_items.append(item);
    // The flag makes whichever item is last at layout time stretch, so a plain row added after
    // this one is the one that stretches.
    m_stretch = true;
    layoutAfterAdd();
}

void CommListWidget::clearItems()
{
    for (CommWidget *item : qAsConst(m_items))
        item->move(kClearedPos, kClearedPos);
    for (QObject *line : qAsConst(m_lines))
        static_cast<QWidget *>(line)->move(kClearedPos, kClearedPos);
    // The parked separators leave m_lines, so the next updateLayout deletes them instead of
    // reusing them.
    m_clearedLines += m_lines;
    m_lines.clear();
    m_items.clear();
    m_stretch = false;
}

void CommListWidget::layoutAfterAdd()
{
    if (isVisible()) {
        updateLayout();
        return;
    }
    // The rows as the full pass places them; the separators of the last pass stay where they
    // are, out of sight, until the show's pass uses them again.
    deleteClearedLines();
    int y = 0;
    // The y advance includes kSeparatorHeight, so rows land exactly where updateLayout would put
    // them, with gaps left for separators still to come.
    for (int i = 0; i < m_items.size(); ++i) {
        CommWidget *item = m_items.at(i);
        // isHidden is true only after an explicit hide, so such rows are skipped without leaving a
        // gap.
        if (item->isHidden())
            continue;
        y = m_stretch && i == m_items.size() - 1 ? placeStretchRow(item, y) : placeRow(item, y);
    }
    setMinimumHeight(y);
}

void CommListWidget::updateLayout()
{
    // The separators of the last layout are used again, in order (the list is laid out on
    // every show; making and showing new lines each time cost more than the rows).
    deleteClearedLines();
    const QVector<QObject *> previous = m_lines;
    m_lines.clear();

    QPalette separatorPalette = palette();
    separatorPalette.setColor(QPalette::WindowText, QColor(kSeparatorColor));
    int y = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        CommWidget *item = m_items.at(i);
        if (item->isHidden())
            continue;
        if (m_stretch && i == m_items.size() - 1) {
            y = placeStretchRow(item, y);
            continue;
        }
        // Reuse is by position: the nth separated row gets the nth separator of the last pass.
        auto *line = m_lines.size() < previous.size() ? static_cast<QFrame *>(previous.at(m_lines.size()))
                                                      : new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setPalette(separatorPalette);
        // raise keeps the line above the rows that share the list.
        line->raise();
        m_lines.append(line);
        y = placeRow(item, y);
        line->setFixedSize(m_rowWidth, kSeparatorHeight);
        line->move(0, y - kSeparatorHeight);
        line->show();
    }
    // Separators beyond this pass's count, left from rows since hidden, are deleted.
    for (int i = m_lines.size(); i < previous.size(); ++i)
        delete previous.at(i);
    // The minimum height is the bottom of the last visible row.
    setMinimumHeight(y);
}

int CommListWidget::placeRow(CommWidget *item, int y)
{
    item->setFixedSize(m_rowWidth, m_rowHeight);
    item->move(0, y);
    return y + m_rowHeight + kSeparatorHeight;
}

int CommListWidget::placeStretchRow(CommWidget *item, int y)
{
    const int needed = std::max(item->minimumSize().height(), item->minimumSizeHint().height());
    // The stretch row fills from y to the list's current bottom but never less than it needs: a
    // 400 high list with y 212 gives 188.
    const int h = std::max(height() - y, needed);
    item->setGeometry(0, y, m_rowWidth, h);
    return y + h;
}

void CommListWidget::deleteClearedLines()
{
    qDeleteAll(m_clearedLines);
    m_clearedLines.clear();
}

void CommListWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void CommListWidget::showEvent(QShowEvent *event)
{
    // Laid out before the base show handling, so rows and separators are in place when shown.
    updateLayout();
    CommWidget::showEvent(event);
}
