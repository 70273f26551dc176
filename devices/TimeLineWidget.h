#ifndef TIMELINEWIDGET_H
#define TIMELINEWIDGET_H

#include <QDate>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QTime>
#include <QVector>
#include <QWidget>

class QTimer;
class QTouchEvent;

// The day time line of the playback bar: the day's recordings as blocks on a 00:00 to 24:00
// scale (10 or, zoomed, 100 pixels a minute) that moves under a fixed cursor in the middle. It
// picks the recording to play for a chosen time, after a drag and at the end of a recording,
// and asks its owner to play or stop through sigActionVideoPlay; it sends nothing itself.
//
// Times are local seconds (wall-clock seconds counted as if the wall clock were UTC); the
// recordings are (start, end) times of day on the day the owner set.
//
// The list fill and the searches let the event loop run every ten entries, so a newer list
// can arrive in the middle of either: a generation count tells them, the older fill then stops
// and a search starts again on the new list, so no index of an older list is ever used.
class TimeLineWidget : public QWidget
{
    Q_OBJECT
public:
    using Segment = QPair<QTime, QTime>;

    static constexpr int kScaleLength = 14400;       // 10 px a minute
    static constexpr int kZoomedScaleLength = 144000; // 100 px a minute
    static constexpr int kRefreshMs = 970;
    static constexpr int kLineCheckMs = 1000;
    static constexpr int kReleaseCheckMs = 800;
    static constexpr int kNextCheckMs = 1000;
    static constexpr int kIdleMs = 30000;

    explicit TimeLineWidget(QWidget *parent = nullptr);

    void setCurrDate(const QDate &date);
    void setZoomIn(bool zoomIn);
    void setSpeedUp(bool on);
    void setTimeLineList(const QList<Segment> &list);
    void selectTime(qint64 t);
    void startLinePlay();
    void setLinePlayState(bool play);
    void stopLinePlay();
    void stopTimeLine();

    // Chooses a recording for the current time: 0 jump, 1 after a drag, 2 the next one.
    bool searchVideo(int mode);
    void showTimeAt(qint64 t, int msec);
    void changeCurrTimeLineShow();
    void playAtCursor(bool next);

    // State, read by the owner's tests.
    void setCurrTime(qint64 t) { m_currTime = t; }
    qint64 currTime() const { return m_currTime; }
    int currentIndex() const { return m_curr_video_index; }
    int scaleLength() const { return m_scaleLength; }
    int offset() const { return m_offset; }
    int dragPos() const { return m_dragPos; }
    int dragMax() const { return m_dragMax; }
    bool isZoomed() const { return m_zoomed; }
    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }
    bool isAdvancing() const { return m_advance; }
    bool isSpeedUp() const { return m_speedUp; }
    bool dragLabelShown() const { return m_dragLabel; }
    int tickCount() const { return m_tickCount; }
    QDate currDate() const { return m_day; }
    QList<Segment> timeLineList() const { return m_list; }
    // The second of the day under the cursor; 24:00 counts as 23:59:59.
    QTime timeUnderCursor() const;

signals:
    void sigActionVideoPlay(bool state, qint64 select_time, bool no_video);

public slots:
    void slotCheckTimeout();
    void slotRefreshTimeout();
    void slotLineCheckTimeout();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Scan
    {
        int containing = -1;
        int candidate = -1;
    };

    static int msecsOf(const QTime &t);
    static int secsOf(const QTime &t);
    qint64 onDay(const QTime &t) const;
    int half() const { return width() / 2; }
    // 0 to 86400 (24:00).
    int secondsUnderCursor() const;
    Scan scanFor(int mode, bool *replaced);
    void choose(int index);
    void applyBound(int offset, int dragPos);
    void dealTouchPoint(bool pressed);
    void touchReleased();
    void dragTimeLine();
    void pinchStep(const QTouchEvent *touch);
    void handleTouch(QTouchEvent *touch);
    void startRefresh();
    void endOfRecording(bool fast);
    void paintRecordings(QPainter &painter);
    void paintScale(QPainter &painter);
    void paintDragLabel(QPainter &painter);

    qint64 m_currTime = 0;
    int m_curr_video_index = 0;
    int m_scaleLength = kScaleLength;
    int m_dragPos = 0;
    int m_dragMax = kScaleLength;
    int m_offset = 0;
    bool m_zoomed = false;
    QList<Segment> m_list;
    int m_listGeneration = 0;
    QDate m_day;
    QTimer *m_checkTimer = nullptr;
    QTimer *m_refreshTimer = nullptr;
    QTimer *m_lineTimer = nullptr;
    qint64 m_recStart = 0;
    qint64 m_recEnd = 0;
    int m_tickCount = 0;
    bool m_playing = false;
    bool m_paused = false;
    bool m_advance = false;
    bool m_speedUp = false;
    bool m_checkNext = false;
    bool m_dragLabel = false;
    bool m_dragSuppressed = false;
    int m_lastPinch = 0;
    int m_pinchSteps = 0;
    int m_zoomedByPinch = 0;
    // Press and move events since the last release, two-finger events since the last drag step.
    int m_pressCount = 0;
    int m_twoFingerCount = 0;
    QVector<QPoint> m_trail;
    int m_fontSize = 9;
};

#endif // TIMELINEWIDGET_H
