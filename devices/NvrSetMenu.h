#ifndef NVRSETMENU_H
#define NVRSETMENU_H

#include "comm/CommRequestPage.h"

class CommListItem;
class CommListWidget;
class CommSwitchButton;
class DeviceInfoForm;
class MonitorTimeSetForm;
class MotionSetForm;
class PowerSetForm;
class PushSetForm;
class QPushButton;
class QScrollBar;
class ToneSetForm;
class VolumeSetForm;

// The settings menu of one paired device, opened from the device's card: its name, the push
// notice switch, seven rows that open the per-device pages, and reboot and delete behind a
// confirmation. One menu serves all four devices; setDevNo names the device before each
// opening. It builds the seven pages once and hands them the device number before it opens
// them. After the controller confirmed the deletion of its device it emits sigNeedRefresh (the
// grid reloads its devices at its next show) and returns to the home page; a confirmation that
// comes after the menu's wait or visit ended still has the grid reload.
//
// Without Wi-Fi the push rows and the button bar are hidden; in the cloud variant the push
// notice row and the button bar are (the push settings row stays when there is Wi-Fi).
class NvrSetMenu : public CommRequestPage
{
    Q_OBJECT
public:
    static constexpr int kRebootWaitMs = 5000;
    static constexpr int kDeleteWaitMs = 10000;

    explicit NvrSetMenu(QWidget *parent = nullptr);

    // Stores the number, sets the texts and shows this device's values; sends nothing.
    void setDevNo(int dev_no) override;
    void refreshViewData() override;
    void retranslateUi() override;

    CommListItem *nameRow() const { return m_nameRow; }
    CommListItem *pushNotifyRow() const { return m_pushNotifyRow; }
    CommListItem *pushSetRow() const { return m_pushSetRow; }
    QList<CommListItem *> pageRows() const;
    QWidget *buttonBar() const { return m_buttonBar; }
    QPushButton *rebootButton() const { return m_rebootBtn; }
    QPushButton *deleteButton() const { return m_deleteBtn; }
    CommSwitchButton *pushSwitch() const { return m_pushSwitch; }
    QScrollBar *scrollBar() const { return m_scrollBar; }
    // The seven pages in the order of the menu's rows from the push settings row down.
    QList<CommRequestPage *> pages() const;

signals:
    void sigNeedRefresh();

public slots:
    void slotPushNotify(bool checked);
    void slotShowPushSetPage();
    void slotShowMotionSetPage();
    void slotShowVolumeSetPage();
    void slotShowPowerSetPage();
    void slotShowDeviceInfoPage();
    void slotShowToneSetPage();
    void slotShowMonitorTimeSetPage();
    void slotReboot();
    void slotDeleteDevice();
    void slotActionReboot();
    void slotActionDelete();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    Texts requestTexts(quint32 requestId) const override;
    void requestAccepted(quint32 replyId, const QVariant &context) override;
    void replySucceeded(quint32 replyId, const PayloadView &reply) override;

private:
    CommListItem *addRow(const char *picture, bool opensPage);
    void buildButtonBar();
    void buildPages();
    void applyVariant();
    void openPage(CommRequestPage *page);

    CommListWidget *m_list = nullptr;
    CommListItem *m_nameRow = nullptr;
    CommListItem *m_pushNotifyRow = nullptr;
    CommListItem *m_pushSetRow = nullptr;
    CommListItem *m_motionRow = nullptr;
    CommListItem *m_volumeRow = nullptr;
    CommListItem *m_powerRow = nullptr;
    CommListItem *m_devInfoRow = nullptr;
    CommListItem *m_toneRow = nullptr;
    CommListItem *m_monitorTimeRow = nullptr;
    CommWidget *m_buttonBar = nullptr;
    QPushButton *m_rebootBtn = nullptr;
    QPushButton *m_deleteBtn = nullptr;
    CommSwitchButton *m_pushSwitch = nullptr;
    PushSetForm *m_pushSetForm = nullptr;
    MotionSetForm *m_motionSetForm = nullptr;
    VolumeSetForm *m_volumeSetForm = nullptr;
    DeviceInfoForm *m_deviceInfoForm = nullptr;
    PowerSetForm *m_powerSetForm = nullptr;
    ToneSetForm *m_toneSetForm = nullptr;
    MonitorTimeSetForm *m_monitorTimeSetForm = nullptr;
    QScrollBar *m_scrollBar = nullptr;
    // False while the rows are refreshed: the push switch's toggles are not the user's then.
    bool m_ready = false;
};

#endif // NVRSETMENU_H
