/*
 * Button clicks reach slotActionCircleButton, which hands them to the call, talk, unlock and
 * hang-up handlers; these act on the selected channel's record and tile and send requests through
 * CommHander. Every request whose reply the page waits for is registered in m_replies with its
 * device. recvMsgEvent passes replies to those requests to the ledger, which calls them back into
 * replyTaken only when they settle a request of the current visit. Channel pushes go to
 * changeVideoShow and controller hang-ups to dealDevHangup. Buttons are found by comparing their
 * object names with the style names, so the code does not depend on which slot a style currently
 * occupies.
 */
#include "devices/VideoViewForm.h"

#include "comm/CommCenterMessageBox.h"
#include "comm/CommCircleButton.h"
#include "devices/CallSelectForm.h"
#include "devices/VideoConfigForm.h"
#include "devices/VideoItem.h"
#include "devices/VideoTopBar.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/CommReplyTable.h"
#include "sys/PayloadView.h"

#include <QDebug>
#include <QThread>

// The intercom half of the live view: the three circle buttons and their arrangement, call
// accept and reject, two-way and push-to-talk, unlock, clarity, sound, the settings pop-up,
// hang-up, and the controller's messages. Every action concerns the selected channel.

namespace {
// Style ids given to CommCircleButton and returned as the style argument of sigClicked;
// slotActionCircleButton switches on them.
constexpr int kStyleTalk = 0;
constexpr int kStyleCall = 1;
constexpr int kStyleLock = 2;
constexpr int kStyleHangup = 3;
// Device types 1 and 17 (the monitor camera) differ only in bit 4.
constexpr int kTypeBit4 = 0x10;
// The talk type passed to devTalkReq: the call button sends 0 and the push-to-talk button sends 1;
// stopTalk always stops with 0.
constexpr int kTalkTypeCall = 0;
constexpr int kTalkTypePushToTalk = 1;
// Sent as the sound type in devSoundReq and compared with byte 19 of DEV_SOUND_RESP, so only
// live-sound replies change the view.
constexpr int kSoundTypeLive = 0;
constexpr int kUnlockBoxWidth = 550;
constexpr int kUnlockBoxHeight = 250;

const char *yesNo(bool b)
{
    return b ? "true" : "false";
}

// Button roles are found by these names rather than by list position, because changeBtnViewStyle
// moves styles between buttons.
QString talkName() { return CommCircleButton::getStyleName(kStyleTalk); }
QString callName() { return CommCircleButton::getStyleName(kStyleCall); }
QString lockName() { return CommCircleButton::getStyleName(kStyleLock); }
QString hangupName() { return CommCircleButton::getStyleName(kStyleHangup); }

// The replies to the page's own requests (the controller's pushes and hang-ups are not).
bool answersARequest(unsigned int cmd)
{
    // Only these six replies go through the ledger; every other command falls through to the
    // switch in recvMsgEvent.
    switch (cmd) {
    case SET_TALK_VOLUME_RESP:
    case SET_DEV_TALK_VOLUME_RESP:
    case DEV_UNLOCK_RESP:
    case DEV_TALK_RESP:
    case DEV_PIXCH_RESP:
    case DEV_SOUND_RESP:
        return true;
    default:
        return false;
    }
}
} // namespace

// --- buttons -------------------------------------------------------------------------------

void VideoViewForm::createButtons(QWidget *area)
{
    // The creation order fixes the indices the other methods rely on: 0 is always hang-up, 1 takes
    // call or lock, and 2 is the button hidden by the two-button layout.
    for (int style : {kStyleHangup, kStyleCall, kStyleTalk}) {
        auto *button = new CommCircleButton(style, m_btnSize, area);
        connect(button, &CommCircleButton::sigClicked, this, &VideoViewForm::slotActionCircleButton);
        button->show();
        m_btnList.append(button);
    }
    // For example, m_btnSize 100 on a 1024 x 600 page gives c = 250 and left = 904; three buttons
    // then sit at tops 80, 250 and 420, and two at 150 and 350.
    arrangeButtons(3);
}

