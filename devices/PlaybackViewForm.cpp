/*
 * Hosts the playback page: a video tile above the control bar, under a transparent top bar. On
 * each show it picks the start time, from a record's text or from the current clock, and hands it
 * to the bar; on hide it stops the tile and the bar. The bar and the tile are wired both ways so
 * each reports its video changes to the other. The page turns the bar's loading requests into the
 * loading panel, and the panel's time-out into the bar's dataTimeout. It also confirms and sends
 * day deletion, shows toasts for speed and sound replies, and passes the controller's play-state
 * pushes to the tile.
 */
#include "devices/PlaybackViewForm.h"

#include "comm/CommCenterMessageBox.h"
#include "comm/CommLoading.h"
#include "comm/CommTopBar.h"
#include "ctrl/LogTag.h"
#include "ctrl/MsgTypes.h"
#include "devices/PlaybackTimelineForm.h"
#include "devices/VideoItem.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommReplyTable.h"
#include "sys/GlobalClock.h"
#include "sys/MainStatusBar.h"

#include <QDateTime>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr int kPlaybackSound = 1;
const QTime kRestartAfterDelete(8, 0, 0);

// Byte offsets the reply table does not name.
constexpr int kSoundType = 19;
constexpr int kPushState = 2;
constexpr int kPushSound = 5;
constexpr int kStartTextLength = 19; // "yyyy-MM-dd hh:mm:ss"

// Zeroed first, so any field not set here is sent as 0.
STR_RECORD_TIME recordTime(const QDate &day, const QTime &time)
{
    STR_RECORD_TIME t;
    std::memset(&t, 0, sizeof(t));
    t.year = quint16(day.year());
    t.month = quint8(day.month());
    t.day = quint8(day.day());
    t.hour = quint8(time.hour());
    t.minute = quint8(time.minute());
    t.second = quint8(time.second());
    return t;
}
} // namespace

PlaybackViewForm::PlaybackViewForm(QWidget *parent)
    : CommRequestPage(parent)
{
    setObjectName(QStringLiteral("PlaybackViewForm"));
    storeDevNo(0);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#PlaybackWidget{background-color:rgba(0,0,0,0);}"));
    const CommHander *hander = CommHander::getInstance();
    // The bar takes a third of the screen height: 160 on a 480-high screen.
    m_barHeight = hander->m_screenHeight / 3;
    UI_LOG("Playback") << QStringLiteral("timeLineHeight:%1").arg(m_barHeight);
    const int statusHeight = MainStatusBar::getInstance()->height();

    m_container = new QWidget(this);
    m_container->setObjectName(QStringLiteral("PlaybackWidget"));
    auto *grid = new QGridLayout(m_container);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // The tile and the bar are built in the container they are laid out in (adopting a built
    // subtree makes the toolkit resolve its style sheets again); the bar takes its parent's size,
    // the page's, so the container has it until its own geometry is set below.
    m_container->resize(size());
    m_tile = new VideoItem(devNo(), m_container);
    m_tile->setVideoType(1);
    m_bar = new PlaybackTimelineForm(m_barHeight, m_container);
    m_bar->setMinimumHeight(m_barHeight);
    m_bar->setVideoItem(m_tile);
    m_bar->setVideoTop(statusHeight);
    grid->addWidget(m_tile, 0, 0);
    grid->addWidget(m_bar, 1, 0);

    initTopBar(CommTopBar::Look::Transparent);
    layout()->setAlignment(Qt::AlignTop);
    // The video lies under the top bar, which covers its top.
    m_container->setGeometry(0, 0, hander->m_screenWidth, hander->m_screenHeight - statusHeight);
    // Lowered so that the top bar, laid over the same area, is drawn above the video.
    m_container->lower();

    m_loading = new CommLoading(this);
    m_loading->hide();
    m_toggleTimer = new QTimer(this);
    m_toggleTimer->setObjectName(QStringLiteral("PlaybackViewForm_m_toggleTimer"));
    m_toggleTimer->setSingleShot(true);
    // The single-shot timer only re-enables toggling; slotCtrlLoadingShow disables toggling and
    // restarts the timer.
    connect(m_toggleTimer, &QTimer::timeout, this, [this] { m_canTogglePlay = true; });

    connect(m_bar, &PlaybackTimelineForm::sigActionShowLoading, this,
            &PlaybackViewForm::slotCtrlLoadingShow);
    connect(m_bar, &PlaybackTimelineForm::sigDeleteVideo, this, &PlaybackViewForm::slotDeleteVideo);
    connect(m_bar, &PlaybackTimelineForm::sigActionVideoChange, m_tile,
            &VideoItem::slotActionVideoChange);
    connect(m_tile, &VideoItem::sigActionVideoChange, m_bar,
            &PlaybackTimelineForm::slotActionVideoChange);
    // When the loading panel runs out, the bar gives up its queries and shows an empty day.
    connect(m_loading, &CommLoading::sigLoadingTimeout, this, &PlaybackViewForm::slotGetDataTimeout);

    // The tile gets what the bar and the status bar leave: 480 - 160 - 30 = 290 with a 30-high
    // status bar.
    m_tile->setMinimumSize(width(), hander->m_screenHeight - m_barHeight - statusHeight);
    m_bar->setFixedSize(width(), m_barHeight);
    retranslateUi();
}

