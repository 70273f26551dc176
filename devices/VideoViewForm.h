#ifndef VIDEOVIEWFORM_H
#define VIDEOVIEWFORM_H

#include "comm/CommReplyLedger.h"
#include "comm/CommWidget.h"
#include "devices/VideoHandle.h"

#include <QList>
#include <QRect>

#include <cstdint>

class CallSelectForm;
class CommCircleButton;
class QGridLayout;
class QTimer;
class VideoConfigForm;
class VideoItem;
class VideoTopBar;

// The page's record of one of its four live channels. Channel i is always shown by tile i.
struct STR_VIDEO_CHANNEL
{
    uint8_t dev_no;              // device 0 to 3 shown on the channel
    uint8_t mode;                // 1 monitor, 2 motion event, 3 call
    uint8_t is_used;             // 1 while the channel is in use
    uint8_t state;               // the controller's work state 0 to 3, as last pushed
    uint8_t pixch;               // clarity: non-zero is the high-clarity stream
    uint8_t onoff;               // live sound: 1 on, anything else off
    uint8_t is_show_call_dialog; // 1 once the call on the channel was accepted
    QRect rect;                  // the tile's rectangle in page coordinates
    int32_t itemState;           // the VIDEO_ITEM_STATE the tile is put into: state + 1
};

// The full-screen live video and intercom page: up to four video tiles over the controller's
// video (the page itself is transparent and tells the controller where each channel goes), the
// live-view top bar, three circle buttons (hang-up, call or lock, talk or lock), the incoming-call
// prompt and the video settings pop-up.
//
// It is built once. Openers reset the channels (initChannelList), claim the ones they want
// (setChannelInfo), ask the controller for the streams and push the page; the controller's
// channel pushes (PUSH_DEV_EVENT_REQ) then fill the records in (changeVideoShow). Leaving the page
// hangs up whatever is still open and frees every channel.
//
// The page half (channels, layout, location request, selection, refresh, show and hide) is in
// VideoViewForm.cpp; the intercom half (buttons, call, talk, unlock, clarity, sound, hang-up and
// the controller's replies) in VideoViewFormIntercom.cpp.
class VideoViewForm : public CommWidget, private CommReplyLedger::Outcomes
{
    Q_OBJECT
public:
    static constexpr int kChannelCount = 4;
    // The mode of a channel record: what brought its picture up.
    static constexpr int kModeMonitor = 1;
    static constexpr int kModeMotion = 2;
    static constexpr int kModeCall = 3;
    static constexpr int kRefreshMs = 1000;
    // The refresh ticks between two signal-level requests, and between two access-point
    // requests of the factory test.
    static constexpr int kSignalPollTicks = 8;
    static constexpr int kApPollTicks = 3;
    // The pause after a hang-up on the 1024 x 600 screen; tests shorten it.
    static int hangupPauseMs;

    VideoViewForm(int mode, QWidget *parent = nullptr);
    ~VideoViewForm() override;

    void recvMsgEvent(unsigned int cmd, const char *data, int len) override;
    void retranslateUi() override;
    void updateFont() override;

    // --- channels (page half) ---
    void initChannelList();
    // Fills channel `index`; with a negative index finds one for the device (the channel that
    // shows it, else the first free one). The index used, or -1.
    int setChannelInfo(int index, int dev_no, int mode, int is_used, int pixch);
    // The rectangle of tile `index` for layout `type` on a w x h page: 2 the 2 x 2 grid, 1 two
    // tiles side by side, any other the whole page.
    static QRect getItemRect(int index, int width, int height, int type);
    // Applies the controller's four 6-byte channel entries (24 bytes); null only re-evaluates.
    void changeVideoShow(const quint8 *entries);
    void refreshViewData();
    void syncVideoLocation();
    void setViewMode(int mode);
    int getUsedChannelCount() const;

    // --- intercom half ---
    void changeBtnViewStyle(int mode);
    void setBtnEnabled(bool on);
    void refreshSubDevInfo(int index);
    void stopTalk(int index);
    void hangupItem(int index);

