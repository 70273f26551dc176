#ifndef MESSAGECENTERFORMN730_H
#define MESSAGECENTERFORMN730_H

#include "comm/CommWidget.h"
#include "sys/DataQueryWait.h"
#include "sys/RecordEvent.h"

#include <QDate>
#include <QList>
#include <QPoint>
#include <QPointer>

#include <memory>

class CommLoading;
class MessageBottomBar;
class MessageDataHandle;
class MessageSubItemN730;
class MessageTopBar;
class PlaybackViewForm;
class QGridLayout;
class QTimer;
class UnlockRecordShowForm;

// The message centre: one device's recorded events of one day, six tiles a page, filtered by
// kind and day in the top bar, paged by the bottom bar's buttons or a vertical swipe. A tap on
// a tile's picture plays its recording on the playback page; the bottom bar opens the unlock
// records. Coming back from either shows the same view without a query (keep-view); opening
// from the device grid, or after recordings were deleted, reloads today's records.
//
// The records come from the page's own message data thread, which answers in the order asked;
// the page counts its requests and takes only the answer to the latest one, so a list that
// arrives after a time-out and a newer request is never shown as the newer one's.
class MessageCenterFormN730 : public CommWidget
{
    Q_OBJECT
public:
    static constexpr int kTilesPerPage = 6;
    static constexpr int kSwipePixels = 40;

    explicit MessageCenterFormN730(QWidget *parent = nullptr);
    ~MessageCenterFormN730() override;

    void setDevNo(int dev_no) { m_devNo = dev_no; }
    int devNo() const { return m_devNo; }
    // Out of line: includers need not know the two pages' classes.
    void setPlaybackForm(PlaybackViewForm *form);
    void setUnlockRecordForm(UnlockRecordShowForm *form);
    void setKeepView(bool keep) { m_keepView = keep; }
    bool keepView() const { return m_keepView; }
    void showPage(int page, bool show);

    void retranslateUi() override;
    void updateFont() override;

    // State and parts, read by the grid and the tests.
    bool isLoaded() const { return m_init; }
    int selectType() const { return m_select_type; }
    QDate selectDate() const { return m_select_date; }
    QList<RECORD_EVENT> recordList() const { return m_recordList; }
    MessageTopBar *topBarWidget() const { return m_topBar; }
    MessageBottomBar *bottomBar() const { return m_bottomBar; }
    MessageSubItemN730 *tile(int i) const { return m_itemList.value(i); }
    CommLoading *loading() const { return m_loading; }
    QTimer *refreshTimer() const { return m_refreshTimer; }
    QTimer *touchTimer() const { return m_touchTimer; }
    MessageDataHandle *dataHandle() const { return m_dataHandle.get(); }
    QWidget *contentWidget() const { return m_contentWidget; }

signals:
    void sigChangePage(bool is_up);

public slots:
    void slotChangePage(bool is_up);
    void slotChangeSelectType(int type);
    void slotChangeSelectDate(QDate date);
    void slotRefresh();
    void slotRefreshView();
    void slotActionGoPlayback(RECORD_EVENT info);
    void slotRecvDateList(QList<QDate> date_list);
    void slotRecvDateRecordList(QList<RECORD_EVENT> record_list);
    void slotGetDataTimeout();
    void slotChangePage(int index);
    void slotRefreshTouchFlag();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildTiles();
    void fullReload();
    void showList(const QList<RECORD_EVENT> &records);
    void showQuietDay();
    void setTouchEnabled(bool enabled);
    void openUnlockRecords();
    QSize tileSize() const;

    int m_devNo = 0;
    int m_select_type = 0;
    QDate m_select_date;
    MessageTopBar *m_topBar = nullptr;
    QGridLayout *m_gridLayout = nullptr;
    CommLoading *m_loading = nullptr;
    QList<MessageSubItemN730 *> m_itemList;
    QList<RECORD_EVENT> m_recordList;
    MessageBottomBar *m_bottomBar = nullptr;
    QTimer *m_refreshTimer = nullptr;
    QTimer *m_touchTimer = nullptr;
    bool m_init = false;
    bool m_keepView = false;
    QPointer<PlaybackViewForm> m_playbackForm;
    QPointer<UnlockRecordShowForm> m_unlockRecordForm;
    QWidget *m_contentWidget = nullptr;
    std::unique_ptr<MessageDataHandle> m_dataHandle;
    bool m_pressed = false;
    QPoint m_pressPos;
    QPoint m_movePos;
    // The page's visit (one per show) and the one query of each kind whose answer it takes.
    int m_visit = 0;
    DataQueryWait m_dayWait{QStringLiteral("day list")};
    DataQueryWait m_recordWait{QStringLiteral("record list")};
};

#endif // MESSAGECENTERFORMN730_H
