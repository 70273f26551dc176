#ifndef VIDEOITEM_H
#define VIDEOITEM_H

#include "devices/VideoHandle.h"

#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;
class QTimer;

// The widget over one video picture. The controller draws the video itself into the
// framebuffer; the tile is transparent and adds only what the interface shows on top: a dark
// background with a loading animation while the stream starts or after it ended, the end
// notices, the selection frame, the device's signal icon, a tip box, the play/pause sign of a
// recorded video and the access-point box of the factory test. It turns touches into
// pressed/released/double_click and exchanges STR_VIDEO_HANDLE actions with its owner.
//
// The live view owns four tiles of video type 0 and sets their state from the controller's
// channel reports; the playback page owns one of type 1 and its control bar drives it with
// actions. setState runs the entry action of a new state before it stores the state, so a
// signal emitted on entry is seen while getState still gives the old one.
class VideoItem : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLoadingFrames = 6;
    static constexpr int kLoadingFrameSide = 60;
    static constexpr int kLoadingIntervalMs = 200;
    static constexpr int kSecondIntervalMs = 1000;
    static constexpr int kPlaySignMs = 3000;
    static constexpr int kDoubleClickMs = 800;

    VideoItem(int dev_no, QWidget *parent = nullptr);
    ~VideoItem() override;

    void setState(int state);
    int getState() const { return m_state; }
    void stopVideo();
    // A null image clears the picture; either way the tile enters playing.
    void setPlayImage(const QImage &image);
    void setPlayState(bool playing, bool emitAction);
    bool getPlayState() const { return m_playing; }

    void setVideoType(int type) { m_videoType = type; }
    int videoType() const { return m_videoType; }
    void setDevNo(int dev_no) { m_devNo = dev_no; }
    int getNvrChannel() const { return m_devNo; }

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setSignal(int level);
    int signal() const { return m_signal; }
    void setShowSignal(bool show);
    bool showsSignal() const { return m_showSignal; }
    // A tip in the middle of the tile for `seconds` (0 or less: until the next call); when it
    // runs out, `nextText` (if any) stays shown with no time limit.
    void setTip(bool show, const QString &text, int seconds, const QString &nextText);
    void setApInfo(bool show, int ap2staRssi, int rssi);

    // Marks kept for the owner; none of them changes the drawing.
    void setMute(bool mute) { m_mute = mute; }
    bool isMute() const { return m_mute; }
    void setTalking(bool talking) { m_talking = talking; }
    bool isTalking() const { return m_talking; }
    void setUnlocked(bool unlocked) { m_unlocked = unlocked; }
    bool isUnlocked() const { return m_unlocked; }
    void setClarity(bool clarity) { m_clarity = clarity; }
    bool getClarity() const { return m_clarity; }
    void setPlaySpeed(bool fast) { m_fastSpeed = fast; }
    bool isFastSpeed() const { return m_fastSpeed; }

    // What the tile currently draws, for its owners and tests.
    bool isTipShown() const { return m_showTip; }
    QString tipText() const { return m_tipText; }
    QString nextTipText() const { return m_nextTipText; }
    bool isPlaySignShown() const { return m_drawPlay; }
    bool isApInfoShown() const { return m_showApInfo; }
    int apRssi() const { return m_ap2staRssi; }
    int staRssi() const { return m_rssi; }
    bool isNoVideo() const { return m_noVideo; }
    int loadingIndex() const { return m_loadingIndex; }
    // Small tiles draw their texts at point size 12 and a smaller signal icon.
    bool isSmall() const;
    // The text of the access-point box.
    QString apInfoText() const;
    // The state's own text: the loading line (not under the call prompt) or an end notice;
    // empty in the other states.
    QString stateText() const;
    // The font of the tile's texts: its own, or the application's at point size 12 when small.
    QFont textFont() const;

    // Seconds counted while playing; the live view reads it every second and zeroes it.
    int m_playSeconds = 0;
    // Set by the live view while its call prompt covers the tile: no loading circle or text.
    bool m_isCallPrompt = false;

signals:
    void sigActionVideoChange(STR_VIDEO_HANDLE handle);
    void pressed();
    void released();
    void double_click();

public slots:
    void slotActionVideoChange(STR_VIDEO_HANDLE handle);
    void slotTipTimeout();
    void slotDrawPlayTimeout();
    void slotTimerUpdate();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void startTipTimer(int seconds);
    void resetFlags();
    void enterState(int newState, int oldState);
    void emitActionVideoChange(int action, int value, const QString &path = QString());
    void dealPress(bool down);

    QRect tipBox() const;
    void drawBackground(QPainter &p);
    void drawSelectFrame(QPainter &p);
    void drawSignal(QPainter &p);
    void drawTip(QPainter &p);
    void drawPlayIcon(QPainter &p);
    void drawStateText(QPainter &p);
    void drawApInfo(QPainter &p);

    int m_devNo = 0;
    bool m_selected = false;
    bool m_showTip = false;
    bool m_drawPlay = false;
    bool m_showSignal = false;
    QString m_tipText;
    QString m_nextTipText;
    QTimer *m_tipTimer = nullptr;
    QTimer *m_drawPlayTimer = nullptr;
    QTimer *m_refreshTimer = nullptr;
    QImage m_image;
    bool m_playing = false;
    bool m_mute = false;
    bool m_talking = false;
    bool m_unlocked = false;
    bool m_fastSpeed = false;
    bool m_noVideo = false;
    bool m_clarity = false;
    int m_state = VIDEO_STATE_LOADING;
    int m_videoType = 0;
    int m_loadingIndex = 0;
    int m_screenWidth = 0;
    int m_signal = 3;
    bool m_showApInfo = false;
    int m_ap2staRssi = 0;
    int m_rssi = 0;
    bool m_pressed = false;
    bool m_clickPending = false;
    QTimer *fPressTimer = nullptr;
};

#endif // VIDEOITEM_H
