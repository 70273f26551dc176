#include "devices/PlaybackViewForm.h"

#include "comm/CommCenterMessageBox.h"
#include "comm/CommLoading.h"
#include "comm/CommTopBar.h"
#include "comm/CommWTransition.h"
#include "ctrl/LogTag.h"
#include "ctrl/MsgTypes.h"
#include "devices/PlaybackTimelineForm.h"
#include "devices/VideoItem.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/GlobalClock.h"
#include "sys/MainStatusBar.h"
#include "sys/PayloadView.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr int kToastIn = 1000;
constexpr int kToastShow = 2000;
constexpr int kToastOut = 1000;
constexpr int kPlaybackSound = 1;
const QTime kRestartAfterDelete(8, 0, 0);

// Byte offsets of the messages the page reads.
constexpr int kDevice = 0;
constexpr int kDeleteResult = 36;
constexpr int kSpeedResult = 24;
constexpr int kSoundType = 19;
constexpr int kSoundResult = 21;
constexpr int kPushState = 2;
constexpr int kPushSound = 5;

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
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("PlaybackViewForm"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#PlaybackWidget{background-color:rgba(0,0,0,0);}"));
    const CommHander *hander = CommHander::getInstance();
    m_barHeight = hander->m_screenHeight / 3;
    UI_LOG("Playback") << QStringLiteral("timeLineHeight:%1").arg(m_barHeight);
    const int statusHeight = MainStatusBar::getInstance()->height();

    m_container = new QWidget(this);
    m_container->setObjectName(QStringLiteral("PlaybackWidget"));
    auto *grid = new QGridLayout(m_container);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_tile = new VideoItem(m_devNo, this);
    m_tile->setVideoType(1);
    m_bar = new PlaybackTimelineForm(m_barHeight, this);
    m_bar->setMinimumHeight(m_barHeight);
    m_bar->setVideoItem(m_tile);
    m_bar->setVideoTop(statusHeight);
    grid->addWidget(m_tile, 0, 0);
    grid->addWidget(m_bar, 1, 0);

    initTopBar();
    topBar()->setTransparentStyle();
    layout()->setAlignment(Qt::AlignTop);
    // The video lies under the top bar, which covers its top.
    m_container->setGeometry(0, 0, hander->m_screenWidth, hander->m_screenHeight - statusHeight);
    m_container->lower();

    m_loading = new CommLoading(this);
    m_loading->hide();
    m_busy = new CommWTransition(this);
    m_busy->hide();
    m_toggleTimer = new QTimer(this);
    m_toggleTimer->setObjectName(QStringLiteral("PlaybackViewForm_m_toggleTimer"));
    m_toggleTimer->setSingleShot(true);
    connect(m_toggleTimer, &QTimer::timeout, this, [this] { m_canTogglePlay = true; });

    connect(m_bar, &PlaybackTimelineForm::sigActionShowLoading, this,
            &PlaybackViewForm::slotCtrlLoadingShow);
    connect(m_bar, &PlaybackTimelineForm::sigDeleteVideo, this, &PlaybackViewForm::slotDeleteVideo);
    connect(m_bar, &PlaybackTimelineForm::sigActionVideoChange, m_tile,
            &VideoItem::slotActionVideoChange);
    connect(m_tile, &VideoItem::sigActionVideoChange, m_bar,
            &PlaybackTimelineForm::slotActionVideoChange);
    connect(m_loading, &CommLoading::sigLoadingTimeout, this, &PlaybackViewForm::slotGetDataTimeout);
    connect(m_busy, &CommWTransition::sigTimeout, this, &PlaybackViewForm::slotTimeout);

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
    m_devNo = dev_no;
    m_tile->setDevNo(dev_no);
    m_bar->setDevNo(dev_no);
}