// Three buttons: tops c - 1.7 s, c and c + 1.7 s; two: c - s and c + s, the third hidden.
void VideoViewForm::arrangeButtons(int count)
{
    const int s = m_btnSize;
    const int c = (m_height - s) / 2;
    const int left = m_width - s - 20;
    if (count == 3) {
        m_btnList.at(0)->setGeometry(left, int(c - 1.7 * s), s, s);
        m_btnList.at(1)->setGeometry(left, c, s, s);
        m_btnList.at(2)->setGeometry(left, int(c + 1.7 * s), s, s);
        for (CommCircleButton *b : m_btnList)
            b->show();
    } else {
        m_btnList.at(0)->setGeometry(left, c - s, s, s);
        m_btnList.at(1)->setGeometry(left, c + s, s, s);
        m_btnList.at(0)->show();
        m_btnList.at(1)->show();
        m_btnList.at(2)->hide();
    }
}

void VideoViewForm::setButtonStyle(CommCircleButton *button, int style)
{
    // A new style clears the checked mark; the same style keeps it.
    if (button->style() != style)
        button->setStyle(style);
}

// Callers must check the result, since no button may carry the style; for example, lockName
// matches nothing while the third button is in talk style.
CommCircleButton *VideoViewForm::buttonNamed(const QString &name) const
{
    for (CommCircleButton *b : m_btnList) {
        if (b->objectName() == name)
            return b;
    }
    return nullptr;
}

bool VideoViewForm::selectionValid() const
{
    return m_select_no >= 0 && m_select_no < m_channelList.size();
}

VideoItem *VideoViewForm::selectedItem() const
{
    // Bounded by the tile list rather than the channel list, so it can return null where
    // selectionValid is true, and the reverse.
    return m_select_no >= 0 && m_select_no < m_itemList.size() ? m_itemList.at(m_select_no) : nullptr;
}

int VideoViewForm::getDevType(int index) const
{
    // An index out of range is logged and looks up device 0's type instead.
    int dev = 0;
    if (index >= 0 && index < m_channelList.size())
        dev = m_channelList.at(index).dev_no;
    else
        qDebug() << "can not find dev type,index:" << index;
    return CommHander::getInstance()->getDevType(dev);
}

namespace {
// The call prompt covers `covered` (none: no tile): that tile alone carries the prompt mark,
// so a tile the prompt has left, whichever way, draws its loading again.
void coverWithCallPrompt(const QList<VideoItem *> &tiles, VideoItem *covered)
{
    for (VideoItem *tile : tiles) {
        const bool mark = tile == covered;
        if (tile->m_isCallPrompt != mark) {
            tile->m_isCallPrompt = mark;
            tile->update();
        }
    }
}
} // namespace

void VideoViewForm::changeBtnViewStyle(int mode)
{
    if (m_btnList.size() < 3)
        return;
    // Clearing bit 4 makes both camera types compare as 1: 17 & ~0x10 = 1.
    const int type = getDevType(m_select_no) & ~kTypeBit4;
    bool accepted = false;
    // The accepted flag matters only in call mode; in other modes it stays false and is not read.
    if (mode == kModeCall) {
        if (selectionValid())
            accepted = m_channelList.at(m_select_no).is_show_call_dialog != 0;
        else
            qDebug() << "changeBtnViewStyle" << " can not find index:" << m_select_no;
    }
    CommCircleButton *b0 = m_btnList.at(0);
    CommCircleButton *b1 = m_btnList.at(1);
    CommCircleButton *b2 = m_btnList.at(2);
    // An unaccepted call hides every button, puts the top bar in mode -1 and marks only the
    // selected tile, then returns before any restyling.
    if (mode == kModeCall && !accepted) {
        for (CommCircleButton *b : m_btnList)
            b->hide();
        m_topBar->changeModeView(-1);
        coverWithCallPrompt(m_itemList, selectedItem());
        m_callSelectForm->show();
        m_callSelectForm->raise();
        return;
    }
    setButtonStyle(b0, kStyleHangup);
    // An accepted call shows hang-up and lock only; the talk button is hidden by the two-button
    // layout.
    if (mode == kModeCall) {
        setButtonStyle(b1, kStyleLock);
        arrangeButtons(2);
        m_topBar->changeModeView(kModeCall);
    } else if (mode == kModeMotion) {
        setButtonStyle(b1, kStyleCall);
        setButtonStyle(b2, kStyleTalk);
        arrangeButtons(type == 1 ? 3 : 2);
    } else {
        setButtonStyle(b1, kStyleCall);
        setButtonStyle(b2, type == 1 ? kStyleTalk : kStyleLock);
        arrangeButtons(3);
    }
    // Leaving call-prompt display clears the mark from every tile so they draw their loading
    // again.
    coverWithCallPrompt(m_itemList, nullptr);
    m_callSelectForm->hide();
    m_topBar->setSingleView(m_mode, m_usedCount <= 1);
}

