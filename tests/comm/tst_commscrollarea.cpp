// A drag is never a tap, on the pages people scroll: the per-device settings menu (rows with an
// arrow), the device information page (rows with an arrow and the update button) and the language
// chooser (a table). Each is driven with touch events as the panel sends them (through the
// platform, so the toolkit makes the mouse events and keeps the pointer on the pressed widget)
// and with mouse events through the window as a remote viewer sends them. A drag of any length
// from any kind of row moves the content and opens or selects nothing; a tap still does.
#include "AppSetup.h"
#include "comm/CommCenterMessageBox.h"
#include "comm/CommListItem.h"
#include "comm/CommMessageBox.h"
#include "comm/CommScrollArea.h"
#include "devices/NvrSetMenu.h"
#include "settings/SwDevInfo.h"
#include "settings/SwLanguage.h"
#include "settings/SwLanguageList.h"
#include "support/BoxAnswerer.h"
#include "support/PointerPath.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QPushButton>
#include <QScreen>
#include <QGuiApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTouchDevice>
#include <QWindow>

#include <functional>
#include <memory>

namespace {
const char kWifiMarker[] = "/tmp/wifi/wpa_supplicant";
// A row with an arrow opens 5 ms after the release: a bounded wait for something that must not come.
const int kOpenWaitMs = 40;

using Input = PointerPath::Input;

// One finger (or the mouse) on `w`: pressed at `from`, moved up by `length`, lifted there. A
// length of 0 is a tap.
void gesture(QWidget *w, const QPoint &from, int length, Input input)
{
    PointerPath::run(w, PointerPath::line(from, QPoint(0, -length)), input);
}

// Where a gesture on `part` starts: its centre, in the coordinates of the widget that shows it.
struct Start
{
    QWidget *widget = nullptr;
    QPoint point;
};
} // namespace

class TstCommScrollArea : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void menuRows_data();
    void menuRows();
    void deviceInfo_data();
    void deviceInfo();
    void chooserRows_data();
    void chooserRows();
    void otherProfile();

private:
    void gestureTable();
    SwLanguageList *openChooser(SwLanguage *page);

    std::unique_ptr<RequestPageHarness> m_h;
};

void TstCommScrollArea::initTestCase()
{
    m_h.reset(new RequestPageHarness(RequestPageHarness::deviceSettings("[Language]\nlanguage=0\n"),
                                     ProfileRunner::profile()));
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
    QVERIFY(m_h->root().writeFile(QLatin1String(kWifiMarker), QByteArray()));
    AppSetup::setupApplication(qApp, CommHander::getInstance());
    FullScreenWidget *full = FullScreenWidget::getInstance();
    FullScreenWidget::addPageWidget(GlobalStackedWidget::getInstance());
    FullScreenWidget::pushWidget(GlobalStackedWidget::getInstance());
    full->show();
    QVERIFY(QTest::qWaitForWindowExposed(full));
}

void TstCommScrollArea::cleanupTestCase()
{
    m_h.reset();
}

void TstCommScrollArea::cleanup()
{
    for (CommMessageBox *box : FullScreenWidget::getInstance()->findChildren<CommMessageBox *>())
        delete box;
    m_h->leave();
    QCoreApplication::processEvents();
}

void TstCommScrollArea::gestureTable()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("length");
    for (Input input : {Input::Touch, Input::Mouse}) {
        const char *by = input == Input::Touch ? "touch" : "mouse";
        QTest::newRow(qPrintable(QStringLiteral("%1: tap").arg(by))) << int(input) << 0;
        for (int length : {5, 12, 40, 150})
            QTest::newRow(qPrintable(QStringLiteral("%1: drag of %2 px").arg(by).arg(length)))
                << int(input) << length;
    }
}

void TstCommScrollArea::menuRows_data()
{
    gestureTable();
}

// The per-device menu: the Volume settings row under the finger opens only on a tap.
void TstCommScrollArea::menuRows()
{
    QFETCH(int, input);
    QFETCH(int, length);
    auto *menu = static_cast<NvrSetMenu *>(m_h->open(new NvrSetMenu(m_h->stack()), 1));
    QCoreApplication::processEvents();
    auto *area = menu->findChild<CommScrollArea *>();
    QVERIFY(area);
    QScrollBar *bar = area->verticalScrollBar();
    QVERIFY2(bar->maximum() > 0, "the menu must have room to scroll");
    bar->setValue(0);

    const QList<CommListItem *> rows = menu->pageRows();
    QList<std::shared_ptr<QSignalSpy>> opened;
    for (CommListItem *row : rows)
        opened.append(std::make_shared<QSignalSpy>(row, &CommListItem::nextOptionSignal));
    CommListItem *volume = rows.at(3);
    const QPoint centre = volume->mapTo(area->viewport(), volume->rect().center());
    QVERIFY2(area->viewport()->rect().contains(centre), "the Volume settings row must be on screen");

    gesture(area->viewport(), centre, length, Input(input));
    // A tap opens its row once the events are through (later on a loaded machine); a drag must
    // still have opened nothing after a short wait.
    if (length == 0)
        QTRY_COMPARE(opened.at(3)->count(), 1);
    else
        QTest::qWait(kOpenWaitMs);
    int total = 0;
    for (const auto &spy : opened)
        total += spy->count();
    if (length == 0) {
        QCOMPARE(total, 1);
        QCOMPARE(bar->value(), 0);
    } else {
        QCOMPARE(total, 0);
        QVERIFY(bar->value() > 0);
    }
}

