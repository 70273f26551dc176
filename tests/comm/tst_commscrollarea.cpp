// A drag is never a tap, on the pages people scroll: the per-device settings menu (rows with an
// arrow), the device information page (rows with an arrow and the update button) and the language
// chooser (a table). Each is driven with touch events as the panel sends them (through the
// platform, so the toolkit makes the mouse events and keeps the pointer on the pressed widget)
// and with mouse events through the window as a remote viewer sends them. A drag of any length
// from any kind of row moves the content and opens or selects nothing; a tap still does.
//
// The sliders in a scroll area (volume, backlight, ring volume and call time): a drag along one
// is the slider's, a mouse drag across one is the page's, and the press a page scroll cancels is
// never sent as a value.
#include "AppSetup.h"
#include "comm/CommCenterMessageBox.h"
#include "comm/CommListItem.h"
#include "comm/CommMessageBox.h"
#include "comm/CommScrollArea.h"
#include "comm/CommSlider.h"
#include "devices/NvrSetMenu.h"
#include "settings/SwDevInfo.h"
#include "settings/SwImageSet.h"
#include "settings/SwLanguage.h"
#include "settings/SwLanguageList.h"
#include "settings/SwRing.h"
#include "settings/SwVolume.h"
#include "support/BoxAnswerer.h"
#include "support/PointerPath.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/PayloadView.h"

#include <QPushButton>
#include <QScreen>
#include <QGuiApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTouchDevice>
#include <QWindow>

#include <algorithm>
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

// The stored values the slider pages show (none of them a slider's end).
const char kSliderSettings[] = "[Talk]\nVolume=40\n[Screen]\nbacklight=40\nScreenSaver=30\n"
                               "[ToneRing]\nVolume=40\ncallTime=20\n";

// A slider in a scroll area: its page, the request it sends and where that carries the value.
struct SliderCase
{
    const char *name;
    std::function<CommRequestPage *(QWidget *parent)> make;
    std::function<CommSlider *(CommRequestPage *page)> slider;
    quint32 request;
    std::function<int(const QByteArray &payload)> value;
};

const QVector<SliderCase> &sliderCases()
{
    const auto firstByte = [](const QByteArray &p) { return int(PayloadView(p).u8(0)); };
    static const QVector<SliderCase> cases{
        {"Volume", [](QWidget *p) { return new SwVolume(p); },
         [](CommRequestPage *page) { return static_cast<SwVolume *>(page)->slider(); }, SET_TALK_VOLUME_REQ,
         firstByte},
        {"Display: backlight", [](QWidget *p) { return new SwImageSet(p); },
         [](CommRequestPage *page) { return static_cast<SwImageSet *>(page)->backlightSlider(); },
         SET_BACKLIGHT_REQ, firstByte},
        {"Ring: volume", [](QWidget *p) { return new SwRing(p); },
         [](CommRequestPage *page) { return static_cast<SwRing *>(page)->volumeSlider(); }, SET_TONE_RING_REQ,
         firstByte},
        {"Ring: call time", [](QWidget *p) { return new SwRing(p); },
         [](CommRequestPage *page) { return static_cast<SwRing *>(page)->callTimeSlider(); }, SET_TONE_RING_REQ,
         [](const QByteArray &p) { return int(PayloadView(p).i32(260)); }},
    };
    return cases;
}

// A panel reports a moving finger every 10 to 20 ms: what a slider does 10 ms after an event
// happens before the next one.
const int kPanelStepMs = 2 * CommSlider::kReleaseDelayMs;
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
    void sliderRows_data();
    void sliderRows();
    void otherProfile();

private:
    void gestureTable();
    SwLanguageList *openChooser(SwLanguage *page);

    std::unique_ptr<RequestPageHarness> m_h;
};