void VideoViewForm::setBtnEnabled(bool on)
{
    // The hang-up button stays enabled even when everything else is disabled, so a stalled stream
    // can still be hung up.
    for (CommCircleButton *b : m_btnList)
        b->setEnabled(on || b->objectName() == hangupName());
    m_topBar->setBtnEnabled(on);
}

void VideoViewForm::slotActionVideoChange(STR_VIDEO_HANDLE handle)
{
    // Only a VideoItem sender counts; a direct call without a sender does nothing.
    const auto *tile = qobject_cast<VideoItem *>(sender());
    if (!tile)
        return;
    qDebug() << "curr_item->getNvrChannel():" << tile->getNvrChannel() << ",m_select_no:" << m_select_no;
    // Stream changes on tiles other than the one showing the selected channel's device leave the
    // buttons alone.
    if (!selectionValid() || tile->getNvrChannel() != m_channelList.at(m_select_no).dev_no)
        return;
    setBtnEnabled(handle.action == VIDEO_ACITON_PLAY);
    changeBtnViewStyle(m_channelList.at(m_select_no).mode);
}

void VideoViewForm::refreshSubDevInfo(int index)
{
    // The tile and the channel record are bounds-checked separately; the top bar's sound and
    // clarity icons follow the tile even when no record exists.
    VideoItem *tile = index >= 0 && index < m_itemList.size() ? m_itemList.at(index) : nullptr;
    if (tile) {
        m_topBar->setSoundIcon(tile->isMute());
        m_topBar->setClarityIcon(tile->getClarity());
    }
    if (index < 0 || index >= m_channelList.size()) {
        qDebug() << "refreshSubDevInfo" << " can not find index";
        return;
    }
    const STR_VIDEO_CHANNEL &c = m_channelList.at(index);
    setViewMode(c.mode);
    const bool talking = tile && tile->isTalking();
    if (CommCircleButton *call = buttonNamed(callName()))
        call->setChecked(talking);
    if (m_channelList.at(m_select_no).mode == kModeMonitor)
        m_topBar->changeTalkIcon(talking);
    if (CommCircleButton *lock = buttonNamed(lockName()))
        lock->setChecked(false);
    // Buttons other than hang-up are enabled only while the tile is playing.
    setBtnEnabled(tile && tile->getState() == VIDEO_STATE_PLAYING);
}

// --- actions -------------------------------------------------------------------------------

void VideoViewForm::slotActionCircleButton(int style, bool checked)
{
    qDebug() << "style:" << style << ",flag:" << yesNo(checked);
    switch (style) {
    case kStyleTalk:
        dealActionTalk(checked);
        break;
    case kStyleCall:
        dealActionCall(checked);
        break;
    case kStyleLock:
        dealActionUnlock();
        break;
    case kStyleHangup:
        dealActionHangup(checked);
        break;
    default:
        break;
    }
}

