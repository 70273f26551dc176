/*
 * Shows one device's recorded events for a selected day, six tiles a page, paged by the bottom bar
 * or a vertical swipe. A full reload resets the day to today and asks the data thread for the day
 * list. That answer starts the refresh timer, whose tick asks for the records. Only the answer
 * matching the request held in each DataQueryWait is taken, and each request carries the visit
 * counted in showEvent. m_init is false while a query is outstanding. It blocks kind, day and
 * refresh changes and is set again when records arrive or the spinner times out. Opening playback
 * or unlock records sets keep-view, so the next show redraws the kept list without asking.
 */
#include "devices/MessageCenterFormN730.h"

#include "comm/CommLoading.h"
#include "devices/MessageBottomBar.h"
#include "devices/MessageDataHandle.h"
#include "devices/MessageSubItemN730.h"
#include "devices/MessageTopBar.h"
#include "devices/PlaybackViewForm.h"
#include "devices/UnlockRecordShowForm.h"
#include "sys/CommHander.h"
#include "sys/GlobalClock.h"
#include "sys/GlobalStackedWidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QPushButton>
#include <QTimer>
#include <QTouchEvent>

#include <cmath>

namespace {
constexpr int kReloadLoadingMs = 10000;
constexpr int kRecordLoadingMs = 5000;
constexpr int kRefreshDelayMs = 100;
constexpr int kTouchDelayMs = 1500;

// Zero-pads to two digits, for example 7 becomes "07".
QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// Rounds each coordinate to the nearest integer, with halves away from zero, so (3.5, 2.4) becomes
// (4, 2).
QPoint rounded(const QPointF &p)
{
    return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}
} // namespace

MessageCenterFormN730::MessageCenterFormN730(QWidget *parent)
    : CommWidget(parent)
    , m_select_date(GlobalClock::getInstance()->getLocalDateTime().date())
{
    setObjectName(QStringLiteral("MessageCenterFormN730"));
    m_gridLayout = new QGridLayout;
    m_gridLayout->setAlignment(Qt::AlignCenter);
    m_topBar = new MessageTopBar(this);

    m_dataHandle.reset(new MessageDataHandle);
    connect(m_dataHandle.get(), &MessageDataHandle::finishGetDateList, this,
            &MessageCenterFormN730::slotRecvDateList);
    connect(m_dataHandle.get(), &MessageDataHandle::finishGetCurrDateRecord, this,
            &MessageCenterFormN730::slotRecvDateRecordList);
    connect(m_topBar, &MessageTopBar::sigEventTypeChange, this,
            &MessageCenterFormN730::slotChangeSelectType);
    connect(m_topBar, &MessageTopBar::sigDateChange, this,
            &MessageCenterFormN730::slotChangeSelectDate);
    connect(m_topBar, &MessageTopBar::sigRefresh, this, &MessageCenterFormN730::slotRefresh);

    m_contentWidget = new QWidget(this);
    m_contentWidget->setLayout(m_gridLayout);
    m_contentWidget->setStyleSheet(QStringLiteral("background-color:#E0E0E0;"));
    m_loading = new CommLoading(this);
    m_loading->hide();
    connect(m_loading, &CommLoading::sigLoadingTimeout, this,
            &MessageCenterFormN730::slotGetDataTimeout);
    // Uses the size the widget has at construction.
    m_contentWidget->setGeometry(0, m_topBar->height(), width(), height() - m_topBar->height());

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setObjectName(QStringLiteral("MessageCenterFormN730_m_refreshTimer"));
    connect(m_refreshTimer, &QTimer::timeout, this, &MessageCenterFormN730::slotRefreshView);
    m_touchTimer = new QTimer(this);
    m_touchTimer->setObjectName(QStringLiteral("MessageCenterFormN730_m_touchTimer"));
    connect(m_touchTimer, &QTimer::timeout, this, &MessageCenterFormN730::slotRefreshTouchFlag);

    // Made in the tiles' widget, where the grid places it: adopted there it had its style
    // sheets resolved a second time.
    m_bottomBar = new MessageBottomBar(int(height() * 0.109), m_contentWidget);
    // Page size equals the tile count, so the bar's page index maps straight to showPage's start =
    // page * 6.
    m_bottomBar->setOnePageCount(kTilesPerPage);
    // Two overloads share the name. The bar's int page goes to one, and the swipe's bool direction
    // goes to the other.
    connect(m_bottomBar, &MessageBottomBar::changeCurrentPage, this,
            QOverload<int>::of(&MessageCenterFormN730::slotChangePage));
    connect(this, &MessageCenterFormN730::sigChangePage, this,
            QOverload<bool>::of(&MessageCenterFormN730::slotChangePage));

    // Must follow the bottom bar's creation, because buildTiles places the bar in the grid.
    buildTiles();
    retranslateUi();
}

