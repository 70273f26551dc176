#ifndef PLAYBACKVIEWFORM_H
#define PLAYBACKVIEWFORM_H

#include "comm/CommRequestPage.h"

#include <QDate>

class CommLoading;
class PlaybackTimelineForm;
class QTimer;
class VideoItem;

// The page that plays one device's recordings from the SD card: a transparent video area with
// the page's tile over the controller's video, the control bar below it, and the loading and
// busy panels. It is opened for a device at the current time (from a device card) or for a
// recorded event at the start of that recording (from the message centre); every show starts
// playback, every hide stops it. It turns the controller's play-state pushes into tile states
// and bar actions, toasts the speed and sound replies, runs the delete-by-day dialogue and lets
// a third press on the video area toggle play and pause. The delete is a request of the
// request-page base: its busy panel, 10 s time-out, reply check and toasts come from there.
//
// Times are local seconds (wall-clock seconds counted as if the wall clock were UTC).
class PlaybackViewForm : public CommRequestPage
{
    Q_OBJECT
public:
    static constexpr int kDeleteWaitMs = 10000;
    static constexpr int kToggleGuardMs = 1000;

    explicit PlaybackViewForm(QWidget *parent = nullptr);
    ~PlaybackViewForm() override;

    // Also the tile's and the control bar's device.
    void setDevNo(int dev_no) override;
    // Where the next show starts. From a record the start text ("yyyy-MM-dd hh:mm:ss", the
    // record's wall-clock start) is read as local seconds; without a text the record's UTC
    // seconds are turned into local ones with the clock's zone.
    void setSelectTime(bool is_from_record, qint64 utc_time, const QString &date_time);
    void playAtTime(qint64 t);
    void stopPlayback();

    void retranslateUi() override;

    VideoItem *videoItem() const { return m_tile; }
    PlaybackTimelineForm *controlBar() const { return m_bar; }
    CommLoading *loadingPanel() const { return m_loading; }
    QTimer *toggleTimer() const { return m_toggleTimer; }
    qint64 selectTime() const { return m_msg_select_time; }
    bool isFromRecord() const { return m_isFromRecord; }
    bool canTogglePlay() const { return m_canTogglePlay; }
    QDate deleteDate() const { return m_deleteDate; }
    int controlBarHeight() const { return m_barHeight; }

signals:
    void sigChangeMessageRefreshFlag(bool flag);

public slots:
    void slotDeleteVideo(QDate date);
    void slotActionDelete();
    void slotGetDataTimeout();
    void slotCtrlLoadingShow(int msec);

protected:
    Texts requestTexts(quint32 requestId) const override;
    void replySucceeded(quint32 replyId, const PayloadView &reply) override;
    void otherMessage(unsigned int cmd, const char *data, int len) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool inVideoArea(int y) const;
    void toast(const QString &text);
    void settingReply(unsigned int cmd, const PayloadView &reply);
    void playStatePush(const PayloadView &push);

    VideoItem *m_tile = nullptr;
    PlaybackTimelineForm *m_bar = nullptr;
    QWidget *m_container = nullptr;
    QDate m_deleteDate;
    bool m_pressLocked = false;
    int m_pressCount = 0;
    bool m_canTogglePlay = true;
    qint64 m_msg_select_time = 0;
    bool m_isFromRecord = false;
    CommLoading *m_loading = nullptr;
    QTimer *m_toggleTimer = nullptr;
    int m_barHeight = 0;
};

#endif // PLAYBACKVIEWFORM_H