void VideoViewForm::dealActionCall(bool on)
{
    qDebug() << "dealActionCall";
    VideoItem *tile = selectedItem();
    // With no selected tile, or a hidden one, nothing changes and no request goes out.
    if (!tile || !tile->isVisible())
        return;
    // While a call is on, the push-to-talk button is disabled, so only one talk mode runs at a
    // time.
    for (CommCircleButton *b : m_btnList) {
        if (b->objectName() == talkName())
            b->setEnabled(!on);
        else if (b->objectName() == callName())
            b->setChecked(on);
    }
    // Read before the request goes out; the top bar's talk icon follows only in monitor mode.
    const bool monitor = selectionValid() && m_channelList.at(m_select_no).mode == kModeMonitor;
    if (on) {
        tile->setTalking(true);
        tile->setTip(true, tr("Calling..."), 2, QString());
    } else {
        tile->setTalking(false);
        tile->setTip(true, tr("Call end"), 1, QString());
    }
    // The reply, DEV_TALK_RESP, reaches dealTalkResp only through the ledger and only for the
    // selected device.
    if (selectionValid())
        sendTalkReq(m_channelList.at(m_select_no).dev_no, on ? 1 : 0, kTalkTypeCall);
    if (monitor)
        m_topBar->changeTalkIcon(on);
}

void VideoViewForm::dealActionTalk(bool pressed)
{
    qDebug() << "dealActionTalk";
    VideoItem *tile = selectedItem();
    if (!tile || !tile->isVisible())
        return;
    // Mirrors dealActionCall: holding push-to-talk disables the call button.
    for (CommCircleButton *b : m_btnList) {
        if (b->objectName() == callName())
            b->setEnabled(!pressed);
        else if (b->objectName() == talkName())
            b->setChecked(pressed);
    }
    const bool monitor = selectionValid() && m_channelList.at(m_select_no).mode == kModeMonitor;
    if (pressed) {
        qDebug() << "Long press to speak";
        tile->setTalking(true);
        tile->setTip(true, tr("Long press to speak"), 1, tr("Speaking..."));
    } else {
        tile->setTalking(false);
        tile->setTip(true, tr("Speak end"), 1, QString());
    }
    if (selectionValid())
        sendTalkReq(m_channelList.at(m_select_no).dev_no, pressed ? 1 : 0, kTalkTypePushToTalk);
    if (monitor)
        m_topBar->changeTalkIcon(pressed);
}

void VideoViewForm::dealActionUnlock()
{
    auto *box = new CommCenterMessageBox(this);
    box->setOptionWidgetMinimumSize(kUnlockBoxWidth, kUnlockBoxHeight);
    // The box does not wait: the selection may move before Ok. It opens the door it asked about,
    // never whatever is selected when Ok comes.
    m_unlockDevNo = selectionValid() ? m_channelList.at(m_select_no).dev_no : -1;
    if (selectedItem())
        box->setMessage(tr("Tips"), tr("Are you sure you want to unlock it?"), Qt::AlignHCenter);
    // Ok leads to slotActionUnlock, which acts on the device stored above rather than on the
    // current selection.
    connect(box, &CommMessageBox::okSignal, this, &VideoViewForm::slotActionUnlock);
    box->show();
}

void VideoViewForm::slotActionUnlock()
{
    // The device is read and cleared first, so a second Ok finds -1 and sends nothing.
    const int dev = m_unlockDevNo;
    m_unlockDevNo = -1;
    bool shown = false;
    // For example, if the device's channel was freed by a hang-up while the box was open, no used
    // record names it and nothing is unlocked.
    for (const STR_VIDEO_CHANNEL &c : m_channelList)
        shown = shown || (c.is_used == 1 && c.dev_no == dev);
    if (dev < 0 || !shown) {
        qDebug() << "slotActionUnlock: device" << dev << "is no longer shown, nothing unlocked";
        return;
    }
    CommHander::getInstance()->devUnlockReq(dev, 1);
    // The reply is keyed by the request id and device; replyTaken shows its tip only while that
    // device is still selected.
    expectReply(DEV_UNLOCK_REQ, dev);
}

void VideoViewForm::dealActionHangup(bool flag)
{
    qDebug() << "dealActionHangup" << ":" << yesNo(flag);
    // The selected record is freed before the hang-up so that changeVideoShow(nullptr) lays the
    // page out without it.
    if (selectionValid()) {
        m_channelList[m_select_no].is_show_call_dialog = 0;
        m_channelList[m_select_no].is_used = 0;
    }
    stopTalk(m_select_no);
    CommHander *h = CommHander::getInstance();
    h->devHangupReq(-1);
    // The controller needs a moment on the small screen's hardware before the new layout.
    if (h->m_screenType == 1 && hangupPauseMs > 0)
        QThread::msleep(static_cast<unsigned long>(hangupPauseMs));
    changeVideoShow(nullptr);
}