MessageCenterFormN730::~MessageCenterFormN730()
{
    // Empties the application-wide pixmap cache, not only this page's pictures.
    QPixmapCache::clear();
}

QSize MessageCenterFormN730::tileSize() const
{
    // Half the width less 0.5%, and about a quarter of the height. For example, 1024 x 600 gives
    // 509 x 151.
    return QSize(int(width() * 0.995 * 0.5), int(height() * 0.252));
}

void MessageCenterFormN730::buildTiles()
{
    m_itemList.clear();
    m_gridLayout->setAlignment(Qt::AlignTop);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout->setSpacing(5);
    // Tile i goes to row i / 2 and column i % 2: three rows of two, with the bar on row 3 spanning
    // both columns.
    for (int i = 0; i < kTilesPerPage; ++i) {
        auto *tile = new MessageSubItemN730(this);
        tile->setMinimumSize(tileSize());
        m_itemList.append(tile);
        connect(tile, &MessageSubItemN730::sigActionGoPlayback, this,
                &MessageCenterFormN730::slotActionGoPlayback);
        m_gridLayout->addWidget(tile, i / 2, i % 2);
    }
    m_gridLayout->addWidget(m_bottomBar, kTilesPerPage / 2, 0, 1, 2);
}

void MessageCenterFormN730::setPlaybackForm(PlaybackViewForm *form)
{
    m_playbackForm = form;
}

void MessageCenterFormN730::setUnlockRecordForm(UnlockRecordShowForm *form)
{
    m_unlockRecordForm = form;
}

void MessageCenterFormN730::retranslateUi()
{
    m_topBar->setTitle(tr("Message center"));
    m_topBar->retranslateUi();
    // Refilling the kind list shows its first entry: show the kind the tiles show again.
    m_topBar->setType(m_select_type);
    m_bottomBar->retranslateUi();
    if (m_unlockRecordForm)
        m_unlockRecordForm->retranslate();
    update();
}

void MessageCenterFormN730::updateFont()
{
    m_topBar->setFont(CommHander::getInstance()->m_font);
}

void MessageCenterFormN730::showEvent(QShowEvent *event)
{
    CommWidget::showEvent(event);
    qDebug() << "MessageCenterForm::showEvent";
    // Counted before any request is sent, so answers asked for on an earlier visit no longer
    // match.
    ++m_visit;
    if (m_keepView) {
        m_init = true;
        // m_init is set first, so showPage fills every tile of the kept page rather than stopping
        // after the first.
        showPage(m_bottomBar->currentPage(), true);
    } else {
        fullReload();
    }
    // Keep-view lasts one show. The next show reloads unless playback or unlock records set it
    // again.
    m_keepView = false;
}

void MessageCenterFormN730::fullReload()
{
    // While false, kind and day changes are undone and the refresh button is ignored until an
    // answer or time-out.
    m_init = false;
    m_loading->startLoading(kReloadLoadingMs, 0);
    CommHander *hander = CommHander::getInstance();
    hander->clearMissFlags();
    m_select_date = GlobalClock::getInstance()->getLocalDateTime().date();
    qDebug().noquote() << QStringLiteral("MessageCenterForm m_select_date:%1")
                              .arg(m_select_date.toString(Qt::ISODate));
    m_topBar->setDate(m_select_date);
    // For a monitor camera the call filter and the unlock entry are hidden.
    const bool camera = hander->getDevType(m_devNo) == CommHander::kMonitorCamera;
    m_topBar->setNoCallMode(camera);
    m_bottomBar->setLockHidden(camera);
    m_topBar->resetType();
    m_select_type = 0;
    m_contentWidget->hide();
    // A record query still out from before would otherwise fill the tiles ahead of this reload's
    // own chain.
    m_recordWait.giveUp();
    // Kind 0 asks for the days with records. Its answer leads to the record query through the
    // refresh timer.
    m_dayWait.sent(m_dataHandle->ask(m_visit, 0, m_devNo, m_select_type, m_select_date));
}

