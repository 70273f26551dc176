#ifndef SWDEVINFO_H
#define SWDEVINFO_H

#include "comm/CommRequestPage.h"
#include "settings/WlanInfoSave.h"

#include <QVector>

class CommListItem;
class CommListWidget;
class QLabel;
class QPushButton;

// The device information page: the unit's model, the controller's run time, the firmware and
// interface versions and the serial number, and the unit-wide actions (firmware check and
// update through the controller, reboot, power off, factory reset), each confirmed in a box
// first. The factory reset row stays hidden on ordinary units until the firmware row has been
// tapped seven times while the page is shown; the cloud variant always shows it.
//
// Reboot, power off and factory reset answer as messages to the top page; the page shows such
// an answer whenever it reaches it, whichever of its requests (of this visit or an earlier
// one) it answers, for it concerns the whole unit. The update states come as
// CommHander::sysUpdateResp for the page's whole life, so a running update shows its
// full-screen notice whichever page is current. Only the update check has a busy panel and a
// time-out.
class SwDevInfo : public CommRequestPage
{
    Q_OBJECT
public:
    static constexpr int kCheckMs = 10000;
    static constexpr int kNoticeMs = 120000;
    static constexpr int kRevealTaps = 7;

    explicit SwDevInfo(QWidget *parent = nullptr);

    void retranslateUi() override;
    void updateFont() override {}

    // The full-screen notice over whatever page is shown (the window's own panel).
    static void showFullScreenMessage(const QString &text);
    static void hideFullScreenMessage();

    CommListItem *row(int index) const { return m_rows.value(index); }
    QPushButton *updateButton() const { return m_updateButton; }
    QLabel *newVersionLabel() const { return m_newVersionLabel; }
    QLabel *valueLabel(int rowIndex) const;
    int tapCount() const { return m_tapCount; }
    bool newVersionFound() const { return m_hasNewVersion; }

    // Row indices in list order.
    enum Row { Model, Uptime, Firmware, UiVersion, Serial, Reboot, PowerOff, Update, Factory, RowCount };

public slots:
    void updateEvent();
    void rebootEvent();
    void resumeFactoryEvent();
    void updateCheckEvent();
    void findNewVersionEvent();
    void qrEvent();
    void updateRespEvent(uchar state, uchar ret, QString swVersion = QString());
    void rebootRespEvent(uchar ret);
    void resetRespEvent(uchar ret);
    void poweroffRespEvent(uchar ret);
    void powerOffEvent();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    Texts requestTexts(quint32 requestId) const override;
    void replySucceeded(quint32 replyId, const PayloadView &reply) override;
    void replyFailed(quint32 replyId, const PayloadView &reply) override;
    void otherMessage(unsigned int cmd, const char *data, int len) override;
    void replyOfEndedVisit(quint32 replyId, bool ok, const QVariant &context) override;

private:
    CommListItem *createInfoItem(QLabel **value);
    CommListItem *createOptionItem(void (SwDevInfo::*slot)());
    void updateButtonStyle();
    void updateNewVersionText();
    void resetUpdateState();
    void hideTransition();
    void toast(const QString &text);
    // The answer to a reboot, power off or factory reset, by its message id.
    void actionAnswer(quint32 replyId, quint8 result);
    bool confirm(const QString &text);
    // Copies the saved networks before a factory reset empties the store.
    void keepNetworks();

    CommListWidget *m_list = nullptr;
    QVector<CommListItem *> m_rows;
    QLabel *m_modelLabel = nullptr;
    QLabel *m_uptimeLabel = nullptr;
    QLabel *m_firmwareLabel = nullptr;
    QLabel *m_uiLabel = nullptr;
    QLabel *m_serialLabel = nullptr;
    QLabel *m_qrLabel = nullptr;
    QLabel *m_newVersionLabel = nullptr;
    QPushButton *m_updateButton = nullptr;
    bool m_hasNewVersion = false;
    QString m_newVersion;
    quint8 m_tapCount = 0;
    bool m_filterFirmware = true;
    // The saved networks as they were before the first of the factory resets out, until the
    // controller answers them.
    bool m_resetPending = false;
    QVector<STR_WLAN_INFO> m_savedNetworks;
};

#endif // SWDEVINFO_H
