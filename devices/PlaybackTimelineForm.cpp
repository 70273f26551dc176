/*
 * Builds the playback control bar and runs its playback flow. Showing a time starts a chain:
 * initForTime asks the data thread for the days with recordings, and slotRecvDateList then asks
 * for the chosen day's recordings. showRecords hands the segments to the time line, whose
 * selectTime answers through slotActionVideoPlay, which finds the matching recording and sends the
 * start request. The set* methods share the mute, speed, full-screen and play flags; with send
 * false they only redraw, and with send true they also message the controller and the video tile.
 * The tile reports play, init and end back through slotActionVideoChange.
 */
#include "devices/PlaybackTimelineForm.h"

#include "ctrl/LogTag.h"
#include "devices/DateTimeWidget.h"
#include "devices/PlaybackDataHandle.h"
#include "devices/TimeLineWidget.h"
#include "devices/VideoItem.h"
#include "sys/CommHander.h"
#include "sys/FieldText.h"
#include "sys/GlobalClock.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVariant>

#include <cstring>

namespace {
constexpr int kFullScreenHeight = 50;
constexpr int kOpenDayLoadingMs = 8000;
constexpr int kChangeDayLoadingMs = 5000;
const char kIconProperty[] = "iconPath";
const char kPanelButtonStyle[] = "border:0px solid #FFFFFF;";
const char kSpeedStyle[] = "QPushButton{background-color:black;color:white;}  "
                           "QPushButton:!enabled{background-color:black;color:#B0B0B0;}";

// True only when every field matches to the second. The record's year and month are compared as
// they are with QDate's full year and 1-based month, so a record one second off, or stored any
// other way, does not match.
bool sameTime(const QDateTime &at, const STR_REC_TM &t)
{
    const QDate d = at.date();
    const QTime time = at.time();
    return d.year() == t.tm_year && d.month() == t.tm_mon && d.day() == t.tm_mday
           && time.hour() == t.tm_hour && time.minute() == t.tm_min && time.second() == t.tm_sec;
}
} // namespace

// Type 1 selects the smaller set and any other value the larger. The time-line reduction is minus
// three rows (-114 = -3*38, -150 = -3*50), which leaves room for the top row, the date panel and
// the bottom panel, each one row high.
PlaybackTimelineForm::Sizes PlaybackTimelineForm::sizesFor(int screenType)
{
    if (screenType == 1)
        return {38, -114, QSize(60, 36), QSize(36, 36), QSize(60, 29), 15, 38};
    return {50, -150, QSize(80, 48), QSize(48, 48), QSize(80, 38), 20, 50};
}

PlaybackTimelineForm::PlaybackTimelineForm(int height, QWidget *parent)
    : CommWidget(parent)
    , m_normalHeight(height)
    , m_selectDate(GlobalClock::getInstance()->getLocalDateTime().date())
{
    // Zeroing lets setUiPlayCmd send a defined request (record id 0, empty name) before any
    // recording is chosen. It also keeps at zero the fields that playRecord never sets.
    std::memset(&m_playReq, 0, sizeof(m_playReq));
    const Sizes s = sizesFor(CommHander::getInstance()->m_screenType);

    buildTopRow(s);
    buildDatePanel(s);
    m_timeLine = new TimeLineWidget(this);
    // The time line takes the form's current width and the height the three rows leave; for a bar
    // 160 high on the larger screen that is 160 - 150 = 10.
    m_timeLine->setFixedSize(width(), height + s.timeLineReduction);
    m_timeLine->setStyleSheet(QStringLiteral("background-color:#E2E2E2;"));
    connect(m_timeLine, &TimeLineWidget::sigActionVideoPlay, this,
            &PlaybackTimelineForm::slotActionVideoPlay);
    buildBottomPanel(s);

    auto *layout = new QGridLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_topRow, 0, 0);
    layout->addWidget(m_datePanel, 1, 0);
    layout->addWidget(m_timeLine, 2, 0);
    layout->addWidget(m_bottomPanel, 3, 0);

    // Each of its two answers feeds the request chain and is dropped unless it answers the latest
    // query of its kind.
    m_dataHandle.reset(new PlaybackDataHandle);
    connect(m_dataHandle.get(), &PlaybackDataHandle::finishGetDateList, this,
            &PlaybackTimelineForm::slotRecvDateList);
    connect(m_dataHandle.get(), &PlaybackDataHandle::finishGetCurrDateRecord, this,
            &PlaybackTimelineForm::slotRecvDateRecordList);
}

