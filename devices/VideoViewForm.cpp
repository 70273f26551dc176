/*
 * Keeps one STR_VIDEO_CHANNEL record per tile in m_channelList, index-aligned with m_itemList, and
 * turns those records into tile placement and controller requests. changeVideoShow copies the
 * controller's channel table into the records and calls refreshViewData. That call picks the
 * selection and lays the tiles out: full screen for one used channel, side by side when exactly
 * channels 0 and 1 are used, a 2 x 2 grid otherwise. It then pushes each used channel's marks and
 * state into its tile, sends the rectangles through syncVideoLocation and starts the refresh
 * timer. Selection and double-click enlargement send their own location requests. Hiding stops the
 * tiles, hangs up and resets the records except their rectangles.
 */
#include "devices/VideoViewForm.h"

#include "comm/CommCircleButton.h"
#include "devices/CallSelectForm.h"
#include "devices/VideoConfigForm.h"
#include "devices/VideoItem.h"
#include "devices/VideoTopBar.h"
#include "sys/CommHander.h"
#include "sys/CommMsgRecords.h"
#include "sys/PayloadView.h"

#include <QDebug>
#include <QLabel>
#include <QGridLayout>
#include <QPixmapCache>
#include <QTimer>

#include <cstring>

// The page half of the live view: channel records, tile layout, the location request, selection
// and enlargement, the once-a-second refresh, show and hide. The intercom half is in
// VideoViewFormIntercom.cpp.

namespace {
// Bytes of one channel entry in the controller's table; fields are read at their offsetof within
// it.
constexpr int kEntrySize = int(sizeof(STR_CHANNEL_STATE));
// Device numbers 0 to 3 are the only ones taken as valid.
constexpr int kDeviceCount = 4;

STR_VIDEO_CHANNEL freeChannel(int index)
{
    // Zeroed, so is_used is 0 and rect is empty; loading state and monitor mode until the
    // controller reports.
    STR_VIDEO_CHANNEL c{};
    c.dev_no = uint8_t(index);
    c.mode = VideoViewForm::kModeMonitor;
    c.itemState = VIDEO_STATE_LOADING;
    return c;
}

STR_VIDEO_RECT toVideoRect(const QRect &r)
{
    // QRect's right and bottom are inclusive: QRect(0, 0, 511, 299) has right 510, giving width
    // 511.
    return STR_VIDEO_RECT{r.left(), r.top(), r.right() - r.left() + 1, r.bottom() - r.top() + 1};
}
} // namespace

int VideoViewForm::hangupPauseMs = 700;