void VideoViewForm::sendTalkReq(int devNo, int onOff, int talkType)
{
    CommHander::getInstance()->devTalkReq(devNo, onOff, talkType);
    // Each talk request is registered so that only a reply from this visit reaches dealTalkResp.
    expectReply(DEV_TALK_REQ, devNo);
}

void VideoViewForm::stopTalk(int index)
{
    // A negative index stops every tile; otherwise only that tile. A stop request goes out for
    // each tile's device whether or not it was talking.
    for (int i = 0; i < m_itemList.size(); ++i) {
        if (index >= 0 && i != index)
            continue;
        VideoItem *tile = m_itemList.at(i);
        tile->setTalking(false);
        tile->setTip(false, QString(), 0, QString());
        sendTalkReq(tile->getNvrChannel(), 0, kTalkTypeCall);
    }
    // The call and talk buttons are re-enabled and unchecked whatever the index.
    for (CommCircleButton *b : m_btnList) {
        if (b->objectName() == callName() || b->objectName() == talkName()) {
            b->setEnabled(true);
            b->setChecked(false);
        }
    }
}

void VideoViewForm::hangupItem(int index)
{
    CommHander *h = CommHander::getInstance();
    // The same rule applies as in stopTalk: negative means every tile. Tiles go idle and their
    // devices are hung up, but the channel records are left for the caller to free.
    for (int i = 0; i < m_itemList.size(); ++i) {
        if (index >= 0 && i != index)
            continue;
        VideoItem *tile = m_itemList.at(i);
        tile->setState(VIDEO_STATE_IDLE);
        h->devHangupReq(tile->getNvrChannel());
    }
}

void VideoViewForm::slotHangupAll()
{
    // Every channel in use is stopped and hung up; the accepted-call flag is cleared on all four,
    // while is_used is left unchanged.
    for (int i = 0; i < m_channelList.size(); ++i) {
        qDebug() << "hangup i:" << i << ",is_used:" << int(m_channelList.at(i).is_used);
        if (m_channelList.at(i).is_used == 1) {
            stopTalk(i);
            hangupItem(i);
        }
        m_channelList[i].is_show_call_dialog = 0;
    }
}

void VideoViewForm::slotActionCallAccepted()
{
    if (!selectionValid())
        return;
    // A reference, so the flag set below stays in the list.
    STR_VIDEO_CHANNEL &c = m_channelList[m_select_no];
    CommHander *h = CommHander::getInstance();
    h->devPickupReq(c.dev_no);
    sendTalkReq(c.dev_no, 1, kTalkTypeCall);
    // Set before changeBtnViewStyle so that it takes the accepted branch: the prompt closes, and
    // hang-up and lock appear.
    c.is_show_call_dialog = 1;
    changeBtnViewStyle(c.mode);
    if (VideoItem *tile = selectedItem()) {
        tile->setTalking(true);
        tile->m_playSeconds = 0;
    }
}

void VideoViewForm::slotActionCallRejected()
{
    // Rejecting frees the record, stops talk and hangs up the selected tile, then re-evaluates the
    // layout.
    if (selectionValid()) {
        m_channelList[m_select_no].is_show_call_dialog = 0;
        m_channelList[m_select_no].is_used = 0;
    }
    stopTalk(m_select_no);
    hangupItem(m_select_no);
    changeVideoShow(nullptr);
}

void VideoViewForm::slotScreenOnOff(bool on)
{
    // Only a screen turning off while the page is visible counts; it acts like a press of the
    // hang-up button.
    if (!isVisible() || on)
        return;
    slotActionCircleButton(kStyleHangup, false);
}

