/*
 * Provides the shared behaviour of switch pages that send once, when hidden: subclasses add their
 * rows through addSwitchRow and supply sendSwitches.
 */
#include "devices/DeviceSwitchPage.h"

#include "comm/CommListItem.h"
#include "comm/CommSwitchButton.h"

DeviceSwitchPage::DeviceSwitchPage(QWidget *parent)
    : CommRequestPage(parent)
{
}

CommSwitchButton *DeviceSwitchPage::addSwitchRow(CommListItem *row)
{
    CommSwitchButton *button = row->addSwitchButton();
    m_switches.append(button);
    return button;
}

void DeviceSwitchPage::slotActionChange()
{
    m_changed = true;
}

void DeviceSwitchPage::showEvent(QShowEvent *event)
{
    m_changed = false;
    refreshViewData();
    // Earlier connections are dropped before new ones are made, so repeated shows never connect a
    // switch twice; refreshViewData runs first, so loading the values does not mark a change.
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
    for (CommSwitchButton *s : qAsConst(m_switches))
        m_connections << connect(s, &CommSwitchButton::checkedSignal, this, &DeviceSwitchPage::slotActionChange);
    CommRequestPage::showEvent(event);
}

void DeviceSwitchPage::hideEvent(QHideEvent *event)
{
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
    // The request goes out at most once per visit and only after a toggle; the flag is cleared for
    // the next show.
    if (m_changed)
        sendSwitches();
    m_changed = false;
    CommRequestPage::hideEvent(event);
}