VideoViewForm::VideoViewForm(int mode, QWidget *parent)
    : CommWidget(parent)
{
    // The receive dispatcher recognises the live view on top of the window by this name.
    setObjectName(QStringLiteral("VideoViewForm"));
    setAttribute(Qt::WA_StyledBackground);
    // Matches the video area by the object name set below, keeping it transparent over the video
    // the controller draws.
    setStyleSheet(QStringLiteral("QWidget#VideoWidget{background-color:rgba(0,0,0,0);}"));

    const CommHander *h = CommHander::getInstance();
    m_width = h->m_screenWidth;
    m_height = h->m_screenHeight;
    // Button size is an eighth of the screen height.
    m_btnSize = m_height / 8;
    setFixedSize(m_width, m_height);

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setObjectName(QStringLiteral("VideoViewForm_refreshTimer"));
    connect(m_refreshTimer, &QTimer::timeout, this, &VideoViewForm::slotTimerUpdate);

    m_gridLayout = new QGridLayout;
    m_videoArea = new QWidget(this);
    m_videoArea->setObjectName(QStringLiteral("VideoWidget"));
    m_videoArea->setLayout(m_gridLayout);
    // The grid of m_videoArea reparents the tiles into it; the top bar is created after them, so
    // it stacks above them.
    initVideoItems(kChannelCount);

    // Built with the current m_mode; setViewMode at the end of the constructor passes the real
    // one.
    m_topBar = new VideoTopBar(m_mode, m_videoArea);
    connect(m_topBar, &VideoTopBar::sigChangeSound, this, &VideoViewForm::slotActionChangeSound);
    connect(m_topBar, &VideoTopBar::sigChangeClarity, this, &VideoViewForm::slotActionChangeClarity);
    connect(m_topBar, &VideoTopBar::sigConfigFormClicked, this, &VideoViewForm::slotConfigFormClicked);

    m_videoArea->setGeometry(0, 0, m_width, m_height);

    createButtons(m_videoArea);

    m_callSelectForm = new CallSelectForm(this);
    connect(m_callSelectForm, &CallSelectForm::sigAcceptClicked, this, &VideoViewForm::slotActionCallAccepted);
    connect(m_callSelectForm, &CallSelectForm::sigRejectClicked, this, &VideoViewForm::slotActionCallRejected);
    m_callSelectForm->setGeometry(CallSelectForm::placement(m_width, m_height));
    m_callSelectForm->hide();

    m_configForm = new VideoConfigForm(this);
    m_configForm->hide();
    // Requests sent by the settings pop-up are registered as awaited replies.
    connect(m_configForm, &VideoConfigForm::requestSent, this, &VideoViewForm::expectReply);

    // DirectConnection: the slot runs in whichever thread emits the screen on/off signal.
    connect(CommHander::getInstance(), &CommHander::screenOnOffSignal, this,
            &VideoViewForm::slotScreenOnOff, Qt::DirectConnection);

    // Needs the top bar, buttons and pop-ups to exist, so it comes last.
    setViewMode(mode);
    retranslateUi();
}

VideoViewForm::~VideoViewForm()
{
    // Clears the whole application pixmap cache, not only this page's entries.
    QPixmapCache::clear();
}

void VideoViewForm::initVideoItems(int count)
{
    m_itemList.clear();
    m_channelList.clear();
    // The tiles sit in the grid in channel order, but each is fixed to its channel's rectangle
    // and moved there: those rectangles are the ones the controller draws into, so the grid does
    // not manage their geometry.
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout->setSpacing(2);
    // A disabled layout never sets geometry; placeTile and setFullScreenItem do.
    m_gridLayout->setEnabled(false);
    int row = 0;
    int column = 0;
    for (int i = 0; i < qMin(count, kChannelCount); ++i) {
        auto *tile = new VideoItem(i, this);
        // Never smaller than a grid quarter.
        tile->setMinimumSize(m_width / 2 - 1, m_height / 2 - 1);
        connect(tile, &VideoItem::sigActionVideoChange, this, &VideoViewForm::slotActionVideoChange);
        // Each tile's index is captured, so the handlers know the channel without a sender lookup.
        connect(tile, &VideoItem::double_click, this, [this, i] { itemDoubleClickEvent(i); });
        connect(tile, &VideoItem::pressed, this, [this, i] { itemPressEvent(i); });
        m_itemList.append(tile);
        m_channelList.append(freeChannel(i));
        m_gridLayout->addWidget(tile, row, column);
        // Two columns: tiles 0 and 1 in row 0, tiles 2 and 3 in row 1.
        if (++column > 1) {
            column = 0;
            ++row;
        }
    }
}

// --- channels ------------------------------------------------------------------------------

void VideoViewForm::initChannelList()
{
    m_select_no = 0;
    for (int i = 0; i < m_channelList.size(); ++i) {
        STR_VIDEO_CHANNEL &c = m_channelList[i];
        // The placement survives the reset, so later restores and location requests still have a
        // rectangle.
        const QRect kept = c.rect;
        c = freeChannel(i);
        c.rect = kept;
    }
}

