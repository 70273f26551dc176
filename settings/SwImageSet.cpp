#include "settings/SwImageSet.h"

#include "comm/CommCenterMessageBox.h"
#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "comm/CommScrollArea.h"
#include "comm/CommSlider.h"
#include "comm/CommTopBar.h"
#include "settings/SwBacklightList.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommSettingsHelper.h"

#include <QLabel>

namespace {
constexpr int kImageValueLabelWidth = 75;
constexpr int kTextLabelWidth = 80;
// Seconds of the entries 0 to 5; entry 6 is never.
constexpr int kSeconds[] = {15, 30, 60, 120, 300, 600};
} // namespace

SwImageSet::SwImageSet(QWidget *parent)
    : CommRequestPage(parent)
{
    setObjectName(QStringLiteral("SwImageSet"));
    setStyleSheet(QStringLiteral("background-color:#ffffff"));
    setRespRoute(true);
    CommHander *hander = CommHander::getInstance();
    m_sliderWidth = static_cast<int>(hander->m_screenWidth / 1.9);

    initTopBar();
    auto *scroll = new CommScrollArea(this);
    // The list is made in the scroll area's viewport (and rows in the list): adopting a built
    // list would make the toolkit resolve the style sheets of all its rows again.
    auto *list = new CommListWidget(scroll->viewport());
    readScreenInfo();

    m_backlightItem = new CommListItem(list);
    m_backlightSlider = m_backlightItem->addSlider(m_backlight);
    connect(m_backlightSlider, &CommSlider::endValueChanged, this, &SwImageSet::backlightEvent);
    m_backlightSlider->setMinimumWidth(m_sliderWidth);
    QLabel *value = m_backlightSlider->getValueLabel();
    value->setMinimumWidth(kImageValueLabelWidth);
    m_backlightItem->addWidget(value);

    m_screenSaverItem = createScreenSaverItem(list);
    list->addItem(m_backlightItem);
    list->addItem(m_screenSaverItem);

    scroll->raise(); // above the page's children made before it, as when it was made here
    scroll->setWidget(list);
    setContentWidget(scroll);
    retranslateUi();
}

CommListItem *SwImageSet::createScreenSaverItem(QWidget *list)
{
    auto *item = new CommListItem(list);
    m_screenSaverLabel = new QLabel(item);
    m_screenSaverLabel->setMinimumWidth(kTextLabelWidth);
    m_screenSaverLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->addWidget(m_screenSaverLabel);
    item->setNextOption();
    connect(item, &CommListItem::nextOptionSignal, this, &SwImageSet::screenSaverSlot);
    return item;
}

CommCenterMessageBox *SwImageSet::chooser() const
{
    return m_chooser;
}

SwBacklightList *SwImageSet::chooserList() const
{
    return m_chooserList;
}

void SwImageSet::readScreenInfo()
{
    CommSettingsHelper::getInstance()->getScreenInfo(m_screenSaver, m_backlight);
}

void SwImageSet::refreshViewData()
{
    readScreenInfo();
    m_backlightSlider->setValue(m_backlight);
    // The stored time too: after a refusal the label must not keep the refused entry.
    m_screenSaverLabel->setText(screenSaverText(screenSaverIndex(m_screenSaver)));
    m_screenSaverItem->updateLayout();
}

void SwImageSet::retranslateUi()
{
    setTitle(tr("Display"));
    m_backlightItem->setName(tr("Backlight"));
    m_screenSaverItem->setName(tr("Screen saver"));
    m_screenSaverLabel->setText(screenSaverText(screenSaverIndex(m_screenSaver)));
    m_screenSaverItem->updateLayout();
}

int SwImageSet::screenSaverSeconds(int index)
{
    return index >= 0 && index < kNeverIndex ? kSeconds[index] : -1;
}

QString SwImageSet::screenSaverText(int index) const
{
    switch (index) {
    case 0:
        return QStringLiteral("15 ") + tr("seconds");
    case 1:
        return QStringLiteral("30 ") + tr("seconds");
    case 2:
        return QStringLiteral("1 ") + tr("minute");
    case 3:
        return QStringLiteral("2 ") + tr("minutes");
    case 4:
        return QStringLiteral("5 ") + tr("minutes");
    case 5:
        return QStringLiteral("10 ") + tr("minutes");
    default:
        return tr("never");
    }
}

int SwImageSet::screenSaverIndex(int seconds)
{
    // 0 and negative values are never, as on the home page, which starts no countdown for them.
    if (seconds <= 0)
        return kNeverIndex;
    for (int i = 0; i < kNeverIndex; ++i) {
        if (seconds <= kSeconds[i])
            return i;
    }
    return kNeverIndex;
}

void SwImageSet::backlightEvent(int value)
{
    // Every release sends, also without a change.
    m_backlight = value;
    sendRequest(SET_BACKLIGHT_REQ, [value] { CommHander::getInstance()->setBacklight(value); });
}

void SwImageSet::screenSaverSlot()
{
    readScreenInfo();
    const QSize size = CommHander::getInstance()->m_screenType == 1 ? QSize(270, 375) : QSize(380, 500);
    QVector<QString> names;
    for (int i = 0; i < kEntryCount; ++i)
        names.append(screenSaverText(i));
    auto *list = new SwBacklightList(this);
    list->setFixedSize(size);
    list->setList(names);
    list->setSelected(screenSaverIndex(m_screenSaver));

    auto *box = new CommCenterMessageBox(this);
    box->setContentWidget(list);
    connect(box, &CommMessageBox::okSignal, this, &SwImageSet::chooserAccepted);
    m_chooser = box;
    m_chooserList = list;
    box->show();
}

void SwImageSet::chooserAccepted()
{
    if (!m_chooserList)
        return;
    // Ok always sends, also for the entry already stored.
    const int row = m_chooserList->currentRow();
    m_screenSaver = screenSaverSeconds(row);
    m_screenSaverLabel->setText(screenSaverText(row));
    m_screenSaverItem->updateLayout();
    const int seconds = m_screenSaver;
    sendRequest(SET_SCREEN_SAVER_REQ, [seconds] { CommHander::getInstance()->setScreenSaver(seconds); });
}