    // --- state, for the grid and tests ---
    const QList<STR_VIDEO_CHANNEL> &channels() const { return m_channelList; }
    const QList<VideoItem *> &items() const { return m_itemList; }
    const QList<CommCircleButton *> &buttons() const { return m_btnList; }
    VideoTopBar *topBar() const { return m_topBar; }
    CallSelectForm *callSelectForm() const { return m_callSelectForm; }
    VideoConfigForm *configForm() const { return m_configForm; }
    QTimer *refreshTimer() const { return m_refreshTimer; }
    int selectedIndex() const { return m_select_no; }
    int viewMode() const { return m_mode; }
    int usedCount() const { return m_usedCount; }
    bool isSingleView() const { return m_singleView; }
    // The first button whose object name is the given style name, or null.
    CommCircleButton *buttonNamed(const QString &name) const;

public slots:
    void slotActionCircleButton(int style, bool checked);
    void slotActionUnlock();
    void slotTimerUpdate();
    void slotActionChangeSound(bool flag);
    void slotActionChangeClarity(bool flag);
    void slotActionCallAccepted();
    void slotActionCallRejected();
    void slotHangupAll();
    void slotConfigFormClicked();
    void slotActionVideoChange(STR_VIDEO_HANDLE handle);
    void itemDoubleClickEvent(int index);
    void itemPressEvent(int index);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initVideoItems(int count);
    void createButtons(QWidget *area);
    void placeTile(int index, const QRect &rect);
    void setSelectedItem(int index);
    void setFullScreenItem(int index, bool single, bool sendLocation);
    void updateTitle(int mode);
    void clearView();
    bool selectionValid() const;
    VideoItem *selectedItem() const;
    int getDevType(int index) const;
    void arrangeButtons(int count);
    void setButtonStyle(CommCircleButton *button, int style);

    void dealActionCall(bool on);
    void dealActionTalk(bool pressed);
    void dealActionUnlock();
    void dealActionHangup(bool flag);
    void slotScreenOnOff(bool on);
    // The controller's hang-up of one device: the channel that shows it is freed.
    void dealDevHangup(int dev_no);
    void dealTalkResp(int result, int onOff);
    // The ledger's outcomes: an answer that settles a request of this visit changes the view
    // (replyTaken), whatever its change; one of an ended visit changes nothing.
    using Change = CommReplyLedger::Change;
    using Answer = CommReplyLedger::Answer;
    void changeSettled(const Change &change, const Answer &answer) override;
    void refusalHeld(const Change &change, const Answer &answer) override;
    void settledAgain(const Change &change, const Answer &answer) override;
    void endedVisitAnswered(const Change &change, const Answer &answer) override;
    void replyTaken(const Answer &answer);
    // Asks the controller to start (1) or stop (0) talking with `devNo`; its reply is waited for.
    void sendTalkReq(int devNo, int onOff, int talkType);
    void toast(const QString &text);
    // A request to the controller for `devNo` went out: its reply is waited for (m_replies).
    void expectReply(quint32 requestId, int devNo) { m_replies.sent(requestId, devNo); }

    int m_mode = -1;
    int m_usedCount = 1;
    int m_select_no = 0;
    bool m_singleView = false;
    VideoTopBar *m_topBar = nullptr;
    QList<VideoItem *> m_itemList;
    QGridLayout *m_gridLayout = nullptr;
    QList<CommCircleButton *> m_btnList;
    QList<STR_VIDEO_CHANNEL> m_channelList;
    QTimer *m_refreshTimer = nullptr;
    CallSelectForm *m_callSelectForm = nullptr;
    VideoConfigForm *m_configForm = nullptr;
    bool m_configShown = false;
    int m_width = 0;
    int m_height = 0;
    int m_btnSize = 0;
    QWidget *m_videoArea = nullptr;
    // Refresh ticks since the last signal-level and access-point requests; the page lives for
    // the whole run, so these count across shows.
    int m_signalTicks = 0;
    int m_apTicks = 0;
    // The device the open unlock confirmation asks about; -1 when none is open.
    int m_unlockDevNo = -1;
    // The replies to this page's requests: only those of the current visit (from a show to the
    // next hide; for a device's requests, to the selection of another tile) change the view.
    CommReplyLedger m_replies{QStringLiteral("VideoViewForm"), this};
};

#endif // VIDEOVIEWFORM_H