int VideoViewForm::setChannelInfo(int index, int dev_no, int mode, int is_used, int pixch)
{
    // Sets mode and clarity, clears state, sound and the call-dialog mark; itemState and rect are
    // left as they were.
    const auto claim = [&](STR_VIDEO_CHANNEL &c) {
        c.mode = uint8_t(mode);
        c.pixch = uint8_t(pixch);
        c.state = 0;
        c.onoff = 0;
        c.is_show_call_dialog = 0;
    };
    // An explicit index overwrites that record whether or not it is in use; past the end gives -1.
    if (index >= 0) {
        if (index >= m_channelList.size())
            return -1;
        STR_VIDEO_CHANNEL &c = m_channelList[index];
        c.dev_no = uint8_t(dev_no);
        c.is_used = uint8_t(is_used);
        claim(c);
        return index;
    }
    // Without an index: first the record already used by this device, then the first free one,
    // else -1. With device 2 in record 0 and record 1 free, device 2 gets 0 and device 3 gets 1.
    for (int i = 0; i < m_channelList.size(); ++i) {
        STR_VIDEO_CHANNEL &c = m_channelList[i];
        if (c.is_used == 1 && c.dev_no == dev_no) {
            claim(c);
            return i;
        }
    }
    for (int i = 0; i < m_channelList.size(); ++i) {
        STR_VIDEO_CHANNEL &c = m_channelList[i];
        if (c.is_used == 0) {
            c.dev_no = uint8_t(dev_no);
            c.is_used = 1;
            claim(c);
            return i;
        }
    }
    return -1;
}

int VideoViewForm::getUsedChannelCount() const
{
    int n = 0;
    for (const STR_VIDEO_CHANNEL &c : m_channelList)
        n += c.is_used == 1 ? 1 : 0;
    return n;
}

QRect VideoViewForm::getItemRect(int index, int width, int height, int type)
{
    // Type 2 is the grid, 1 the side-by-side pair, any other the full screen. On 1024 x 600, grid
    // index 3 is (514, 302, 511 x 299); pair index 1 is (514, 100, 511 x 400).
    switch (type) {
    case 2:
        return QRect((index % 2) * (width / 2 + 2), (index / 2) * (height / 2 + 2), width / 2 - 1,
                     height / 2 - 1);
    case 1:
        return QRect((index % 2) * (width / 2 + 2), height / 6, width / 2 - 1, (2 * height) / 3);
    default:
        return QRect(0, 0, width, height);
    }
}

void VideoViewForm::changeVideoShow(const quint8 *entries)
{
    if (entries) {
        // The dispatcher hands over at least the four entries (the reply table's length).
        const PayloadView p(entries, kChannelCount * kEntrySize);
        for (int i = 0; i < m_channelList.size(); ++i) {
            const int o = i * kEntrySize;
            STR_VIDEO_CHANNEL &c = m_channelList[i];
            // Entry i starts at i * kEntrySize, and each field is read at its offset inside it.
            const int dev = p.u8(o + int(offsetof(STR_CHANNEL_STATE, dev_no)));
            const int state = p.u8(o + int(offsetof(STR_CHANNEL_STATE, state)));
            c.dev_no = uint8_t(dev);
            c.onoff = p.u8(o + int(offsetof(STR_CHANNEL_STATE, onoff)));
            c.pixch = p.u8(o + int(offsetof(STR_CHANNEL_STATE, pixch)));
            c.mode = p.u8(o + int(offsetof(STR_CHANNEL_STATE, mode)));
            c.is_used = p.u8(o + int(offsetof(STR_CHANNEL_STATE, is_used)));
            qDebug() << "i:" << i << ", is_used:" << int(c.is_used) << ", onoff:" << int(c.onoff)
                     << ", pixch:" << int(c.pixch) << ", state:" << state;
            // A device number outside 0 to 3 would reach requests (and a hang-up for it goes
            // out as 255, every device): such a channel is not shown.
            if (c.is_used == 1 && dev >= kDeviceCount) {
                qDebug() << "i:" << i << "device" << dev << "is not 0 to 3: channel taken as free";
                c.is_used = 0;
            }
            c.is_show_call_dialog = 0;
            c.state = uint8_t(state);
            // Controller states 0 to 3 become tile states 1 to 4; any other value leaves the tile
            // state unchanged.
            if (state >= 0 && state <= 3)
                c.itemState = state + 1;
        }
    }

    // With no used channel, with or without new entries, the live view is left through the top
    // bar.
    if (getUsedChannelCount() <= 0) {
        qDebug() << "changeVideoShow backToMenu";
        m_topBar->backEvent();
        return;
    }
    refreshViewData();
    // After the layout, the controller switches its real video to the selected channel's device.
    if (m_select_no < m_channelList.size())
        CommHander::getInstance()->devChangeRealVideoCh(m_channelList.at(m_select_no).dev_no, m_select_no);
    if (m_itemList.isEmpty())
        return;
    CommHander *h = CommHander::getInstance();
    for (int i = 0; i < m_channelList.size() && i < m_itemList.size(); ++i) {
        const STR_VIDEO_CHANNEL &c = m_channelList.at(i);
        // The low-battery tip is checked only for channels in state 1 with a known battery (1 or
        // more), and shows for 2 seconds.
        if (c.state != 1)
            continue;
        const int battery = h->getDevRemainingBattery(c.dev_no);
        if (battery < 1)
            continue;
        if (battery <= h->getDevLowBatteryAlarmThreshold(c.dev_no))
            m_itemList.at(i)->setTip(true, tr("Remaining capacity of device is low,please charge it in time."),
                                     2, QString());
    }
}