PlaybackTimelineForm::~PlaybackTimelineForm() = default;

QPushButton *PlaybackTimelineForm::makeButton(const QSize &size, const QSize &iconSize)
{
    auto *button = new QPushButton(this);
    // No focus, so a press leaves keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(size);
    button->setIconSize(iconSize);
    return button;
}

void PlaybackTimelineForm::setIcon(QPushButton *button, const char *name)
{
    const QString path = QString::fromLocal8Bit(getPicPath(QLatin1String(name)));
    button->setIcon(QIcon(path));
    // The name is kept as a property so iconOf can report which icon a button shows; the QIcon
    // itself keeps no name.
    button->setProperty(kIconProperty, QLatin1String(name));
}

QString PlaybackTimelineForm::iconOf(const QPushButton *button) const
{
    return button ? button->property(kIconProperty).toString() : QString();
}

void PlaybackTimelineForm::buildTopRow(const Sizes &s)
{
    m_topRow = new QWidget(this);
    m_topRow->setFixedHeight(s.row);
    m_topRow->setStyleSheet(QStringLiteral("background-color:black;"));

    m_soundButton = makeButton(s.button, s.icon);
    setIcon(m_soundButton, "/device/no_sound.png");
    connect(m_soundButton, &QPushButton::clicked, this,
            &PlaybackTimelineForm::slotActionChangeSound);
    // The speed button stays hidden: playback runs at 1x.
    m_speedButton = makeButton(s.speedButton, s.icon);
    m_speedButton->hide();
    m_speedButton->setStyleSheet(QLatin1String(kSpeedStyle));
    m_speedButton->setText(QStringLiteral("1x"));
    connect(m_speedButton, &QPushButton::clicked, this,
            &PlaybackTimelineForm::slotActionChangePlaySpeed);
    m_fullScreenButton = makeButton(s.button, s.icon);
    setIcon(m_fullScreenButton, "/device/zoom.png");
    connect(m_fullScreenButton, &QPushButton::clicked, this,
            &PlaybackTimelineForm::slotActionChangeFullScreen);

    // What the row leaves between the sound and full-screen buttons; the hidden speed button
    // and the spacing around the spacer take no room.
    auto *spacer = new QWidget(m_topRow);
    // Two margins, two buttons and two gaps are subtracted. With a width of 800 on the larger
    // screen that is 800 - 100 - 160 - 40 = 500, and the result is clamped at 0 for a narrow form.
    spacer->setFixedWidth(qMax(0, width() - 2 * s.margin - 2 * s.button.width() - 2 * s.spacing));
    auto *row = new QHBoxLayout(m_topRow);
    row->setAlignment(Qt::AlignLeft);
    row->setSpacing(s.spacing);
    // The margins use the row height, which equals s.margin in both size sets, so the spacer sum
    // above still fits.
    row->setContentsMargins(s.row, 0, s.row, 0);
    row->addWidget(m_soundButton);
    row->addWidget(spacer);
    row->addWidget(m_speedButton);
    row->addWidget(m_fullScreenButton);
}

void PlaybackTimelineForm::buildDatePanel(const Sizes &s)
{
    const CommHander *hander = CommHander::getInstance();
    const int w = hander->m_screenWidth;
    // The calendar pop-up is 2/3 of the screen wide and 1.96/3 of its height, truncated: 313 for a
    // screen 480 high.
    const int calendarHeight = int(hander->m_screenHeight * 1.96 / 3);
    m_datePanel = new QWidget(this);
    m_datePanel->setFixedHeight(s.row);
    m_datePanel->setStyleSheet(QStringLiteral("background-color:white;"));
    m_dateField = new DateTimeWidget(2 * w / 3, calendarHeight, m_datePanel);
    m_dateField->setStyleSheet(QStringLiteral(
        "QWidget{background-color:white;} QLabel{background-color:white;color:black;}"));
    // The field is a sixth of the screen wide and centred in the panel: with a screen and form 800
    // wide it is 133 wide at x 333.
    m_dateField->setGeometry((width() - w / 6) / 2, 0, w / 6, s.row);
    // With those numbers on the larger, 480-high screen the calendar offset is ((533 - 133 - 800)
    // / 2, -(50 + 313)) = (-200, -363).
    m_dateField->setCalendarOffset((2 * w / 3 - w / 6 - width()) / 2, -(s.row + calendarHeight));
    connect(m_dateField, &DateTimeWidget::dateChanged, this,
            &PlaybackTimelineForm::slotActionChangeDate);
}