PlaybackViewForm::~PlaybackViewForm()
{
    QPixmapCache::clear();
}

void PlaybackViewForm::retranslateUi()
{
    setTitle(tr("Playback"));
    m_bar->retranslateCalendar();
    update();
}

void PlaybackViewForm::setDevNo(int dev_no)
{
    CommRequestPage::setDevNo(dev_no);
    m_tile->setDevNo(dev_no);
    m_bar->setDevNo(dev_no);
}

void PlaybackViewForm::setSelectTime(bool is_from_record, qint64 utc_time,
                                     const QString &date_time)
{
    m_isFromRecord = is_from_record;
    // Outside a record, utc_time is kept as given and the text is not read.
    if (!is_from_record) {
        m_msg_select_time = utc_time;
        return;
    }
    if (date_time.isEmpty()) {
        // With no text the time is shifted by the zone in whole hours: zone 8 adds 28800 seconds.
        m_msg_select_time = utc_time + qint64(GlobalClock::getInstance()->getZone()) * 3600;
        return;
    }
    // The text is the unit's wall clock: read as UTC, so that the process's own zone (an hour
    // it skips or repeats) plays no part.
    const QDate day = QDate::fromString(date_time.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(date_time.mid(11), QStringLiteral("hh:mm:ss"));
    const QDateTime start(day, time, Qt::UTC);
    // The text must be exactly 19 characters, with a space at index 10, and parse to a valid time.
    // Otherwise the call repeats with empty text and falls back to the zone shift.
    if (date_time.size() != kStartTextLength || date_time.at(10) != QLatin1Char(' ') || !start.isValid()) {
        UI_LOG("Playback") << QStringLiteral("start text [%1] is no time, the record's own used")
                                  .arg(date_time);
        setSelectTime(true, utc_time, QString());
        return;
    }
    m_msg_select_time = GlobalClock::localSecsOf(start.date(), start.time());
    UI_LOG("Playback") << QStringLiteral("m_msg_select_time:%1").arg(m_msg_select_time);
}

void PlaybackViewForm::playAtTime(qint64 t)
{
    // Toggling is allowed again and the tile is reset to idle before the bar starts its query
    // chain.
    m_canTogglePlay = true;
    m_tile->setState(VIDEO_STATE_IDLE);
    m_bar->initForTime(t);
}

void PlaybackViewForm::showEvent(QShowEvent *event)
{
    CommRequestPage::showEvent(event);
    UI_LOG("Playback") << "PlaybackViewForm::showEvent";
    if (m_isFromRecord) {
        playAtTime(m_msg_select_time);
    } else {
        const qint64 now = GlobalClock::getInstance()->getLocal();
        UI_LOG("Playback") << QStringLiteral("PlaybackViewForm time:%1").arg(now);
        playAtTime(now);
    }
    // Cleared so that the next show starts at the current time unless setSelectTime comes first.
    m_isFromRecord = false;
}

void PlaybackViewForm::hideEvent(QHideEvent *event)
{
    UI_LOG("Playback") << "PlaybackViewForm hideEvent";
    // Stopped before the base hide handling runs.
    stopPlayback();
    CommRequestPage::hideEvent(event);
}

void PlaybackViewForm::stopPlayback()
{
    m_canTogglePlay = true;
    m_loading->startLoading(0, 0);
    cancelWait();
    m_tile->setPlayImage(QImage());
    QPixmapCache::clear();
    m_tile->stopVideo();
    // The bar's stop comes last: it gives up the pending queries and sends the controller the stop
    // command.
    m_bar->stopPlayback();
}

void PlaybackViewForm::slotCtrlLoadingShow(int msec)
{
    // A press right after the loading panel changed must not toggle a recording still starting.
    m_canTogglePlay = false;
    m_loading->startLoading(msec, 0);
    m_toggleTimer->start(kToggleGuardMs);
}

void PlaybackViewForm::slotGetDataTimeout()
{
    m_bar->dataTimeout();
}

// The bounds are inclusive. On a 450-high page with a 160-high bar, y counts from the top bar's
// height to 290; in full screen, with a 50-high bar, it counts up to 400.
bool PlaybackViewForm::inVideoArea(int y) const
{
    // The bar's height as it stands: in full screen only its top row is left.
    return y >= topBar()->height() && y <= height() - m_bar->height();
}

void PlaybackViewForm::mousePressEvent(QMouseEvent *event)
{
    // After a toggle, presses go straight to the base handler until the next release.
    if (m_pressLocked) {
        CommRequestPage::mousePressEvent(event);
        return;
    }
    if (!inVideoArea(int(std::lround(event->localPos().y())))) {
        CommRequestPage::mousePressEvent(event);
        return;
    }
    // Only the third press counted since the last release acts; the first two return without
    // reaching the base handler.
    if (++m_pressCount <= 2)
        return;
    m_pressCount = 0;
    m_pressLocked = true;
    const int state = m_tile->getState();
    // The tile's play state is flipped only while it plays or is paused, and only if no loading
    // change happened within the guard time.
    if (m_canTogglePlay && (state == VIDEO_STATE_PLAYING || state == VIDEO_STATE_PAUSE))
        m_tile->setPlayState(!m_tile->getPlayState(), true);
    CommRequestPage::mousePressEvent(event);
}

void PlaybackViewForm::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressLocked = false;
    // A release unlocks and restarts the count.
    m_pressCount = 0;
    CommRequestPage::mouseReleaseEvent(event);
}