// --- layout --------------------------------------------------------------------------------

void VideoViewForm::placeTile(int index, const QRect &rect)
{
    // Stored in the record so enlargement can restore it and syncVideoLocation can send it.
    m_channelList[index].rect = rect;
    VideoItem *tile = m_itemList.at(index);
    tile->setFixedSize(rect.size());
    tile->move(rect.topLeft());
}

void VideoViewForm::refreshViewData()
{
    const int n = getUsedChannelCount();
    m_usedCount = n;
    // A selection that is out of range or unused falls to the first used channel, or 0 when none
    // is used.
    if (m_select_no >= m_channelList.size() || m_channelList.at(m_select_no).is_used != 1) {
        m_select_no = 0;
        for (int i = 0; i < m_channelList.size(); ++i) {
            if (m_channelList.at(i).is_used == 1) {
                m_select_no = i;
                break;
            }
        }
    }
    m_topBar->setChannelCount(n);
    // resetState re-arranges the bar for its old mode; setMode then re-arranges only if the
    // selected channel's mode differs, so the bar always ends in the selected mode.
    m_topBar->resetState();
    setBtnEnabled(false);
    setViewMode(m_channelList.at(m_select_no).mode);

    if (!m_itemList.isEmpty()) {
        const bool firstPair = m_channelList.at(0).is_used == 1 && m_channelList.at(1).is_used == 1;
        if (n == 1) {
            for (VideoItem *tile : m_itemList) {
                tile->setShowSignal(false);
                tile->setSelected(false);
            }
            // One channel: the selected, only used tile fills the screen with no frame or signal
            // icon; the others are hidden below.
            placeTile(m_select_no, QRect(0, 0, m_width, m_height));
        } else if (n == 2 && firstPair) {
            // Pair: only tiles 0 and 1 are placed; tiles 2 and 3 are unused and hidden in the loop
            // below.
            for (int i = 0; i < 2; ++i) {
                placeTile(i, getItemRect(i, m_width, m_height, 1));
                m_itemList.at(i)->setShowSignal(true);
                m_itemList.at(i)->setSelected(i == m_select_no);
            }
        } else {
            // Grid: every tile is placed, unused ones too, so every record holds its grid
            // rectangle.
            for (int i = 0; i < m_itemList.size(); ++i) {
                placeTile(i, getItemRect(i, m_width, m_height, 2));
                if (m_channelList.at(i).is_used == 1) {
                    m_itemList.at(i)->setShowSignal(true);
                    m_itemList.at(i)->setSelected(i == m_select_no);
                }
            }
        }
    }

    qDebug() << "refreshViewData" << "set -------------";
    for (int i = 0; i < m_itemList.size(); ++i) {
        VideoItem *tile = m_itemList.at(i);
        const STR_VIDEO_CHANNEL &c = m_channelList.at(i);
        if (c.is_used == 1) {
            // onoff 1 means sound on, so the tile is marked mute for any other value.
            tile->setMute(c.onoff != 1);
            tile->setDevNo(c.dev_no);
            tile->setClarity(c.pixch != 0);
            tile->setVideoType(0);
            // Set on every refresh, which runs the state's entry action each time.
            tile->setState(c.itemState);
            tile->show();
            qDebug().noquote() << QStringLiteral("i[%1] dev_no[%2] pixch[%3] workState[%4]")
                                      .arg(i)
                                      .arg(c.dev_no)
                                      .arg(c.pixch)
                                      .arg(c.itemState);
        } else {
            // Unused tiles lose their picture and are hidden.
            tile->setPlayImage(QImage());
            tile->setShowSignal(false);
            tile->hide();
        }
    }
    qDebug() << "refreshViewData" << "-------------";
    // Rectangles go to the controller only after all tiles are placed.
    syncVideoLocation();
    refreshSubDevInfo(m_select_no);
    m_refreshTimer->start(kRefreshMs);
}

