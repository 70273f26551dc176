/*
 * Shows one device's unlock records for a chosen day as a three-column table, with a date field
 * that marks the days holding records. Each show starts a new visit: it starts the loading, picks
 * the day and asks for the day list. That answer marks the date field, and 100 ms later, through
 * the refresh timer, the record list is asked for; that answer fills the table. The two waits let
 * a slot take only the answer to the latest request of its kind, and m_dataShown blocks a second
 * fill and any date change while a query runs. A loading time-out or a hide gives up both queries.
 */
#include "devices/UnlockRecordShowForm.h"

#include "comm/CommLoading.h"
#include "devices/DateTimeWidget.h"
#include "devices/MessageDataHandle.h"
#include "sys/CommHander.h"
#include "sys/FieldText.h"
#include "sys/GlobalClock.h"
#include "sys/GlobalStackedWidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScroller>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Loading length on show, covering both queries; the record query restarts it with the shorter
// length below.
constexpr int kShowLoadingMs = 10000;
constexpr int kUnlockLoadingMs = 5000;
constexpr int kUnlockRefreshDelayMs = 100;
constexpr int kUnlockIdleMs = 30000;
// The table lets the event loop run at rows 0, 15, 30 and so on; 40 records give three breaks.
constexpr int kRowsBetweenBreaks = 15;
const QColor kOpened(22, 218, 55);
const QColor kClosed(255, 0, 0);

// Zero-pads to two digits, so 9, 5 and 3 make "09", "05" and "03".
QString unlockTwoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}
} // namespace

UnlockRecordShowForm::UnlockRecordShowForm(QWidget *parent)
    : CommWidget(parent)
    , m_select_date(GlobalClock::getInstance()->getLocalDateTime().date())
{
    setObjectName(QStringLiteral("UnlockRecordShowForm"));
    initTopBar();

    // Owned by the unique_ptr, not by a Qt parent.
    m_dataHandle.reset(new MessageDataHandle);
    connect(m_dataHandle.get(), &MessageDataHandle::finishGetDateList, this,
            &UnlockRecordShowForm::slotRecvDateList);
    connect(m_dataHandle.get(), &MessageDataHandle::finishGetCurrDateRecord, this,
            &UnlockRecordShowForm::slotRecvDateRecordList);

    layout()->setAlignment(Qt::AlignTop);
    m_content = new QWidget(this);
    m_content->setStyleSheet(QStringLiteral("background-color:#ECECEC;"));
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setAlignment(Qt::AlignTop);
    column->addWidget(buildHeader());
    buildTable();
    column->addWidget(m_table);
    setContentWidget(m_content);

    m_loading = new CommLoading(this);
    m_loading->hide();
    // A time-out lands in slotGetDataTimeout, which ends the wait with an empty table.
    connect(m_loading, &CommLoading::sigLoadingTimeout, this,
            &UnlockRecordShowForm::slotGetDataTimeout);
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setObjectName(QStringLiteral("UnlockRecordShowForm_m_refreshTimer"));
    connect(m_refreshTimer, &QTimer::timeout, this, &UnlockRecordShowForm::slotRefreshView);
    retranslate();
}

// Defined here, where MessageDataHandle is a complete type, which the unique_ptr needs in order to
// delete it.
UnlockRecordShowForm::~UnlockRecordShowForm() = default;