void PlaybackTimelineForm::buildBottomPanel(const Sizes &s)
{
    m_bottomPanel = new QWidget(this);
    m_bottomPanel->setFixedHeight(s.row);
    m_bottomPanel->setStyleSheet(QStringLiteral("background-color:white;"));
    m_deleteButton = makeButton(s.button, s.icon);
    m_deleteButton->setStyleSheet(QLatin1String(kPanelButtonStyle));
    setIcon(m_deleteButton, "/device/trashbin.png");
    connect(m_deleteButton, &QPushButton::clicked, this,
            &PlaybackTimelineForm::slotActionDeleteVideo);
    m_playButton = makeButton(s.button, s.icon);
    m_playButton->setStyleSheet(QLatin1String(kPanelButtonStyle));
    setIcon(m_playButton, "/device/play.png");
    connect(m_playButton, &QPushButton::clicked, this,
            &PlaybackTimelineForm::slotActionChangePlayState);
    auto *spacer = new QWidget(m_bottomPanel);
    // The gap between delete and play is a quarter of the screen width, 200 on an 800-wide screen,
    // and the centred row keeps both buttons around it.
    spacer->setFixedWidth(CommHander::getInstance()->m_screenWidth / 4);

    auto *row = new QHBoxLayout(m_bottomPanel);
    row->setAlignment(Qt::AlignCenter);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_deleteButton);
    row->addWidget(spacer);
    row->addWidget(m_playButton);
}

void PlaybackTimelineForm::retranslateCalendar()
{
    m_dateField->retranslate();
}

void PlaybackTimelineForm::requestDays()
{
    // A record query still pending belongs to the earlier day list, so it is given up before the
    // new chain starts. Kind 0 asks for the days and kind 1 for one day's records.
    m_recordWait.giveUp();
    m_dayWait.sent(m_dataHandle->ask(m_visit, 0, m_devNo, m_selectDate));
}

void PlaybackTimelineForm::requestRecords(const QDate &day)
{
    m_recordWait.sent(m_dataHandle->ask(m_visit, 1, m_devNo, day));
}

