#ifndef SWDEVADMIN_H
#define SWDEVADMIN_H

#include "comm/CommRequestPage.h"

#include <array>

class CommListWidget;
class QPushButton;
class SwDevItem;

// The sub-device page: the paired outdoor devices (at most four, one row each, from the
// settings file's "Subdevice" group), pairing a new one and removing one after a confirmation,
// and each device's live view. Pairing and removal are requests to the controller; the list is
// read again from the settings file on every show and after a confirmed pairing or removal.
// The pairing waits up to 30 s with its own sounds (pairing, success, failure); a pairing
// reply is taken whenever it comes, also after its wait ran out or without a wait.
// Opened from the settings menu and from the grid's add-device card (CommHander::m_devAdminPage).
class SwDevAdmin : public CommRequestPage
{
    Q_OBJECT
public:
    static constexpr int kRows = 4;
    static constexpr int kPairWaitMs = 30000;
    static constexpr int kDeleteWaitMs = 10000;
    static constexpr int kListFullMs = 2000;
    static constexpr const char *kPairSound = "/ringtone/tq_pair.mp3";
    static constexpr const char *kSuccessSound = "/ringtone/success.mp3";
    static constexpr const char *kFailSound = "/ringtone/fail.mp3";

    explicit SwDevAdmin(QWidget *parent = nullptr);

    // Re-reads the paired list and lays the rows out.
    void refreshDevList();
    void refreshViewData() override { refreshDevList(); }
    void retranslateUi() override;
    // The title keeps its font when the interface font changes.
    void updateFont() override {}

    int devCount() const { return m_devCount; }
    int deleteDevNo() const { return m_delDevNo; }
    SwDevItem *row(int i) const { return m_items.at(size_t(i)); }
    QPushButton *addButton() const { return m_addBtn; }
    CommListWidget *list() const { return m_list; }

public slots:
    void slotShowDeleteDev(int dev_no);
    void slotDeleteDev();
    void slotAddDev();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    Texts requestTexts(quint32 requestId) const override;
    void replySucceeded(quint32 replyId, const PayloadView &reply) override;
    void replyFailed(quint32 replyId, const PayloadView &reply) override;
    void requestTimedOut(quint32 requestId) override;
    void otherMessage(unsigned int cmd, const char *data, int len) override;
    void replyOfEndedVisit(quint32 replyId, bool ok, const QVariant &context) override;

private:
    // A pairing outcome that came when no wait of this visit was running.
    void pairOutcome(bool ok);
    static void playSound(const char *path);

    int m_delDevNo = 0;
    int m_devCount = 0;
    CommListWidget *m_list = nullptr;
    std::array<SwDevItem *, kRows> m_items{};
    QPushButton *m_addBtn = nullptr;
};

#endif // SWDEVADMIN_H