void TstCommScrollArea::initTestCase()
{
    m_h.reset(new RequestPageHarness(
        RequestPageHarness::deviceSettings(QByteArray("[Language]\nlanguage=0\n") + kSliderSettings),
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

void TstCommScrollArea::sliderRows_data()
{
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("input");
    QTest::addColumn<bool>("along");
    for (int i = 0; i < sliderCases().size(); ++i) {
        for (Input input : {Input::Touch, Input::Mouse}) {
            const char *by = input == Input::Touch ? "touch" : "mouse";
            for (bool along : {true, false}) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2: %3")
                                             .arg(QLatin1String(sliderCases().at(i).name), QLatin1String(by),
                                                  QLatin1String(along ? "along the slider" : "across the slider"))))
                    << i << int(input) << along;
            }
        }
    }
}

// Pressed at a quarter of the slider and moved along it to three quarters, or across it upwards.
// Along, the slider follows and sends only values the finger pointed at, the last one where it
// was lifted. Across, a mouse drag is the page's: nothing is sent and the slider shows its stored
// value again; a touch stays with the slider, which follows the finger's x.
void TstCommScrollArea::sliderRows()
{
    QFETCH(int, slider);
    QFETCH(int, input);
    QFETCH(bool, along);
    const SliderCase &c = sliderCases().at(slider);
    CommRequestPage *page = m_h->open(c.make(m_h->stack()));
    QCoreApplication::processEvents();
    CommSlider *s = c.slider(page);
    auto *area = page->findChild<CommScrollArea *>();
    QVERIFY(area && s && s->isVisible());
    QVERIFY(area->isAncestorOf(s));
    // Room to scroll, as on a page with more rows than the screen holds.
    area->widget()->setMinimumHeight(2 * area->viewport()->height());
    QCoreApplication::processEvents();
    QScrollBar *bar = area->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(0);
    QVERIFY(area->viewport()->rect().contains(s->mapTo(area->viewport(), s->rect().center())));
    const int stored = s->value();
    m_h->takeSent();
    QSignalSpy shown(s, &QAbstractSlider::valueChanged);

    const QPoint from(s->width() / 4, s->height() / 2);
    const QPoint offset = along ? QPoint(s->width() / 2, 0) : QPoint(0, -150);
    PointerPath::run(s, PointerPath::line(from, offset), Input(input), kPanelStepMs);
    QTest::qWait(3 * CommSlider::kReleaseDelayMs); // the end is reported 10 ms after the release
    QList<int> sent;
    for (const STR_MSG_DATA &rec : m_h->takeRequests()) {
        if (rec.cmd == c.request)
            sent.append(c.value(QByteArray(reinterpret_cast<const char *>(rec.data), int(rec.len))));
    }

    QStringList sentText;
    for (int v : sent)
        sentText.append(QString::number(v));
    const QByteArray what = QStringLiteral("sent: %1").arg(sentText.join(QLatin1String(", "))).toUtf8();

    if (!along && Input(input) == Input::Mouse) {
        QVERIFY2(sent.isEmpty(), what.constData());
        QCOMPARE(s->value(), stored);
        QVERIFY(area->isDragging());
        QVERIFY(bar->value() > 0);
        // The slider takes the next press again.
        QTRY_VERIFY(!area->scrollHandler()->isSliding());
        bar->setValue(0);
        QSignalSpy ended(s, &CommSlider::endValueChanged);
        PointerPath::run(s, PointerPath::line(from, QPoint()), Input(input));
        QTRY_VERIFY(!ended.isEmpty());
        QCOMPARE(ended.last().at(0).toInt(), s->valueAt(from.x()));
        QCOMPARE(s->value(), s->valueAt(from.x()));
        return;
    }
    const int first = s->valueAt(from.x());
    const int last = s->valueAt((from + offset).x());
    QVERIFY(first != stored && first > s->minimum());
    // Only values the finger pointed at, the last where it was lifted: none from a cancelled press.
    const auto pointedAt = [first, last](int v) { return v >= first && v <= last; };
    QVERIFY2(!sent.isEmpty() && sent.last() == last && std::all_of(sent.cbegin(), sent.cend(), pointedAt),
             what.constData());
    for (const QList<QVariant> &args : shown)
        QVERIFY2(pointedAt(args.at(0).toInt()), qPrintable(QStringLiteral("shown %1").arg(args.at(0).toInt())));
    QCOMPARE(s->value(), last);
    QVERIFY(!area->isDragging());
    QCOMPARE(bar->value(), 0);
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