void PlaybackViewForm::slotDeleteVideo(QDate date)
{
    // Kept for slotActionDelete and for the restart in replySucceeded.
    m_deleteDate = date;
    const CommHander *hander = CommHander::getInstance();
    auto *box = new CommCenterMessageBox(this);
    box->setOptionWidgetMinimumSize(hander->m_screenWidth / 2, hander->m_screenHeight / 3);
    box->setMessage(tr("Confirm deletion"),
                    tr("All videos on the selected date will be deleted, and the videos cannot "
                       "be recovered after deletion"),
                    Qt::AlignHCenter);
    connect(box, &CommMessageBox::okSignal, this, &PlaybackViewForm::slotActionDelete);
    box->show();
}

void PlaybackViewForm::slotActionDelete()
{
    UI_LOG("Playback") << QStringLiteral("[slotActionDelete] delete video,date=%1")
                              .arg(m_deleteDate.toString(QStringLiteral("yyyy-MM-dd")));
    // The playback is left to the controller; the tile shows it as ended meanwhile.
    m_tile->setState(VIDEO_STATE_PLAY_END);
    const int dev = devNo();
    const QDate day = m_deleteDate;
    // Device and day are captured by value, so a later delete pick does not change this request,
    // which covers the whole day from 00:00:00 to 23:59:59.
    sendRequest(DEV_DELETE_RECORD_VIDEO_REQ, [dev, day] {
        CommHander::getInstance()->devDeleteRecordVideoReq(dev, recordTime(day, QTime(0, 0, 0)),
                                                           recordTime(day, QTime(23, 59, 59)));
    });
}