void PlaybackViewForm::setSelectTime(bool is_from_record, qint64 utc_time,
                                     const QString &date_time)
{
    m_isFromRecord = is_from_record;
    if (!is_from_record) {
        m_msg_select_time = utc_time;
        return;
    }
    if (date_time.isEmpty()) {
        m_msg_select_time = utc_time + qint64(GlobalClock::getInstance()->getZone()) * 3600;
        return;
    }
    const QDateTime start = QDateTime::fromString(date_time, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!start.isValid()) {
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
    m_canTogglePlay = true;
    m_tile->setState(VIDEO_STATE_IDLE);
    m_bar->initForTime(t);
}

void PlaybackViewForm::showEvent(QShowEvent *event)
{
    CommWidget::showEvent(event);
    UI_LOG("Playback") << "PlaybackViewForm::showEvent";
    if (m_isFromRecord) {
        playAtTime(m_msg_select_time);
    } else {
        const qint64 now = GlobalClock::getInstance()->getLocal();
        UI_LOG("Playback") << QStringLiteral("PlaybackViewForm time:%1").arg(now);
        playAtTime(now);
    }
    m_isFromRecord = false;
}

void PlaybackViewForm::hideEvent(QHideEvent *event)
{
    UI_LOG("Playback") << "PlaybackViewForm hideEvent";
    stopPlayback();
    CommWidget::hideEvent(event);
}

void PlaybackViewForm::stopPlayback()
{
    m_canTogglePlay = true;
    m_loading->startLoading(0, 0);
    m_busy->showMessage(QString(), 0, 0, false);
    m_tile->setPlayImage(QImage());
    QPixmapCache::clear();
    m_tile->stopVideo();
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

bool PlaybackViewForm::inVideoArea(int y) const
{
    return y >= topBar()->height() && y <= height() - m_barHeight;
}

void PlaybackViewForm::mousePressEvent(QMouseEvent *event)
{
    if (m_pressLocked) {
        CommWidget::mousePressEvent(event);
        return;
    }
    if (!inVideoArea(int(std::lround(event->localPos().y())))) {
        CommWidget::mousePressEvent(event);
        return;
    }
    if (++m_pressCount <= 2)
        return;
    m_pressCount = 0;
    m_pressLocked = true;
    const int state = m_tile->getState();
    if (m_canTogglePlay && (state == VIDEO_STATE_PLAYING || state == VIDEO_STATE_PAUSE))
        m_tile->setPlayState(!m_tile->getPlayState(), true);
    CommWidget::mousePressEvent(event);
}

void PlaybackViewForm::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressLocked = false;
    m_pressCount = 0;
    CommWidget::mouseReleaseEvent(event);
}

void PlaybackViewForm::slotDeleteVideo(QDate date)
{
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
    m_busy->showMessage(tr("Deleting record,please wait"), kDeleteWaitMs, 2, true);
    m_tile->setState(VIDEO_STATE_PLAY_END);
    CommHander::getInstance()->devDeleteRecordVideoReq(m_devNo,
                                                       recordTime(m_deleteDate, QTime(0, 0, 0)),
                                                       recordTime(m_deleteDate, QTime(23, 59, 59)));
}

void PlaybackViewForm::slotTimeout()
{
    toast(tr("Delete record timeout!"));
}

void PlaybackViewForm::toast(const QString &text)
{
    showMessage(text, kToastIn, kToastShow, kToastOut);
}

void PlaybackViewForm::recvMsgEvent(unsigned int cmd, const char *data, int)
{
    // The dispatcher hands over its zero-filled copy of MSG_DATA_MAX bytes, checked against
    // the message's minimum length; the length it passes is 4 for some messages.
    const PayloadView p(data, MSG_DATA_MAX);
    switch (cmd) {
    case DEV_DELETE_RECORD_VIDEO_RESP:
        if (p.u8(kDevice) == m_devNo)
            deleteReply(data);
        break;
    case DEV_SET_RECORD_PLAY_SPEED_RESP:
        if (p.u8(kDevice) == m_devNo)
            toast(p.u8(kSpeedResult) == 0 ? tr("Successfully!") : tr("Failed!"));
        break;
    case DEV_SOUND_RESP:
        if (p.u8(kDevice) == m_devNo && p.u8(kSoundType) == kPlaybackSound)
            toast(p.u8(kSoundResult) == 0 ? tr("Successfully!") : tr("Failed!"));
        break;
    case PUSH_RECORD_VIDEO_STATE_REQ:
        playStatePush(data);
        break;
    default:
        break;
    }
}

void PlaybackViewForm::deleteReply(const char *data)
{
    const PayloadView p(data, MSG_DATA_MAX);
    m_busy->showMessage(QString(), 0, 0, false);
    if (p.u8(kDeleteResult) != 0) {
        toast(tr("Delete record failed!"));
        return;
    }
    emit sigChangeMessageRefreshFlag(false);
    toast(tr("Delete record successfully!"));
    m_bar->initForTime(GlobalClock::localSecsOf(m_deleteDate, kRestartAfterDelete));
}

void PlaybackViewForm::playStatePush(const char *data)
{
    const PayloadView p(data, MSG_DATA_MAX);
    const int state = p.u8(kPushState);
    UI_LOG("Playback") << QStringLiteral("recv PUSH_RECORD_VIDEO_STATE_REQ state:%1").arg(state);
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
    m_bar->setMute(p.u8(kPushSound) != 1, false);
}
