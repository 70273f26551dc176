#ifndef UNLOCKRECORDSHOWFORM_H
#define UNLOCKRECORDSHOWFORM_H

#include "comm/CommWidget.h"
#include "sys/DataQueryWait.h"
#include "sys/RecordEvent.h"

#include <QDate>
#include <QList>

#include <memory>

class CommLoading;
class DateTimeWidget;
class MessageDataHandle;
class QLabel;
class QTableWidget;
class QTimer;

// The door-unlock records of one device for one day: time, source and whether the lock opened,
// one table row each, with a date field that marks the days holding unlock records. The
// message centre opens it on its own day (the keep-date flag); otherwise it opens on today.
// The records come from its own message data thread, asked with select type 99.
//
// The thread answers in the order asked: the page counts its requests and takes only the answer
// to the latest one of each kind, so a list that arrives after a time-out and a newer request
// is never shown as the newer one's.
class UnlockRecordShowForm : public CommWidget
{
    Q_OBJECT
public:
    static constexpr int kSelectType = 99;

    explicit UnlockRecordShowForm(QWidget *parent = nullptr);
    ~UnlockRecordShowForm() override;

    void setDevNo(int dev_no) { m_devNo = dev_no; }
    int devNo() const { return m_devNo; }
    void retranslate();

    // Written by the message centre before it opens the page.
    QDate m_select_date;
    bool m_keepDate = false;

    bool isDataShown() const { return m_dataShown; }
    QTableWidget *table() const { return m_table; }
    DateTimeWidget *dateWidget() const { return m_dateWidget; }
    CommLoading *loading() const { return m_loading; }
    QTimer *refreshTimer() const { return m_refreshTimer; }
    MessageDataHandle *dataHandle() const { return m_dataHandle.get(); }
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *stateLabel() const { return m_stateLabel; }

public slots:
    void slotChangeSelectDate(QDate date);
    void slotRefreshView();
    void slotRecvDateList(QList<QDate> date_list);
    void slotRecvDateRecordList(QList<RECORD_EVENT> record_list);
    void slotGetDataTimeout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildHeader();
    void buildTable();
    void fillTable(const QList<RECORD_EVENT> &records);
    void addEndRow(int row);
    void requestDays();

    int m_devNo = 0;
    bool m_dataShown = false;
    CommLoading *m_loading = nullptr;
    QWidget *m_content = nullptr;
    std::unique_ptr<MessageDataHandle> m_dataHandle;
    QTimer *m_refreshTimer = nullptr;
    DateTimeWidget *m_dateWidget = nullptr;
    QLabel *m_timeLabel = nullptr;
    QLabel *m_stateLabel = nullptr;
    QTableWidget *m_table = nullptr;
    // The page's visit (one per show) and the one query of each kind whose answer it takes.
    int m_visit = 0;
    DataQueryWait m_dayWait{QStringLiteral("day list")};
    DataQueryWait m_recordWait{QStringLiteral("record list")};
};

#endif // UNLOCKRECORDSHOWFORM_H