CommRequestPage::Texts PlaybackViewForm::requestTexts(quint32 requestId) const
{
    Texts t;
    // Other requests get the default texts.
    if (requestId != DEV_DELETE_RECORD_VIDEO_REQ)
        return t;
    t.busy = tr("Deleting record,please wait");
    t.busyMs = kDeleteWaitMs;
    t.success = tr("Delete record successfully!");
    t.failure = tr("Delete record failed!");
    t.timeout = tr("Delete record timeout!");
    return t;
}

void PlaybackViewForm::replySucceeded(quint32 replyId, const PayloadView &)
{
    if (replyId != DEV_DELETE_RECORD_VIDEO_RESP)
        return;
    // Also after the time-out: the day is gone, so the message centre must not show it again.
    emit sigChangeMessageRefreshFlag(false);
    // Playback restarts at 08:00:00 of the deleted day, with a fresh visit and fresh queries.
    m_bar->initForTime(GlobalClock::localSecsOf(m_deleteDate, kRestartAfterDelete));
}

void PlaybackViewForm::toast(const QString &text)
{
    const Texts t;
    // A default Texts supplies the fade and show times.
    showMessage(text, t.fadeInMs, t.showMs, t.fadeOutMs);
}

void PlaybackViewForm::otherMessage(unsigned int cmd, const char *data, int)
{
    // The dispatcher hands over its zero-filled copy of MSG_DATA_MAX bytes, checked against
    // the message's minimum length; the length it passes is 4 for some messages.
    const PayloadView p(data, data ? MSG_DATA_MAX : 0);
    switch (cmd) {
    case DEV_SET_RECORD_PLAY_SPEED_RESP:
        settingReply(cmd, p);
        break;
    case DEV_SOUND_RESP:
        // Sound replies count only for type 1, the playback sound.
        if (p.u8(kSoundType) == kPlaybackSound)
            settingReply(cmd, p);
        break;
    case PUSH_RECORD_VIDEO_STATE_REQ:
        playStatePush(p);
        break;
    default:
        break;
    }
}

// The control bar sends the speed and sound requests and shows no wait; their replies for this
// page's device give a toast, whoever asked.
void PlaybackViewForm::settingReply(unsigned int cmd, const PayloadView &reply)
{
    const CommReplyRow *row = CommReplyTable::find(cmd);
    // Replies whose table row lacks a device or result field, or that are for another device, are
    // ignored; a result of 0 counts as success.
    if (!row || !row->hasDevice() || !row->hasResult() || reply.u8(row->devOffset) != devNo())
        return;
    toast(reply.u8(row->resultOffset) == 0 ? tr("Successfully!") : tr("Failed!"));
}

void PlaybackViewForm::playStatePush(const PayloadView &p)
{
    const int state = p.u8(kPushState);
    UI_LOG("Playback") << QStringLiteral("recv PUSH_RECORD_VIDEO_STATE_REQ state:%1").arg(state);
    // States 0, 1 and 3 go to the tile as loading, playing and ended, and through its signal on to
    // the bar. Any other state changes nothing but the sound.
    switch (state) {
    case 0:
        m_tile->setState(VIDEO_STATE_LOADING);
        emit m_tile->sigActionVideoChange(makeVideoHandle(VIDEO_ACTION_INIT, 1));
        break;
    case 1:
        m_tile->setPlayImage(QImage());
        emit m_tile->sigActionVideoChange(makeVideoHandle(VIDEO_ACITON_PLAY, 0));
        break;
    case 3:
        m_tile->setState(VIDEO_STATE_PLAY_END);
        emit m_tile->sigActionVideoChange(makeVideoHandle(VIDEO_ACITON_PLAY_END, 0));
        break;
    default:
        break;
    }
    // Every push sets the bar's mute icon from the sound byte, with 1 meaning audible, and nothing
    // is sent back.
    m_bar->setMute(p.u8(kPushSound) != 1, false);
}
