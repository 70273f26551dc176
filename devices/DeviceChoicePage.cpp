#include "devices/DeviceChoicePage.h"

#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "comm/PictureCheckButton.h"

#include <QEvent>
#include <QPushButton>

DeviceChoicePage::DeviceChoicePage(int count, QWidget *parent)
    : CommRequestPage(parent)
{
    initTopBar();
    auto *list = new CommListWidget;
    // The list takes its place while empty and its rows are made in it: moving finished rows
    // would resolve their style sheets again.
    setContentWidget(list);
    const QString off = QString::fromLocal8Bit(getPicPath(QStringLiteral("/device/no_select_icon.png")));
    const QString on = QString::fromLocal8Bit(getPicPath(QStringLiteral("/device/select_icon.jpg")));
    const int side = height() / 10;
    for (int i = 0; i < count; ++i) {
        auto *row = new CommListItem(list);
        row->installEventFilter(this);
        // Made in its row, so the row does not adopt (and polish again) a finished button.
        auto *button = new PictureCheckButton(off, on, row);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(side, side);
        connect(button, &QPushButton::clicked, this, &DeviceChoicePage::slotChoiceClicked);
        row->addWidget(button);
        list->addItem(row);
        m_rows.append(row);
        m_buttons.append(button);
    }
}

void DeviceChoicePage::markChoice(int index)
{
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setChecked(i == index);
}

void DeviceChoicePage::selectChoice(QWidget *button)
{
    const int index = m_buttons.indexOf(qobject_cast<QPushButton *>(button));
    if (index < 0)
        return;
    markChoice(index);
    sendChoice(index);
}

void DeviceChoicePage::slotChoiceClicked()
{
    selectChoice(qobject_cast<QWidget *>(sender()));
}

bool DeviceChoicePage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const int i = m_rows.indexOf(qobject_cast<CommListItem *>(watched));
        if (i >= 0)
            selectChoice(m_buttons.at(i));
    }
    return CommRequestPage::eventFilter(watched, event);
}
