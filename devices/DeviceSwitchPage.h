#ifndef DEVICESWITCHPAGE_H
#define DEVICESWITCHPAGE_H

#include "comm/CommRequestPage.h"

#include <QList>
#include <QMetaObject>

class CommListItem;
class CommSwitchButton;

// A per-device page of switches that sends nothing while it is open (the push notice and tone
// pages): each show loads the stored values, then listens to the switches; a toggle marks the
// page changed, and when the page is hidden a changed page sends all its switches' states in
// one request (sendSwitches). Loading the values never counts as a change, because the switches
// are listened to only after they were set. The device number is only stored by setDevNo: the
// values are read on show.
class DeviceSwitchPage : public CommRequestPage
{
    Q_OBJECT
public:
    void setDevNo(int dev_no) override { storeDevNo(dev_no); }
    bool isChanged() const { return m_changed; }

public slots:
    void slotActionChange();

protected:
    explicit DeviceSwitchPage(QWidget *parent = nullptr);

    // A row with a switch, listened to while the page is shown.
    CommSwitchButton *addSwitchRow(CommListItem *row);
    // Sends the request with the switches' current states (the page is being hidden).
    virtual void sendSwitches() = 0;

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QList<CommSwitchButton *> m_switches;
    QList<QMetaObject::Connection> m_connections;
    bool m_changed = false;
};

#endif // DEVICESWITCHPAGE_H