void MessageCenterFormN730::slotRecvDateList(QList<QDate> date_list)
{
    // Drops any day list that does not answer the request held in m_dayWait, including one given
    // up on time-out or hide.
    if (!m_dayWait.take(m_dataHandle->answering()))
        return;
    m_topBar->setDateList(date_list);
    m_refreshTimer->start(kRefreshDelayMs);
}

void MessageCenterFormN730::slotRefreshView()
{
    // Each record query gets its own 5 s spinner, which ends in slotGetDataTimeout if no answer
    // comes.
    m_loading->startLoading(kRecordLoadingMs, 0);
    m_recordWait.sent(m_dataHandle->ask(m_visit, 1, m_devNo, m_select_type, m_select_date));
    // The timer is restarted for each request, so stopping it here makes each start fire one
    // query.
    m_refreshTimer->stop();
    // Re-enables the button that slotRefresh disabled.
    m_topBar->refreshButton()->setEnabled(true);
}

void MessageCenterFormN730::slotRecvDateRecordList(QList<RECORD_EVENT> record_list)
{
    // A page already filled, for example by a time-out, is not filled again by this answer.
    if (!m_recordWait.take(m_dataHandle->answering()) || m_init)
        return;
    // Taken before the fill lets the event loop run: a time-out or another answer delivered
    // inside it finds the page loaded and does not fill again.
    m_loading->startLoading(0, 0);
    m_init = true;
    showList(record_list);
}

void MessageCenterFormN730::slotGetDataTimeout()
{
    // Given up: a late answer neither restarts the loading nor asks again.
    m_dayWait.giveUp();
    m_recordWait.giveUp();
    m_refreshTimer->stop();
    m_topBar->setDateList(QList<QDate>());
    m_init = true;
    showList(QList<RECORD_EVENT>());
}