void VideoViewForm::syncVideoLocation()
{
    qDebug() << "-------------" << "syncVideoLocation" << "set -------------";
    STR_VIDEO_RECT rects[kChannelCount];
    // Unused channels send an all-zero rectangle in their slot.
    std::memset(rects, 0, sizeof(rects));
    int used = 0;
    int onlyDev = -1;
    for (int i = 0; i < m_channelList.size() && i < kChannelCount; ++i) {
        const STR_VIDEO_CHANNEL &c = m_channelList.at(i);
        if (c.is_used != 1)
            continue;
        rects[i] = toVideoRect(c.rect);
        qDebug().noquote() << QStringLiteral("i[%1] x[%2] y[%3] w[%4] w[%5]")
                                  .arg(i)
                                  .arg(rects[i].x)
                                  .arg(rects[i].y)
                                  .arg(rects[i].w)
                                  .arg(rects[i].h);
        ++used;
        onlyDev = c.dev_no;
    }
    // One used channel sends its device with flag 1, several send device -1 with flag 0, and none
    // sends nothing.
    if (used == 1)
        CommHander::getInstance()->devRealVideoLocationReq(onlyDev, 1, rects);
    else if (used > 1)
        CommHander::getInstance()->devRealVideoLocationReq(-1, 0, rects);
    qDebug() << "-------------" << "syncVideoLocation" << "-------------";
}

void VideoViewForm::setViewMode(int mode)
{
    m_singleView = false;
    for (const STR_VIDEO_CHANNEL &c : m_channelList) {
        // Any used call channel forces single view, which limits presses and double-clicks.
        if (c.is_used == 1 && c.mode == kModeCall)
            m_singleView = true;
    }
    m_mode = mode;
    m_topBar->setMode(mode);
    changeBtnViewStyle(mode);
    updateTitle(mode);
}

void VideoViewForm::updateTitle(int mode)
{
    int dev = 0;
    if (m_select_no >= 0 && m_select_no < m_channelList.size())
        dev = m_channelList.at(m_select_no).dev_no;
    // Device name plus the mode's word; modes other than the three (such as -1) get the name only.
    QString title = CommHander::getInstance()->getDevCamName(dev);
    switch (mode) {
    case kModeMonitor:
        title += QLatin1Char(' ') + tr("Monitor");
        break;
    case kModeMotion:
        title += QLatin1Char(' ') + tr("Pir");
        break;
    case kModeCall:
        title += QLatin1Char(' ') + tr("Call");
        break;
    default:
        break;
    }
    m_topBar->setTitle(title);
}