void VideoViewForm::slotActionChangeClarity(bool flag)
{
    qDebug() << "slotActionChangeClarity" << " flag:" << yesNo(flag);
    if (!selectionValid())
        return;
    // The channel's pixch and the icons change only when the successful DEV_PIXCH_RESP arrives.
    const int dev = m_channelList.at(m_select_no).dev_no;
    CommHander::getInstance()->devPixchReq(dev, flag ? 1 : 0);
    expectReply(DEV_PIXCH_REQ, dev);
}

void VideoViewForm::slotActionChangeSound(bool flag)
{
    qDebug() << "slotActionChangeSound" << " flag:" << yesNo(flag);
    if (selectionValid()) {
        const int dev = m_channelList.at(m_select_no).dev_no;
        // Muting sends 0 and unmuting sends 1, matching the record's onoff where 1 means sound on;
        // the tile mutes at once, and the reply sets it again from the echoed value.
        CommHander::getInstance()->devSoundReq(dev, kSoundTypeLive, flag ? 0 : 1);
        expectReply(DEV_SOUND_REQ, dev);
    }
    if (VideoItem *tile = selectedItem())
        tile->setMute(flag);
}

void VideoViewForm::slotConfigFormClicked()
{
    // Each click toggles the pop-up, and each opening hands it the selected device.
    m_configShown = !m_configShown;
    if (!m_configShown) {
        m_configForm->hide();
        return;
    }
    if (selectionValid())
        m_configForm->setDevNo(m_channelList.at(m_select_no).dev_no);
    m_configForm->show();
    m_configForm->raise();
}

// --- controller messages -------------------------------------------------------------------

void VideoViewForm::toast(const QString &text)
{
    showMessage(text, 1000, 2000, 1000);
}

void VideoViewForm::recvMsgEvent(unsigned int cmd, const char *data, int)
{
    // The dispatcher has dropped every message shorter than its row of the reply table and
    // hands over a zero-filled copy; reads stay within the row's length.
    const CommReplyRow *row = CommReplyTable::find(cmd);
    // Commands without a row in the reply table, and null data, are ignored.
    if (!row || !data)
        return;
    // All reads go through this view, which is limited to the row's minimum length.
    const PayloadView p(data, row->minLength);
    // A reply changes the view only when it settles a request of this visit (the rule:
    // comm/CommReplyLedger.h); the ledger hands it back to replyTaken.
    if (answersARequest(cmd)) {
        m_replies.hear(CommReplyLedger::Answer::of(cmd, p, CommMsgHander::dispatchedMessage()));
        return;
    }
    switch (cmd) {
    case PUSH_DEV_EVENT_REQ:
        changeVideoShow(reinterpret_cast<const quint8 *>(data));
        break;
    case DEV_HANGUP_REQ:
        // The device number is read from the payload by the reply table, not at a fixed offset
        // here.
        dealDevHangup(CommReplyTable::deviceOf(cmd, p));
        break;
    default:
        break;
    }
}

// The three outcomes that settle a request of this visit all end in replyTaken.
void VideoViewForm::changeSettled(const Change &, const Answer &answer)
{
    replyTaken(answer);
}

void VideoViewForm::refusalHeld(const Change &, const Answer &answer)
{
    replyTaken(answer);
}

void VideoViewForm::settledAgain(const Change &, const Answer &answer)
{
    replyTaken(answer);
}

void VideoViewForm::endedVisitAnswered(const Change &, const Answer &)
{
}