QWidget *UnlockRecordShowForm::buildHeader()
{
    const CommHander *hander = CommHander::getInstance();
    // Header rows take a twelfth of the screen height; table rows (below) take a thirteenth.
    const int rowHeight = hander->m_screenHeight / 12;
    auto *header = new QWidget(m_content);
    header->setObjectName(QStringLiteral("UnlockRecordTopBarWidget"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("QWidget#UnlockRecordTopBarWidget{background-color:#EDEDED}"));
    header->setMinimumHeight(rowHeight);
    auto *grid = new QGridLayout(header);
    grid->setContentsMargins(50, 0, 50, 0);
    grid->setSpacing(0);

    m_timeLabel = new QLabel(header);
    const int calendarWidth = 2 * hander->m_screenWidth / 3;
    m_dateWidget = new DateTimeWidget(calendarWidth, int(hander->m_screenHeight * 0.7), header);
    m_dateWidget->setStyleSheet(QStringLiteral(
        "QWidget{background-color:#EDEDED;} QLabel{background-color:#EDEDED;color:black;}"));
    // Centres the wider calendar on the page, using the page width at the time the header is
    // built.
    m_dateWidget->setCalendarOffset((calendarWidth - width()) / 2, 0);
    connect(m_dateWidget, &DateTimeWidget::dateChanged, this,
            &UnlockRecordShowForm::slotChangeSelectDate);
    m_stateLabel = new QLabel(header);
    m_stateLabel->setTextFormat(Qt::PlainText);
    m_stateLabel->setMinimumHeight(rowHeight);
    grid->addWidget(m_timeLabel, 0, 0);
    grid->addWidget(m_dateWidget, 0, 1);
    grid->addWidget(m_stateLabel, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    return header;
}

void UnlockRecordShowForm::buildTable()
{
    m_table = new QTableWidget(m_content);
    // Both the table and its viewport are filtered, so scrolls seen by either restart the idle
    // timer.
    m_table->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setShowGrid(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setAlternatingRowColors(false);
    m_table->verticalHeader()->setDefaultSectionSize(CommHander::getInstance()->m_screenHeight / 13);
    // Kinetic scrolling follows a press and drag on the viewport, and stops at the ends instead of
    // overshooting.
    QScroller::grabGesture(m_table->viewport(), QScroller::LeftMouseButtonGesture);
    QScrollerProperties properties = QScroller::scroller(m_table->viewport())->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    QScroller::scroller(m_table->viewport())->setScrollerProperties(properties);
    m_table->setStyleSheet(QStringLiteral(
        "QTableWidget { border: 0px solid #D3D3D3; background-color:white}"
        "QTableWidget::item { border-bottom: 1px solid #D3D3D3; padding: 20px 20px;}"));
}

void UnlockRecordShowForm::retranslate()
{
    setTitle(tr("Unlock record"));
    m_timeLabel->setText(tr("Time"));
    m_stateLabel->setText(tr("State"));
    m_dateWidget->retranslate();
    update();
}

void UnlockRecordShowForm::requestDays()
{
    // A pending record answer is dropped because it belongs to the day list being replaced.
    m_recordWait.giveUp();
    m_dayWait.sent(m_dataHandle->ask(m_visit, 2, m_devNo, kSelectType, m_select_date));
}

void UnlockRecordShowForm::showEvent(QShowEvent *event)
{
    CommWidget::showEvent(event);
    ++m_visit;
    m_dataShown = false;
    m_loading->startLoading(kShowLoadingMs, 0);
    // The keep-date flag holds for one show only; the next show falls back to today.
    if (m_keepDate) {
        m_keepDate = false;
    } else {
        m_select_date = GlobalClock::getInstance()->getLocalDateTime().date();
        qDebug().noquote() << QStringLiteral("UnlockRecordShowForm m_select_date:%1")
                                  .arg(m_select_date.toString(Qt::ISODate));
    }
    m_dateWidget->setDate(m_select_date);
    requestDays();
}

void UnlockRecordShowForm::slotRecvDateList(QList<QDate> date_list)
{
    if (!m_dayWait.take(m_dataHandle->answering()))
        return;
    m_dateWidget->clearDateList();
    m_dateWidget->setDateList(date_list);
    // The record query starts 100 ms later through the refresh timer rather than directly.
    m_refreshTimer->start(kUnlockRefreshDelayMs);
}

void UnlockRecordShowForm::slotRefreshView()
{
    m_loading->startLoading(kUnlockLoadingMs, 0);
    m_recordWait.sent(m_dataHandle->ask(m_visit, 3, m_devNo, kSelectType, m_select_date));
    // Stopped after one firing, so the timer acts as a single-shot delay.
    m_refreshTimer->stop();
}

void UnlockRecordShowForm::slotRecvDateRecordList(QList<RECORD_EVENT> record_list)
{
    // Drops answers to older requests and any answer that comes after the table was already
    // filled.
    if (!m_recordWait.take(m_dataHandle->answering()) || m_dataShown)
        return;
    // Taken before the fill lets the event loop run, so nothing delivered inside refills.
    m_loading->startLoading(0, 0);
    m_dataShown = true;
    fillTable(record_list);
}

void UnlockRecordShowForm::slotGetDataTimeout()
{
    // Given up: a late answer neither restarts the loading nor asks again.
    m_dayWait.giveUp();
    m_recordWait.giveUp();
    m_refreshTimer->stop();
    m_dateWidget->clearDateList();
    m_dateWidget->setDateList(QList<QDate>());
    // Marks the data as shown, so date changes are accepted again after a time-out.
    m_dataShown = true;
    // The table keeps only its end row.
    fillTable(QList<RECORD_EVENT>());
}

void UnlockRecordShowForm::slotChangeSelectDate(QDate date)
{
    qDebug().noquote() << QStringLiteral("slotChangeSelectDate:%1").arg(date.toString(Qt::ISODate));
    if (!m_dataShown) {
        // Refused while a query runs: the field goes back to the day the table shows.
        m_dateWidget->setDate(m_select_date);
        return;
    }
    qDebug() << "select_date change";
    m_select_date = date;
    m_dataShown = false;
    // Only the record list is asked again; the day marks stay as they were.
    m_refreshTimer->start(kUnlockRefreshDelayMs);
}

void UnlockRecordShowForm::addEndRow(int row)
{
    // The last row spans all three columns to carry the end text.
    m_table->setSpan(row, 0, 1, 3);
    auto *item = new QTableWidgetItem(tr("Not more data"));
    item->setTextAlignment(Qt::AlignCenter);
    m_table->setItem(row, 0, item);
}

void UnlockRecordShowForm::fillTable(const QList<RECORD_EVENT> &records)
{
    m_table->clear();
    // Clears the old end row's span, which would otherwise merge the cells of a record row.
    m_table->clearSpans();
    m_table->setColumnCount(3);
    const int n = records.size();
    // One extra row holds the end line, so an empty list still shows it.
    m_table->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const RECORD_EVENT &r = records.at(i);
        auto *time = new QTableWidgetItem(QStringLiteral("%1:%2:%3")
                                              .arg(unlockTwoDigits(r.recTime.tm_hour),
                                                   unlockTwoDigits(r.recTime.tm_min),
                                                   unlockTwoDigits(r.recTime.tm_sec)));
        time->setTextAlignment(Qt::AlignLeft);
        m_table->setItem(i, 0, time);

        // The source is outside text: shown as plain text, read no further than its field.
        const QString source = fieldText(r.recFileName, int(sizeof(r.recFileName)));
        auto *from = new QTableWidgetItem(source == QLatin1String("LOCAL") ? tr("LOCAL") : source);
        // An empty source keeps the default alignment.
        if (!source.isEmpty())
            from->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(i, 1, from);

        // Only a recDuration of exactly 1 counts as opened; every other value shows as closed in
        // red.
        const bool opened = r.recDuration == 1;
        auto *state = new QTableWidgetItem((opened ? tr("Opened") : tr("Closed"))
                                           + QStringLiteral("  "));
        state->setForeground(opened ? kOpened : kClosed);
        state->setTextAlignment(Qt::AlignRight);
        m_table->setItem(i, 2, state);
        if (i % kRowsBetweenBreaks == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    addEndRow(n);
}

void UnlockRecordShowForm::hideEvent(QHideEvent *)
{
    if (m_refreshTimer->isActive())
        m_refreshTimer->stop();
    m_dayWait.giveUp();
    m_recordWait.giveUp();
    // The next show must fetch again before date changes are accepted.
    m_dataShown = false;
    m_table->clear();
    m_dateWidget->closeCalendarWidget();
    m_loading->startLoading(0, 0);
}

bool UnlockRecordShowForm::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_table || watched == m_table->viewport())
        && (event->type() == QEvent::ScrollPrepare || event->type() == QEvent::Scroll))
        GlobalStackedWidget::startIdleTimer(kUnlockIdleMs);
    // Always passes the event on, so the scroll itself still goes through.
    return CommWidget::eventFilter(watched, event);
}
