#ifndef DEVICEINFOFORM_H
#define DEVICEINFOFORM_H

#include "comm/CommRequestPage.h"

class CommListItem;
class QLabel;
class QPushButton;

// The information page of one paired device: its model and firmware, and the firmware update
// that the controller checks and carries out. One button serves both steps: "Check" asks the
// controller for a newer version; once one is reported the button turns red, reads "Update"
// and starts the update after a confirmation. The controller then reports the update's states
// in further replies (updating, done, failed). Any refresh (opening the page, a failure, the
// end of an update) returns to "Check". Needs the Wi-Fi connection; without the Wi-Fi marker
// the update row is not shown at all.
class DeviceInfoForm : public CommRequestPage
{
    Q_OBJECT
public:
    static constexpr int kCheckWaitMs = 10000;
    static constexpr int kUpdateWaitMs = 180000;
    // The controller's update states (byte 49 of the reply).
    enum UpdateState { Latest = 0, NewVersion = 1, Updating = 2, Updated = 3, UpdateFailed = 4 };

    explicit DeviceInfoForm(QWidget *parent = nullptr);

    // Stores the number, drops the toast and shows the values; sends nothing.
    void setDevNo(int dev_no) override;
    void refreshViewData() override;
    void retranslateUi() override;

    bool hasNewVersion() const { return m_newVersion; }
    QLabel *modelLabel() const { return m_modelLabel; }
    QLabel *firmwareLabel() const { return m_firmwareLabel; }
    QLabel *newVersionLabel() const { return m_newVersionLabel; }
    QPushButton *updateButton() const { return m_updateBtn; }
    CommListItem *updateRow() const { return m_updateRow; }

public slots:
    void slotActionUpdate();
    void updateEvent();
    void updateCheckEvent();
    void findNewVersionEvent();
    void updateRespEvent(uchar state, uchar ret, QString swVersion = QString());

protected:
    void showEvent(QShowEvent *event) override;
    Texts requestTexts(quint32 requestId) const override;
    void replySucceeded(quint32 replyId, const PayloadView &reply) override;
    void replyFailed(quint32 replyId, const PayloadView &reply) override;

private:
    // What the busy panel waits for when the next reply is expected.
    enum class Wait { Check, Confirm, Update };

    bool networkReady();
    void applyButtonStyle();
    void showNewVersion();
    void toast(const QString &text);

    CommListItem *m_modelRow = nullptr;
    CommListItem *m_firmwareRow = nullptr;
    CommListItem *m_updateRow = nullptr;
    QLabel *m_modelLabel = nullptr;
    QLabel *m_firmwareLabel = nullptr;
    QPushButton *m_updateBtn = nullptr;
    QLabel *m_newVersionLabel = nullptr;
    bool m_newVersion = false;
    QString m_newVersionText;
    Wait m_wait = Wait::Check;
};

#endif // DEVICEINFOFORM_H