void TstCommScrollArea::deviceInfo_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("length");
    const struct
    {
        int part;
        const char *name;
    } parts[] = {{SwDevInfo::Reboot, "Reboot"}, {SwDevInfo::PowerOff, "Power off"}, {SwDevInfo::Update, "Check"}};
    for (const auto &part : parts) {
        for (Input input : {Input::Touch, Input::Mouse}) {
            const char *by = input == Input::Touch ? "touch" : "mouse";
            for (int length : {0, 5, 40, 150}) {
                const QString what = length == 0 ? QStringLiteral("tap") : QStringLiteral("drag of %1 px").arg(length);
                QTest::newRow(qPrintable(QStringLiteral("%1, %2: %3").arg(part.name, by, what)))
                    << part.part << int(input) << length;
            }
        }
    }
}

// The device information page: Reboot and Power off (rows with an arrow) open their confirmation
// and the update row's button starts a check only on a tap.
void TstCommScrollArea::deviceInfo()
{
    QFETCH(int, part);
    QFETCH(int, input);
    QFETCH(int, length);
    auto *page = static_cast<SwDevInfo *>(m_h->open(new SwDevInfo(m_h->stack())));
    QCoreApplication::processEvents();
    auto *area = page->findChild<CommScrollArea *>();
    QVERIFY(area);
    QScrollBar *bar = area->verticalScrollBar();
    bar->setValue(0);

    CommListItem *row = page->row(part);
    QVERIFY(row && row->isVisible());
    QWidget *pressed = row;
    if (part == SwDevInfo::Update)
        pressed = row->findChild<QPushButton *>();
    QVERIFY(pressed);
    const QPoint centre = pressed->mapTo(area->viewport(), pressed->rect().center());
    QVERIFY2(area->viewport()->rect().contains(centre), "the row must be on screen");
    QSignalSpy opened(row, &CommListItem::nextOptionSignal);
    BoxAnswerer cancel(false);
    std::unique_ptr<QSignalSpy> clicked;
    if (auto *button = qobject_cast<QPushButton *>(pressed))
        clicked.reset(new QSignalSpy(button, &QPushButton::clicked));

    gesture(area->viewport(), centre, length, Input(input));
    const auto count = [&] { return clicked ? clicked->count() : opened.count(); };
    if (length == 0) {
        QTRY_COMPARE(count(), 1);
        if (!clicked)
            QTRY_COMPARE(cancel.count(), 1); // the confirmation, answered with Cancel
        return;
    }
    QTest::qWait(kOpenWaitMs);
    QCOMPARE(cancel.count(), 0);
    QCOMPARE(count(), 0);
    if (bar->maximum() > 0)
        QVERIFY(bar->value() > 0);
    if (auto *button = qobject_cast<QPushButton *>(pressed))
        QVERIFY(!button->isDown());
}

SwLanguageList *TstCommScrollArea::openChooser(SwLanguage *page)
{
    QTest::mouseClick(page->languageItem(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    if (!QTest::qWaitFor([page] { return page->chooser() != nullptr; }, 2000))
        return nullptr;
    if (!QTest::qWaitForWindowExposed(page->chooser()))
        return nullptr;
    return page->chooserList();
}

void TstCommScrollArea::chooserRows_data()
{
    gestureTable();
}

// The language chooser: the row under the finger becomes current only on a tap.
void TstCommScrollArea::chooserRows()
{
    QFETCH(int, input);
    QFETCH(int, length);
    auto *page = static_cast<SwLanguage *>(m_h->open(new SwLanguage(m_h->stack())));
    SwLanguageList *list = openChooser(page);
    QVERIFY(list);
    QScrollBar *bar = list->verticalScrollBar();
    QVERIFY2(bar->maximum() > 0, "the chooser must have room to scroll");
    QCOMPARE(list->currentRow(), 0);

    const QPoint centre = list->visualRect(list->model()->index(2, 0)).center();
    gesture(list->viewport(), centre, length, Input(input));
    if (length == 0) {
        QTRY_COMPARE(list->currentRow(), 2);
        QCOMPARE(bar->value(), 0);
    } else {
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(bar->value() > 0);
    }
    QCOMPARE(list->selectIconRow(), 0);
}

void TstCommScrollArea::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstCommScrollArea)
#include "tst_commscrollarea.moc"