// --- selection and enlargement -------------------------------------------------------------

void VideoViewForm::itemPressEvent(int index)
{
    qDebug() << "itemPressEvent m_select_no:" << index;
    // Presses do nothing in single view with fewer than two used channels, or on the tile already
    // selected.
    if (m_singleView && getUsedChannelCount() < 2)
        return;
    if (index == m_select_no)
        return;
    // Talk on the old selection stops before the selection moves.
    stopTalk(m_select_no);
    m_select_no = index;
    // The requests for the device shown before are of an ended visit; the monitor's own
    // (its talk volume) still belong to this one.
    m_replies.startDeviceVisit();
    qDebug() << "m_select_no:" << m_select_no;
    if (m_select_no < m_channelList.size()) {
        CommHander::getInstance()->devChangeRealVideoCh(m_channelList.at(m_select_no).dev_no, m_select_no);
        // The settings pop-up follows the new device only while it is open.
        if (m_configShown && m_configForm->isVisible())
            m_configForm->setDevNo(m_channelList.at(m_select_no).dev_no);
    }
    setSelectedItem(m_select_no);
    refreshSubDevInfo(m_select_no);
}

void VideoViewForm::setSelectedItem(int index)
{
    for (int i = 0; i < m_itemList.size(); ++i) {
        VideoItem *tile = m_itemList.at(i);
        // setSelected is called only when the flag differs from the wanted one.
        if (i == index) {
            if (!tile->isSelected())
                tile->setSelected(true);
        } else if (tile->isSelected()) {
            tile->setSelected(false);
        }
    }
}

void VideoViewForm::itemDoubleClickEvent(int index)
{
    qDebug() << "itemDoubleClickEvent m_select_no:" << index;
    if (m_singleView && getUsedChannelCount() < 2)
        return;
    // Each double-click toggles between the enlarged tile and the saved layout.
    m_singleView = !m_singleView;
    setFullScreenItem(index, m_singleView, true);
}

void VideoViewForm::setFullScreenItem(int index, bool single, bool sendLocation)
{
    if (index < 0 || index >= m_itemList.size())
        return;
    if (single) {
        // The enlarged tile fills the screen and the others hide; the records' rectangles stay
        // untouched for the restore.
        for (int i = 0; i < m_itemList.size(); ++i) {
            VideoItem *tile = m_itemList.at(i);
            if (i == index) {
                tile->setFixedSize(m_width, m_height);
                tile->move(0, 0);
                tile->show();
            } else {
                tile->hide();
            }
        }
    } else {
        const bool firstPair = m_channelList.at(0).is_used == 1 && m_channelList.at(1).is_used == 1;
        for (int i = 0; i < m_itemList.size(); ++i) {
            VideoItem *tile = m_itemList.at(i);
            // In the pair layout tiles 2 and 3 stay hidden.
            if (m_usedCount == 2 && firstPair && i >= 2) {
                tile->hide();
                continue;
            }
            const QRect &r = m_channelList.at(i).rect;
            tile->setFixedSize(r.size());
            tile->move(r.topLeft());
            // Back to the record's rectangle, visible only when the channel is used.
            tile->setVisible(m_channelList.at(i).is_used == 1);
        }
    }
    // Without sendLocation only the tiles move; the controller is not told.
    if (!sendLocation || index >= m_channelList.size())
        return;
    STR_VIDEO_RECT rects[kChannelCount];
    std::memset(rects, 0, sizeof(rects));
    const int dev = m_channelList.at(index).dev_no;
    if (single) {
        // Enlarged: the full screen with flag 1 for this device; restored: this tile's own
        // geometry with flag 0.
        rects[0] = STR_VIDEO_RECT{0, 0, m_width, m_height};
        CommHander::getInstance()->devRealVideoLocationReq(dev, 1, rects);
    } else {
        rects[0] = toVideoRect(m_itemList.at(index)->geometry());
        CommHander::getInstance()->devRealVideoLocationReq(dev, 0, rects);
    }
}

