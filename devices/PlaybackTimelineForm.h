#ifndef PLAYBACKTIMELINEFORM_H
#define PLAYBACKTIMELINEFORM_H

#include "comm/CommWidget.h"
#include "devices/VideoHandle.h"
#include "sys/CommMsgRecords.h"
#include "sys/DataQueryWait.h"
#include "sys/RecordEvent.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QTime>

#include <memory>

class DateTimeWidget;
class PlaybackDataHandle;
class QPushButton;
class TimeLineWidget;
class VideoItem;

// The control bar under the playback video: the sound, speed and full-screen buttons, the date
// field, the day's time line and the delete and play buttons. It decides what is played: when
// the time line names a time it finds the recording starting then, fills the play request and
// sends it; it turns the buttons into the controller's pause, resume, stop, speed, sound and
// video-location requests and tells the page's video tile of each change. It owns the playback
// data thread, which lists the days with recordings and a day's recordings with their segments.
//
// Times are local seconds (wall-clock seconds counted as if the wall clock were UTC).
//
// The data thread answers in the order asked; the bar counts its day-list and record requests
// and takes only the answer to the latest of each, so a list that comes after a loading
// time-out and a new request is never shown as the answer to the new one.
class PlaybackTimelineForm : public CommWidget
{
    Q_OBJECT
public:
    enum PlayCmd { PlayStart = 0, PlayPause = 1, PlayResume = 2, PlayStop = 4 };

    PlaybackTimelineForm(int height, QWidget *parent);
    ~PlaybackTimelineForm() override;

    void setDevNo(int dev_no) { m_devNo = dev_no; }
    int devNo() const { return m_devNo; }
    // The page's tile and the screen y of the page's top (the status bar's height).
    void setVideoItem(VideoItem *tile) { m_tile = tile; }
    void setVideoTop(int top) { m_videoTop = top; }

    void initForTime(qint64 t);
    void stopPlayback();
    void dataTimeout();
    void retranslateCalendar();
    void setMute(bool mute, bool send);
    void setPlayState(bool playing, bool send);
    void setPlaySpeed(bool fast, bool send);
    void setFullScreen(bool full, bool send);
    void exitFullScreen();
    void setButtonsEnabled(bool enabled);
    void setUiPlayCmd(int cmd);
    void emitVideoAction(int action, int value, const char *path = nullptr);

    // State and parts, read by the page and its tests.
    bool isMute() const { return m_isMute; }
    bool isFastSpeed() const { return m_isFastSpeed; }
    bool isFullScreen() const { return m_isFullScreen; }
    bool isPlaying() const { return m_isPlaying; }
    bool isDataReady() const { return m_isDataReady; }
    QDate selectDate() const { return m_selectDate; }
    qint64 selectTime() const { return m_selectTime; }
    QList<RECORD_EVENT> recordList() const { return m_recordList; }
    STR_RECORD_PLAY_REQ playRequest() const { return m_playReq; }
    TimeLineWidget *timeLine() const { return m_timeLine; }
    DateTimeWidget *dateField() const { return m_dateField; }
    PlaybackDataHandle *dataHandle() const { return m_dataHandle.get(); }
    QPushButton *soundButton() const { return m_soundButton; }
    QPushButton *speedButton() const { return m_speedButton; }
    QPushButton *fullScreenButton() const { return m_fullScreenButton; }
    QPushButton *deleteButton() const { return m_deleteButton; }
    QPushButton *playButton() const { return m_playButton; }
    // The icon file each button shows, as given to it.
    QString iconOf(const QPushButton *button) const;
    // The video rectangle for the current screen mode.
    STR_VIDEO_RECT videoRect() const;

signals:
    void sigActionVideoChange(STR_VIDEO_HANDLE handle);
    void sigDeleteVideo(QDate date);
    void sigActionShowLoading(int msec);

public slots:
    void slotActionChangeSound();
    void slotActionChangePlaySpeed();
    void slotActionChangeFullScreen();
    void slotActionChangePlayState();
    void slotActionDeleteVideo();
    void slotActionChangeDate(QDate date);
    void slotActionVideoChange(STR_VIDEO_HANDLE handle);
    void slotActionVideoPlay(bool state, qint64 select_time, bool no_video);
    void slotRecvDateList(QList<QDate> date_list);
    void slotRecvDateRecordList(QList<RECORD_EVENT> record_list,
                                QList<QPair<QTime, QTime>> videoListSegment);

private:
    struct Sizes
    {
        int row;
        int timeLineReduction;
        QSize button;
        QSize icon;
        QSize speedButton;
        int spacing;
        int margin;
    };
    static Sizes sizesFor(int screenType);

    QPushButton *makeButton(const QSize &size, const QSize &iconSize);
    void setIcon(QPushButton *button, const char *name);
    void buildTopRow(const Sizes &s);
    void buildDatePanel(const Sizes &s);
    void buildBottomPanel(const Sizes &s);
    void requestDays();
    void requestRecords(const QDate &day);
    void showRecords(const QList<RECORD_EVENT> &records,
                     const QList<QPair<QTime, QTime>> &segments);
    void playRecord(const RECORD_EVENT &record);
    void nothingToPlay(bool noVideo);

    int m_normalHeight = 0;
    int m_devNo = 0;
    bool m_isMute = false;
    bool m_isFastSpeed = false;
    bool m_isFullScreen = false;
    bool m_isPlaying = false;
    bool m_isDataReady = false;
    QDate m_selectDate;
    qint64 m_selectTime = 0;
    QWidget *m_topRow = nullptr;
    QWidget *m_datePanel = nullptr;
    QWidget *m_bottomPanel = nullptr;
    DateTimeWidget *m_dateField = nullptr;
    TimeLineWidget *m_timeLine = nullptr;
    QPushButton *m_soundButton = nullptr;
    QPushButton *m_speedButton = nullptr;
    QPushButton *m_fullScreenButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_playButton = nullptr;
    QList<RECORD_EVENT> m_recordList;
    // Replaced lists are noticed by a search that lets the event loop run.
    int m_recordGeneration = 0;
    std::unique_ptr<PlaybackDataHandle> m_dataHandle;
    // The page's visit (one per show) and the one query of each kind whose answer it takes.
    int m_visit = 0;
    DataQueryWait m_dayWait{QStringLiteral("day list")};
    DataQueryWait m_recordWait{QStringLiteral("record list")};
    STR_RECORD_PLAY_REQ m_playReq;
    VideoItem *m_tile = nullptr;
    int m_videoTop = 0;
};

#endif // PLAYBACKTIMELINEFORM_H