void PlaybackTimelineForm::initForTime(qint64 t)
{
    // The new visit number is passed with every query sent from this visit.
    ++m_visit;
    emit sigActionShowLoading(kOpenDayLoadingMs);
    CommHander::getInstance()->clearMissFlags();
    // The flags are reset before the setters so that, called with send false, they only redraw the
    // idle state and send nothing to the controller.
    m_isMute = m_isFullScreen = m_isFastSpeed = m_isPlaying = false;
    // Buttons are disabled before setMute, because setMute picks the disabled sound icon from the
    // button's enabled state.
    setButtonsEnabled(false);
    setMute(false, false);
    setPlaySpeed(false, false);
    setFullScreen(false, false);
    setPlayState(false, false);
    // Until showRecords runs, a date change only stores the date; the pending chain asks for the
    // records of m_selectDate once the day list arrives.
    m_isDataReady = false;
    m_selectTime = t;
    m_timeLine->setZoomIn(false);
    const QDateTime at = GlobalClock::localToDateTime(t);
    UI_LOG("Playback") << QStringLiteral("select_datetime:%1")
                              .arg(at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    m_selectDate = at.date();
    m_dateField->setDate(m_selectDate);
    m_timeLine->setCurrDate(m_selectDate);
    requestDays();
}

void PlaybackTimelineForm::slotRecvDateList(QList<QDate> date_list)
{
    // An answer to anything but the latest day query is ignored.
    if (!m_dayWait.take(m_dataHandle->answering()))
        return;
    m_dateField->clearDateList();
    m_dateField->setDateList(date_list);
    // The records asked for are those of m_selectDate as it is now, which a date picked while the
    // days were loading may already have replaced.
    requestRecords(m_selectDate);
}

void PlaybackTimelineForm::slotRecvDateRecordList(QList<RECORD_EVENT> record_list,
                                                  QList<QPair<QTime, QTime>> videoListSegment)
{
    if (!m_recordWait.take(m_dataHandle->answering()))
        return;
    showRecords(record_list, videoListSegment);
}

void PlaybackTimelineForm::showRecords(const QList<RECORD_EVENT> &records,
                                       const QList<QPair<QTime, QTime>> &segments)
{
    // The list is stored and the generation bumped before selectTime, because that call runs
    // slotActionVideoPlay at once and it must read this list. A search still running on the old
    // list sees the new generation and stops.
    m_recordList = records;
    ++m_recordGeneration;
    m_timeLine->setTimeLineList(segments);
    // Answers at once through sigActionVideoPlay.
    m_timeLine->selectTime(m_selectTime);
    // Ready only after the selection, so date changes before this point take the stored-date path.
    m_isDataReady = true;
    emit sigActionShowLoading(0);
}

void PlaybackTimelineForm::slotActionChangeDate(QDate date)
{
    // The time line follows every pick, even of the same date, while records are asked for only
    // for a new date and only once the data is ready.
    m_timeLine->setCurrDate(date);
    if (date == m_selectDate)
        return;
    m_selectDate = date;
    if (!m_isDataReady)
        return;
    emit sigActionShowLoading(kChangeDayLoadingMs);
    requestRecords(date);
}

void PlaybackTimelineForm::dataTimeout()
{
    // Given up: a list that comes later is not shown (and starts nothing).
    m_dayWait.giveUp();
    m_recordWait.giveUp();
    m_dateField->closeCalendarWidget();
    m_timeLine->stopTimeLine();
    m_recordList.clear();
    // Showing empty lists marks the data ready, so later date changes ask again. It also makes the
    // time line's selection end in nothingToPlay, which stops the player and leaves full screen.
    showRecords({}, {});
    m_timeLine->selectTime(m_selectTime);
}

void PlaybackTimelineForm::slotActionVideoPlay(bool state, qint64 select_time, bool no_video)
{
    // A failed selection, or a day with no recordings, stops playback instead, and no_video is
    // passed on as the end value.
    if (!state || m_recordList.isEmpty()) {
        nothingToPlay(no_video);
        return;
    }
    const QDateTime at = GlobalClock::localToDateTime(select_time);
    const int generation = m_recordGeneration;
    // The search is linear and needs an exact match to the second.
    for (int i = 0; i < m_recordList.size(); ++i) {
        if (sameTime(at, m_recordList.at(i).recTime)) {
            playRecord(m_recordList.at(i));
            return;
        }
        // On entries 0, 10, 20 and so on, pending non-input events are handled so a long list does
        // not freeze the screen. User input is held back so that no press acts mid-search.
        if (i % 10 == 0) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // A new day's list arrived meanwhile and was answered for itself.
            if (generation != m_recordGeneration)
                return;
        }
    }
    if (m_recordList.isEmpty()) {
        nothingToPlay(no_video);
        return;
    }
    // Without an exact match the day's first recording plays: a selection of 10:00:05 with records
    // at 09:00:00 and 10:00:00 starts the 09:00:00 one.
    playRecord(m_recordList.first());
}

void PlaybackTimelineForm::playRecord(const RECORD_EVENT &record)
{
    // Stored in m_playReq so that later pause, resume and stop commands from setUiPlayCmd name the
    // same recording.
    m_playReq.recordId = record.recIndex;
    // The controller's field holds the first 50 bytes of the 64-byte name, unterminated when
    // the name fills it.
    std::memcpy(m_playReq.fileName, record.recFileName, sizeof(m_playReq.fileName));
    // The casts keep the low 16 bits of the year and the low 8 bits of the other fields.
    m_playReq.startTime.year = quint16(record.recTime.tm_year);
    m_playReq.startTime.month = quint8(record.recTime.tm_mon);
    m_playReq.startTime.day = quint8(record.recTime.tm_mday);
    m_playReq.startTime.reserved = 0;
    m_playReq.startTime.hour = quint8(record.recTime.tm_hour);
    m_playReq.startTime.minute = quint8(record.recTime.tm_min);
    m_playReq.startTime.second = quint8(record.recTime.tm_sec);
    // Start is sent first. The speed is then reset to 1x locally with nothing sent, and the tile
    // is told to initialise with the record's file name.
    setUiPlayCmd(PlayStart);
    setPlaySpeed(false, false);
    emitVideoAction(VIDEO_ACTION_INIT, 1, record.recFileName);
}