// --- refresh -------------------------------------------------------------------------------

void VideoViewForm::slotTimerUpdate()
{
    CommHander *h = CommHander::getInstance();
    for (int i = 0; i < m_channelList.size() && i < m_itemList.size(); ++i) {
        const STR_VIDEO_CHANNEL &c = m_channelList.at(i);
        if (c.is_used != 1)
            continue;
        // The signal level is read for every used tile on each tick; the top bar shows only the
        // selected tile's.
        const int level = h->getDevSignal(c.dev_no);
        m_itemList.at(i)->setSignal(level);
        if (i == m_select_no)
            m_topBar->setSignal(level);
    }
    // A fresh signal request goes out only every kSignalPollTicks ticks, for each used device.
    if (++m_signalTicks >= kSignalPollTicks) {
        m_signalTicks = 0;
        for (const STR_VIDEO_CHANNEL &c : m_channelList) {
            if (c.is_used == 1)
                h->getDevSignalReq(c.dev_no);
        }
    }
    if (m_select_no < m_itemList.size())
        m_topBar->setPlayTime(m_itemList.at(m_select_no)->m_playSeconds);
    // Access-point info is requested for device 0 and shown on tile 0 only, every kApPollTicks
    // ticks.
    if (!m_itemList.isEmpty() && h->m_showApInfo) {
        if (++m_apTicks >= kApPollTicks) {
            m_apTicks = 0;
            h->getDevApInfoReq(0);
            int ap2sta = 0;
            int rssi = 0;
            h->getDevApInfo(0, &ap2sta, &rssi);
            m_itemList.at(0)->setApInfo(true, ap2sta, rssi);
        }
    }
}

// --- show and hide -------------------------------------------------------------------------

void VideoViewForm::showEvent(QShowEvent *event)
{
    CommWidget::showEvent(event);
    qDebug() << "VideoViewForm::showEvent";
    // Both show and hide start a new reply visit, so replies to requests from an earlier visit are
    // set apart.
    m_replies.startVisit();
    refreshViewData();
}

void VideoViewForm::hideEvent(QHideEvent *event)
{
    CommWidget::hideEvent(event);
    qDebug() << "VideoViewForm::hideEvent";
    m_replies.startVisit();
    // A call nobody answered lights the missed-call icon once the live view is left.
    CommHander::getInstance()->checkMissCall();
    clearView();
}

void VideoViewForm::clearView()
{
    for (VideoItem *tile : m_itemList) {
        // Every tile loses its picture and play count and stops its video.
        tile->setPlayImage(QImage());
        tile->m_playSeconds = 0;
        tile->stopVideo();
    }
    m_topBar->setPlayTime(0);
    m_configShown = true;
    slotConfigFormClicked();
    QPixmapCache::clear();
    // The timer stops before the hang-up and the record reset, so no tick polls freed channels.
    m_refreshTimer->stop();
    slotHangupAll();
    // Records are freed last; their rectangles are kept for the next show.
    initChannelList();
}

// --- texts ---------------------------------------------------------------------------------

void VideoViewForm::retranslateUi()
{
    updateTitle(m_mode);
    if (m_configForm)
        m_configForm->retranslateUi();
    if (m_callSelectForm)
        m_callSelectForm->retranslateUi();
    // The title and both pop-ups have new texts; the page repaints.
    update();
}

void VideoViewForm::updateFont()
{
    // The page draws no text of its own: only its top bar follows the interface font.
    if (!m_topBar)
        return;
    const QFont font = CommHander::getInstance()->m_font;
    m_topBar->setFont(font);
    // The title keeps its bold weight in the new family.
    QFont title = font;
    title.setWeight(QFont::Bold);
    // The title gets a bold copy of the new font; the other top-bar children take it from the bar.
    m_topBar->titleLabel()->setFont(title);
}