void VideoViewForm::replyTaken(const Answer &answer)
{
    const quint32 cmd = answer.replyId;
    const PayloadView &p = answer.payload;
    // An answer heard as the facade's settings signal carries no bytes, only its result.
    const int result = p.isEmpty() ? (answer.ok ? 0 : 1) : CommReplyTable::resultOf(cmd, p);
    const int dev = answer.devNo;
    // Most replies act only when their device is still the selected one; SET_TALK_VOLUME_RESP
    // toasts regardless.
    const bool forSelected = selectionValid() && dev == m_channelList.at(m_select_no).dev_no;
    VideoItem *tile = selectedItem();

    switch (cmd) {
    case SET_TALK_VOLUME_RESP:
        toast(result != 0 ? tr("Set failed!") : tr("Set successfully!"));
        break;
    case SET_DEV_TALK_VOLUME_RESP:
        if (forSelected)
            toast(result != 0 ? tr("Set failed!") : tr("Set successfully!"));
        break;
    case DEV_UNLOCK_RESP: {
        if (!forSelected || !tile)
            break;
        // Byte 19 chooses the wording: non-zero reads as unlock, zero as lock.
        const bool unlock = p.u8(19) != 0;
        const bool failed = result != 0;
        const QString text = failed ? (unlock ? tr("Unlock failed!") : tr("Lock failed!"))
                                    : (unlock ? tr("Unlock successfully!") : tr("Lock successfully!"));
        if (tile->isVisible())
            tile->setTip(true, text, 1, QString());
        break;
    }
    case DEV_TALK_RESP:
        // The on/off value echoed at bytes 20 and 21 tells dealTalkResp whether a start or a stop
        // was answered.
        if (forSelected)
            dealTalkResp(result, p.u16(20));
        break;
    case DEV_PIXCH_RESP:
        if (!forSelected)
            break;
        if (result != 0) {
            toast(tr("Failed!"));
            break;
        }
        // On success, byte 19 becomes the record's clarity and drives both the tile and the
        // top-bar icon.
        m_channelList[m_select_no].pixch = p.u8(19);
        if (tile)
            tile->setClarity(p.u8(19) != 0);
        m_topBar->setClarityIcon(p.u8(19) != 0);
        toast(tr("Successfully!"));
        break;
    case DEV_SOUND_RESP: {
        if (!forSelected || p.u8(19) != kSoundTypeLive)
            break;
        // Byte 20 is the echoed on/off: 1 means sound on, and any other value mutes the tile and
        // the icon.
        const quint8 onoff = p.u8(20);
        m_channelList[m_select_no].onoff = onoff;
        if (tile)
            tile->setMute(onoff != 1);
        m_topBar->setSoundIcon(onoff != 1);
        toast(result != 0 ? tr("Failed!") : tr("Successfully!"));
        break;
    }
    default:
        break;
    }
}

void VideoViewForm::dealDevHangup(int dev_no)
{
    // Free records keep their old device numbers: the channel that really shows the device is
    // the one in use; only when none is, the first record naming it is freed.
    int found = -1;
    // For example, if free record 0 still names device 2 and record 3 uses it, record 3 is the one
    // freed.
    for (int i = 0; i < m_channelList.size() && found < 0; ++i) {
        if (m_channelList.at(i).is_used == 1 && m_channelList.at(i).dev_no == dev_no)
            found = i;
    }
    for (int i = 0; i < m_channelList.size() && found < 0; ++i) {
        if (m_channelList.at(i).dev_no == dev_no)
            found = i;
    }
    if (found >= 0) {
        m_channelList[found].is_used = 0;
        m_channelList[found].is_show_call_dialog = 0;
        qDebug() << "i:" << found << ",is_show_call_dialog:" << "false";
    }
    // The layout is re-evaluated even when no record names the device.
    changeVideoShow(nullptr);
}

void VideoViewForm::dealTalkResp(int result, int onOff)
{
    VideoItem *tile = selectedItem();
    // On failure, call and talk are re-enabled and call is unchecked; only a failed start (onOff
    // 1) shows the occupied tip.
    if (result != 0) {
        for (CommCircleButton *b : m_btnList) {
            if (b->objectName() == callName()) {
                b->setEnabled(true);
                b->setChecked(false);
            } else if (b->objectName() == talkName()) {
                b->setEnabled(true);
            }
        }
        if (onOff == 1) {
            if (tile) {
                tile->setTalking(false);
                tile->setTip(true, tr("Call is occupied"), 1, QString());
            }
            if (m_channelList.at(m_select_no).mode == kModeMonitor)
                m_topBar->changeTalkIcon(false);
        }
        return;
    }
    // A successful stop changes nothing; a successful start also sends a live-sound-off request
    // for the selected device.
    if (onOff == 1) {
        // Talking: the live sound goes off so the speaker does not feed the microphone.
        slotActionChangeSound(true);
        m_topBar->setSoundIcon(true);
    }
}