void PlaybackTimelineForm::nothingToPlay(bool noVideo)
{
    // The controller gets only the stop command. The tile gets a play-end action valued 1 when the
    // time line reported no video, otherwise 0.
    setPlayState(false, false);
    setButtonsEnabled(false);
    setUiPlayCmd(PlayStop);
    emitVideoAction(VIDEO_ACITON_PLAY_END, noVideo ? 1 : 0);
    exitFullScreen();
}

STR_VIDEO_RECT PlaybackTimelineForm::videoRect() const
{
    const CommHander *hander = CommHander::getInstance();
    // Below the video lies the bar: 50 high in full screen, otherwise its normal height. With a
    // 480-high screen, a top of 30 and a normal height of 160 the rect is 290 high, or 400 in full
    // screen.
    const int below = m_isFullScreen ? kFullScreenHeight : m_normalHeight;
    return STR_VIDEO_RECT{0, m_videoTop, hander->m_screenWidth,
                          hander->m_screenHeight - m_videoTop - below};
}

void PlaybackTimelineForm::setUiPlayCmd(int cmd)
{
    // Works on a copy, so cmd, sound, location and pos are set fresh on each call and the stored
    // request keeps only what playRecord filled.
    STR_RECORD_PLAY_REQ req = m_playReq;
    req.cmd = cmd;
    // sound is 1 for audible, the reverse of m_isMute; location is 1 in full screen.
    req.sound = m_isMute ? 0 : 1;
    req.location = m_isFullScreen ? 1 : 0;
    // The position is the tile's size at the page-top y, or 0 by 0 while no tile is set.
    req.pos = STR_VIDEO_RECT{0, m_videoTop, m_tile ? m_tile->width() : 0,
                             m_tile ? m_tile->height() : 0};
    UI_LOG("Playback") << QStringLiteral("setUiPlayCmd cmd:%1,sound:%2,req.location:%3")
                              .arg(cmd)
                              .arg(req.sound)
                              .arg(req.location);
    UI_LOG("Playback") << QStringLiteral("pos:x:%1,y:%2,width:%3,height:%4,this->height:%5")
                              .arg(req.pos.x)
                              .arg(req.pos.y)
                              .arg(req.pos.w)
                              .arg(req.pos.h)
                              .arg(height());
    CommHander::getInstance()->devRecordPlayReq(m_devNo, req);
}

void PlaybackTimelineForm::emitVideoAction(int action, int value, const char *path)
{
    // The record's name may fill its 64 bytes: read it no further, keep 63 and a zero.
    emit sigActionVideoChange(
        makeVideoHandle(action, value, path ? fieldText(path, 64) : QString()));
}

void PlaybackTimelineForm::setButtonsEnabled(bool enabled)
{
    // Only play, sound and speed follow; the full-screen and delete buttons are left as they are.
    m_playButton->setEnabled(enabled);
    m_soundButton->setEnabled(enabled);
    m_speedButton->setEnabled(enabled);
}

void PlaybackTimelineForm::setMute(bool mute, bool send)
{
    m_isMute = mute;
    const bool disabled = !m_soundButton->isEnabled();
    // The icon depends on both mute and the enabled state, so after the buttons are enabled or
    // disabled the icon is only right once setMute runs again.
    if (mute)
        setIcon(m_soundButton, disabled ? "/device/has_sound_disabled.png" : "/device/has_sound.png");
    else
        setIcon(m_soundButton, disabled ? "/device/no_sound_disabled.png" : "/device/no_sound.png");
    if (!send)
        return;
    // With send true the controller gets the sound request (1 for audible) and the tile gets a
    // sound action valued 1 when muted.
    CommHander::getInstance()->devSoundReq(m_devNo, 1, mute ? 0 : 1);
    emitVideoAction(VIDEO_ACTION_CHANGE_SOUND, mute ? 1 : 0);
}

