#ifndef SWTIMESET_H
#define SWTIMESET_H

#include "comm/CommRequestPage.h"

#include <QDateTime>
#include <QStringList>

class CommListItem;
class CommListWidget;
class CommSwitchButton;
class QLabel;

// The date and time page of the settings menu. It shows the wall clock of the interface's own
// clock and lets the user switch automatic time, set the date and the time on drum boxes, choose
// the time zone and switch daylight saving. The controller owns the system time: every change is
// one set-time request carrying the whole state (automatic time, zone, the clock's UTC seconds,
// daylight saving). The reply gives a toast and is followed by one time request, so that the
// clock takes what the controller made of it (a new daylight-saving hour at once, a refused
// change undone) instead of at the next time poll.
//
// A unit without a Wi-Fi client has no automatic time (the row is hidden and the flag always
// off); the cloud variant has no zone and daylight-saving rows (daylight saving always off).
class SwTimeSet : public CommRequestPage
{
    Q_OBJECT
public:
    static constexpr int kZoneCount = 26; // -12 to +13
    static constexpr int kZoneOffset = 12; // chooser position of zone 0

    explicit SwTimeSet(QWidget *parent = nullptr);

    // "GMT", "GMT-5", "GMT+8".
    static QString getZoneText(int zone);
    // The texts of zones -12 to +13 in order: position p is zone p - 12.
    static QStringList getZoneList();

    void retranslateUi() override;
    // Flags and zone from the settings file, shown on the switches and the zone row.
    void refreshViewData() override;

    bool autoTime() const { return m_autoTime; }
    int zone() const { return m_zone; }
    bool dst() const { return m_dst; }
    int zoneChooserPosition() const { return m_zonePos; }
    CommListWidget *list() const { return m_list; }
    CommListItem *autoTimeItem() const { return m_autoItem; }
    CommListItem *dateItem() const { return m_dateItem; }
    CommListItem *timeItem() const { return m_timeItem; }
    CommListItem *zoneItem() const { return m_zoneItem; }
    CommListItem *dstItem() const { return m_dstItem; }
    CommSwitchButton *autoTimeSwitch() const { return m_autoSwitch; }
    CommSwitchButton *dstSwitch() const { return m_dstSwitch; }
    QLabel *dateLabel() const { return m_dateLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *zoneLabel() const { return m_zoneLabel; }

public slots:
    void secondEvent(const QDateTime &dateTime);
    void setDateEvent();
    void setTimeEvent();
    void setZoneEvent();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void replySucceeded(quint32 replyId, const PayloadView &reply) override;
    void replyFailed(quint32 replyId, const PayloadView &reply) override;

private:
    // A row made in `list` (nullptr: a row the page never shows).
    CommListItem *addArrowRow(QWidget *list, QLabel *label, void (SwTimeSet::*open)());
    CommListItem *addSwitchRow(QWidget *list, CommSwitchButton **sw,
                               void (SwTimeSet::*changed)(bool));
    void autoTimeChanged(bool on);
    void dstChanged(bool on);
    // The OK handlers of the boxes and the zone chooser.
    void applyDate(const QDate &date);
    void applyTime(const QTime &time);
    void applyZone(int position);
    // The set-time request with the whole state and the clock's UTC seconds as they are now.
    void sendTime();

    bool m_hasAutoRow = true;
    bool m_hasZoneRows = true;
    bool m_autoTime = false;
    qint8 m_zone = 0;
    bool m_dst = false;
    qint8 m_zonePos = 0;

    CommListWidget *m_list = nullptr;
    CommListItem *m_autoItem = nullptr;
    CommListItem *m_dateItem = nullptr;
    CommListItem *m_timeItem = nullptr;
    CommListItem *m_zoneItem = nullptr;
    CommListItem *m_dstItem = nullptr;
    CommSwitchButton *m_autoSwitch = nullptr;
    CommSwitchButton *m_dstSwitch = nullptr;
    QLabel *m_dateLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QLabel *m_zoneLabel = nullptr;
};

#endif // SWTIMESET_H