void MessageCenterFormN730::showQuietDay()
{
    // The first tile grows to the full width and 89% of the height as the empty-day tile, and the
    // other five are hidden.
    MessageSubItemN730 *first = m_itemList.first();
    first->setMinimumSize(width(), int(height() * 0.89));
    first->setEmpty(true);
    first->show();
    for (int i = 1; i < m_itemList.size(); ++i) {
        m_itemList.at(i)->hide();
        // Lets queued painting and timers run after the third and sixth tiles, while still holding
        // back taps and touches.
        if (i == 2 || i == 5)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void MessageCenterFormN730::showList(const QList<RECORD_EVENT> &records)
{
    m_contentWidget->hide();
    m_recordList = records;
    const int n = records.size();
    if (n == 0) {
        // With no records the bar is hidden. m_totalPage becomes 0, so any later swipe is refused.
        m_bottomBar->setTotalCount(0);
        m_bottomBar->hide();
        showQuietDay();
    } else {
        m_bottomBar->setTotalCount(n);
        // Every new list starts on page 0, whichever page was shown before.
        m_bottomBar->setCurrentPage(0);
        m_bottomBar->show();
        // Restores the first tile from the enlarged empty-day size that showQuietDay may have
        // left.
        m_itemList.first()->setMinimumSize(tileSize());
        m_itemList.first()->setEmpty(false);
        for (int i = 0; i < m_itemList.size(); ++i) {
            MessageSubItemN730 *tile = m_itemList.at(i);
            if (i < n)
                tile->setRecord(records.at(i));
            // Tiles past the list are still shown, but without data.
            tile->setShowData(i < n);
            // Taps stay off until the touch timer fires 1.5 s later, so a touch during the fill
            // does not open playback.
            tile->m_touchEnabled = false;
            tile->show();
            if (i == 2 || i == 5)
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        m_touchTimer->start(kTouchDelayMs);
    }
    m_contentWidget->show();
}

void MessageCenterFormN730::showPage(int page, bool show)
{
    // Clears every tile's data without touching the page counters. hideEvent uses this.
    if (!show) {
        for (MessageSubItemN730 *tile : qAsConst(m_itemList))
            tile->setShowData(false);
        return;
    }
    // Negative indexes, such as the unlock-record value, fill nothing.
    if (page < 0)
        return;
    if (m_recordList.isEmpty()) {
        m_contentWidget->hide();
        showQuietDay();
        m_contentWidget->show();
        return;
    }
    const int n = m_recordList.size();
    const int start = page * m_bottomBar->onePageCount();
    // A start exactly at the list's end passes this check and clears all six tiles.
    if (n < start)
        return;
    m_contentWidget->hide();
    m_itemList.first()->setMinimumSize(tileSize());
    m_itemList.first()->setEmpty(false);
    for (int i = 0; i < m_itemList.size(); ++i) {
        MessageSubItemN730 *tile = m_itemList.at(i);
        // Shows the records from start onward. For example, with 13 records, page 2 starts at 12:
        // tile 0 gets record 12 and tiles 1 to 5 are cleared.
        if (start + i < n) {
            tile->hide();
            tile->setRecord(m_recordList.at(start + i));
            tile->setShowData(true);
            tile->show();
        } else {
            tile->setShowData(false);
        }
        // While the page is not loaded, only the first tile is refreshed.
        if (!m_init)
            break;
    }
    m_contentWidget->show();
}

void MessageCenterFormN730::slotChangePage(int index)
{
    // The bar has already stored its new page, so only the tiles are redrawn here.
    if (index == MessageBottomBar::kUnlockRecords) {
        openUnlockRecords();
        return;
    }
    qDebug().noquote() << QStringLiteral("slotChangePage index:%1").arg(index);
    showPage(index, true);
}

void MessageCenterFormN730::slotChangePage(bool is_up)
{
    const int current = m_bottomBar->currentPage();
    int page = current;
    // is_up comes from a downward swipe and means the previous page. The page is checked against
    // the bar's counters, then stored there so its buttons follow.
    if (is_up) {
        if (current < 1)
            return;
        page = current - 1;
    } else {
        if (current >= m_bottomBar->totalPage())
            return;
        page = current + 1;
    }
    m_bottomBar->setCurrentPage(page);
    showPage(page, true);
}

void MessageCenterFormN730::setTouchEnabled(bool enabled)
{
    for (MessageSubItemN730 *tile : qAsConst(m_itemList))
        tile->m_touchEnabled = enabled;
}

void MessageCenterFormN730::slotRefreshTouchFlag()
{
    setTouchEnabled(true);
    // The touch timer is used as a single shot.
    m_touchTimer->stop();
}

void MessageCenterFormN730::slotChangeSelectType(int type)
{
    qDebug().noquote() << QStringLiteral("slotChangeSelectType m_select_type:%1, type:%2")
                              .arg(m_select_type)
                              .arg(type);
    // Changes made while loading are refused.
    if (!m_init) {
        // Refused while loading: the list goes back to the kind the tiles show.
        m_topBar->setType(m_select_type);
        return;
    }
    m_select_type = type;
    // An accepted kind re-asks only the records, after 100 ms, not the day list. It blocks further
    // changes and taps until the answer comes.
    m_init = false;
    setTouchEnabled(false);
    m_refreshTimer->start(kRefreshDelayMs);
}

void MessageCenterFormN730::slotChangeSelectDate(QDate date)
{
    qDebug().noquote() << QStringLiteral("slotChangeSelectDate:%1")
                              .arg(date.toString(QStringLiteral("yyyy-MM-dd")));
    if (!m_init) {
        // Refused while loading: the field goes back to the day the tiles show.
        m_topBar->setDate(m_select_date);
        return;
    }
    qDebug() << "select_date change";
    m_select_date = date;
    m_init = false;
    setTouchEnabled(false);
    m_refreshTimer->start(kRefreshDelayMs);
}

void MessageCenterFormN730::slotRefresh()
{
    qDebug().noquote() << QStringLiteral("m_init:%1,m_refreshTimer->isActive():%2")
                              .arg(m_init ? QStringLiteral("true") : QStringLiteral("false"),
                                   m_refreshTimer->isActive() ? QStringLiteral("true")
                                                              : QStringLiteral("false"));
    // Ignored while a query is outstanding or already scheduled.
    if (!m_init || m_refreshTimer->isActive())
        return;
    m_init = false;
    // Stays disabled until slotRefreshView sends the query.
    m_topBar->refreshButton()->setEnabled(false);
    m_refreshTimer->start(kRefreshDelayMs);
}

void MessageCenterFormN730::slotActionGoPlayback(RECORD_EVENT info)
{
    if (!m_playbackForm)
        return;
    const STR_REC_TM &t = info.recTime;
    // The time is built from the record's fields as stored: year padded to four digits, the rest
    // to two, giving "yyyy-MM-dd hh:mm:ss".
    const QString start = QStringLiteral("%1-%2-%3 %4:%5:%6")
                              .arg(QStringLiteral("%1").arg(t.tm_year, 4, 10, QLatin1Char('0')),
                                   twoDigits(t.tm_mon), twoDigits(t.tm_mday),
                                   twoDigits(t.tm_hour), twoDigits(t.tm_min), twoDigits(t.tm_sec));
    qDebug().noquote() << QStringLiteral("playback utc_time:%1,date_str:%2")
                              .arg(info.recTime_utc)
                              .arg(start);
    // Set before the push, so coming back shows this view without a new query.
    m_keepView = true;
    m_playbackForm->setSelectTime(true, qint64(info.recTime_utc), start);
    // The device comes from the record's channel, not from m_devNo.
    m_playbackForm->setDevNo(info.feDevChan);
    GlobalStackedWidget::pushWidget(m_playbackForm);
}

void MessageCenterFormN730::openUnlockRecords()
{
    if (!m_unlockRecordForm)
        return;
    m_keepView = true;
    m_unlockRecordForm->setDevNo(m_devNo);
    // The unlock records open on the day shown here, and m_keepDate stops them from resetting it.
    m_unlockRecordForm->m_select_date = m_select_date;
    m_unlockRecordForm->m_keepDate = true;
    GlobalStackedWidget::pushWidget(m_unlockRecordForm);
}

void MessageCenterFormN730::hideEvent(QHideEvent *event)
{
    qDebug() << "MessageCenterForm::hideEvent";
    if (m_refreshTimer->isActive())
        m_refreshTimer->stop();
    // Given up so that an answer arriving after the page is left is dropped.
    m_dayWait.giveUp();
    m_recordWait.giveUp();
    m_init = false;
    m_topBar->closeCalendarWidget();
    QPixmapCache::clear();
    // Tiles lose their data, but m_recordList is kept for a keep-view return.
    showPage(0, false);
    m_loading->startLoading(0, 0);
    CommWidget::hideEvent(event);
}

bool MessageCenterFormN730::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    // Touch positions are followed only during a mouse press, and only for a single finger. They
    // feed the same swipe test as mouse moves, truncated rather than rounded.
    if (m_pressed && (type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd)) {
        const QList<QTouchEvent::TouchPoint> points = static_cast<QTouchEvent *>(event)->touchPoints();
        if (points.size() == 1)
            m_movePos = QPoint(int(points.first().pos().x()), int(points.first().pos().y()));
    }
    return CommWidget::event(event);
}

void MessageCenterFormN730::mousePressEvent(QMouseEvent *event)
{
    // A press while one is already tracked keeps the first origin.
    if (!m_pressed) {
        m_pressPos = rounded(event->localPos());
        // A release without a move compares the press with itself: never a swipe.
        m_movePos = m_pressPos;
        m_pressed = true;
    }
    CommWidget::mousePressEvent(event);
}

void MessageCenterFormN730::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed)
        m_movePos = rounded(event->localPos());
    CommWidget::mouseMoveEvent(event);
}

void MessageCenterFormN730::mouseReleaseEvent(QMouseEvent *event)
{
    const int dy = m_movePos.y() - m_pressPos.y();
    // A drag of more than 40 px down goes to the previous page, and more than 40 px up goes to the
    // next. For example, press at y = 300 and move to y = 350: dy = 50 gives the previous page.
    if (dy > kSwipePixels) {
        qDebug() << "move down";
        emit sigChangePage(true);
    } else if (dy < -kSwipePixels) {
        qDebug() << "move up";
        emit sigChangePage(false);
    }
    // Cleared after every release, so the next press starts a new swipe.
    m_pressed = false;
    m_pressPos = QPoint();
    m_movePos = QPoint();
    CommWidget::mouseReleaseEvent(event);
}