void PlaybackTimelineForm::setPlayState(bool playing, bool send)
{
    m_isPlaying = playing;
    setIcon(m_playButton, playing ? "/device/stop.png" : "/device/play.png");
    m_timeLine->setLinePlayState(playing);
    if (!send)
        return;
    // Playing maps to resume, not start: playRecord started the recording, and this only continues
    // or pauses it.
    setUiPlayCmd(playing ? PlayResume : PlayPause);
    emitVideoAction(VIDEO_ACTION_PAUSE, playing ? 1 : 0);
}

void PlaybackTimelineForm::setPlaySpeed(bool fast, bool send)
{
    m_isFastSpeed = fast;
    m_speedButton->setText(fast ? QStringLiteral("1.2x") : QStringLiteral("1x"));
    m_timeLine->setSpeedUp(fast);
    if (!send)
        return;
    CommHander::getInstance()->devSetRecordPlaySpeedReq(m_devNo, fast ? 1 : 0);
    emitVideoAction(VIDEO_ACTION_CHANGE_PLAY_SPEED, fast ? 1 : 0);
}

void PlaybackTimelineForm::setFullScreen(bool full, bool send)
{
    m_isFullScreen = full;
    setIcon(m_fullScreenButton, full ? "/device/zoom_out.png" : "/device/zoom.png");
    // In full screen only the top row is left and the form shrinks to 50 high. The flag is set
    // first because videoRect reads it below.
    m_timeLine->setVisible(!full);
    m_datePanel->setVisible(!full);
    m_bottomPanel->setVisible(!full);
    setFixedSize(width(), full ? kFullScreenHeight : m_normalHeight);
    if (!send)
        return;
    const STR_VIDEO_RECT rect = videoRect();
    UI_LOG("Playback") << QStringLiteral("pos:x:%1,y:%2,width:%3,height:%4")
                              .arg(rect.x)
                              .arg(rect.y)
                              .arg(rect.w)
                              .arg(rect.h);
    CommHander::getInstance()->devRecordVideoLocationReq(m_devNo, m_isFullScreen ? 1 : 0, rect);
}

void PlaybackTimelineForm::exitFullScreen()
{
    // Does nothing unless in full screen; otherwise it only restores the layout and sends no
    // location request.
    if (!m_isFullScreen)
        return;
    m_isFullScreen = false;
    setFullScreen(false, false);
}

void PlaybackTimelineForm::slotActionChangeSound()
{
    setMute(!m_isMute, true);
}

void PlaybackTimelineForm::slotActionChangePlaySpeed()
{
    setPlaySpeed(!m_isFastSpeed, true);
}

void PlaybackTimelineForm::slotActionChangeFullScreen()
{
    setFullScreen(!m_isFullScreen, true);
}

void PlaybackTimelineForm::slotActionChangePlayState()
{
    setPlayState(!m_isPlaying, true);
}

void PlaybackTimelineForm::slotActionDeleteVideo()
{
    emit sigDeleteVideo(m_selectDate);
}

void PlaybackTimelineForm::slotActionVideoChange(STR_VIDEO_HANDLE handle)
{
    // The tile's reports set the bar's state without sending, except pause, which is passed on to
    // the controller with send true.
    switch (handle.action) {
    case VIDEO_ACITON_PLAY:
        setPlayState(true, false);
        setButtonsEnabled(true);
        m_timeLine->startLinePlay();
        break;
    case VIDEO_ACTION_INIT:
    case VIDEO_ACITON_PLAY_END:
        setPlayState(false, false);
        setButtonsEnabled(false);
        m_timeLine->stopLinePlay();
        // Only the end leaves full screen; init keeps it.
        if (handle.action == VIDEO_ACITON_PLAY_END)
            exitFullScreen();
        break;
    case VIDEO_ACTION_PAUSE:
        setPlayState(handle.action_value != 0, true);
        break;
    default:
        break;
    }
}

void PlaybackTimelineForm::stopPlayback()
{
    // The page is left (or its loading gave up): lists still coming are of a visit that ended,
    // and must not start a recording after the stop.
    m_dayWait.giveUp();
    m_recordWait.giveUp();
    m_dateField->closeCalendarWidget();
    m_timeLine->stopTimeLine();
    m_recordList.clear();
    // Bumping the generation makes a search running in slotActionVideoPlay stop before it plays
    // anything. The stop then names the last requested recording.
    ++m_recordGeneration;
    setUiPlayCmd(PlayStop);
}
