/*
 * Builds a confirmation box's content as a grid: for each Column, a caption label in grid row 0
 * and a drum in grid row 1 of the same grid column. Each drum gets that Column's range and start
 * value. Labels and drums are appended in column order, so drumValue(i) reads the drum made from
 * the i-th Column passed in.
 */
#include "settings/DrumSetBox.h"

#include "comm/RollingWidget.h"
#include "sys/CommHander.h"

#include <QGridLayout>
#include <QLabel>

namespace {
constexpr int kDrumItems = 6;
}

DrumSetBox::DrumSetBox(const QList<Column> &columns, bool framed, QWidget *owner)
    : CommCenterMessageBox(owner)
{
    const CommHander *hander = CommHander::getInstance();
    auto *grid = new QGridLayout;
    if (framed) {
        grid->setSpacing(20);
        grid->setContentsMargins(20, 20, 20, 20);
    }
    for (int i = 0; i < columns.size(); ++i) {
        const Column &c = columns.at(i);
        auto *label = new QLabel(c.caption);
        label->setAlignment(Qt::AlignCenter);
        if (framed)
            label->setStyleSheet(QStringLiteral(
                "color:black;border:0px;border-bottom:1px solid #B0B0B0;padding:15px 5px;"));

        // The kit's orientation argument 1: the values stand one above the other.
        auto *drum = new RollingWidget(Qt::Horizontal);
        // Integer division: a 1024 × 600 screen gives drums at least 146 × 300.
        drum->setMinimumSize(hander->m_screenWidth / 7, hander->m_screenHeight / 2);
        drum->m_showCount = kDrumItems;
        drum->setAttribute(Qt::WA_AcceptTouchEvents);
        drum->setRange(c.min, c.max);
        drum->setCurrentValue(c.value);

        grid->addWidget(label, 0, i);
        grid->addWidget(drum, 1, i);
        m_labels.append(label);
        m_drums.append(drum);
    }
    auto *content = new QWidget;
    content->setLayout(grid);
    setContentWidget(content);
}

int DrumSetBox::drumValue(int column) const
{
    return m_drums.at(column)->currentValue();
}
