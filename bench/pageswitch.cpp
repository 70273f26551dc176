// Page switch figures for bench/pageswitch.sh (not a test). In the normal interface (home page,
// two paired devices, stand-in hardware files under a private root, no controller link) it
// pushes each device page from the home page and measures the time from the push to the end of
// the paint that first drew the page, median and worst of RUNS pushes; beside them, the same for
// an empty page. Between pushes the interface goes back home and the switch guard is opened, as
// when the next push comes more than 500 ms later. Last, the call: from a call push of device 0
// put on the receive queue to the end of the paint that first drew the answer prompt over the
// live view. Goal 8 ms.
//
// Run under callgrind (bench/pageswitch.sh does, when valgrind is there) it counts only the
// instructions from each push to its paint, and dumps them once per page, named after the page.
//
// Usage: pageswitch [--profile 0|1] [--runs 20]
#include "BenchSupport.h"
#include "MApplication.h"
#include "MainForm.h"
#include "comm/CommRequestPage.h"
#include "ctrl/MsgFrame.h"
#include "ctrl/RecvMsgThread.h"
#include "devices/CallSelectForm.h"
#include "devices/DevicesWidget.h"
#include "devices/MessageCenterFormN730.h"
#include "devices/NvrSetMenu.h"
#include "devices/PlaybackViewForm.h"
#include "devices/UnlockRecordShowForm.h"
#include "devices/VideoViewForm.h"
#include "settings/SwContactForm.h"
#include "support/HomeShell.h"
#include "support/LiveViewFixture.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTextStream>
#include <QThread>

#include <cstring>

#include <functional>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_COUNTS 1
#endif

using BenchSupport::out;

namespace {
constexpr double kGoalMs = 8;
constexpr int kPaintWaitMs = 5000;
// Under callgrind everything runs some fifty times slower.
constexpr int kCountedPaintWaitMs = 120000;
// The receive thread rests this long after each message it took.
constexpr unsigned long kReceiverRestMs = RecvMsgThread::kPassMs + 20;

// Instruction counting under callgrind: only from each push to its paint.
bool counting()
{
#ifdef BENCH_COUNTS
    return RUNNING_ON_VALGRIND;
#else
    return false;
#endif
}
void countFrom()
{
#ifdef BENCH_COUNTS
    CALLGRIND_TOGGLE_COLLECT;
#endif
}
void countTo()
{
#ifdef BENCH_COUNTS
    CALLGRIND_TOGGLE_COLLECT;
#endif
}
// Writes what was counted for the page (its pushes after the first) and starts again from 0.
void dumpCount(const QString &name)
{
#ifdef BENCH_COUNTS
    CALLGRIND_DUMP_STATS_AT(name.trimmed().toLatin1().constData());
    CALLGRIND_ZERO_STATS;
#else
    Q_UNUSED(name)
#endif
}

QByteArray settings()
{
    QByteArray ini = HomeShell::settings("UNKNOWN_NULL", 0, 0);
    ini += "[Subdevice]\ncount=2\ndev0=1\ndev1=1\ndev2=0\ndev3=0\n";
    for (int i = 0; i < 2; ++i)
        ini += "[dev" + QByteArray::number(i) + "]\nszCamName=Door " + QByteArray::number(i + 1)
            + "\ntqMac=A0:00:00:00:00:0" + QByteArray::number(i) + "\ndevPowerSupply=1\n";
    return ini;
}

// Ends when the window has finished the repaint that drew `page`: the window's update request
// is carried out here, so its end is seen.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget *window, QWidget *page)
        : m_window(window), m_page(page)
    {
        m_window->installEventFilter(this);
        m_page->installEventFilter(this);
    }
    ~PaintWatch() override
    {
        m_window->removeEventFilter(this);
        m_page->removeEventFilter(this);
    }
    bool pagePainted() const { return m_painted; }
    bool done() const { return m_done; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_page && event->type() == QEvent::Paint) {
            m_painted = true;
        } else if (watched == m_window && event->type() == QEvent::UpdateRequest && !m_done) {
            m_window->removeEventFilter(this);
            static_cast<QObject *>(m_window)->event(event);
            m_window->installEventFilter(this);
            m_done = m_painted;
            return true;
        }
        return false;
    }

private:
    QWidget *m_window;
    QWidget *m_page;
    bool m_painted = false;
    bool m_done = false;
};

// The pushes' times, and how many pushes were never painted.
struct Figures : BenchSupport::Figures
{
    int missed = 0;
};

Figures summarise(const QVector<double> &ms, int missed)
{
    Figures f;
    static_cast<BenchSupport::Figures &>(f) = BenchSupport::summarise(ms);
    f.missed = missed;
    return f;
}

void report(const QString &what, const Figures &f)
{
    out() << QStringLiteral("%1  median %2 ms  worst %3 ms  (goal %4 ms: %5)%6\n")
                 .arg(what, -34)
                 .arg(f.median, 7, 'f', 2)
                 .arg(f.worst, 7, 'f', 2)
                 .arg(kGoalMs)
                 .arg(f.worst <= kGoalMs ? QStringLiteral("met") : QStringLiteral("MISSED"))
                 .arg(f.missed ? QStringLiteral("  %1 pushes not painted").arg(f.missed) : QString());
    out().flush();
}

// Back to the home page with nothing left to paint; the guard open for the next push.
void goHome()
{
    FullScreenWidget::popToRootWidget();
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    GlobalStackedWidget::popToRootWidget();
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    HomeShell::takeSent();
}

struct Target
{
    QString name;
    QWidget *page;
    std::function<void()> push;
    // Run before each push, outside the measured time.
    std::function<void()> prepare = [] {};
};

Figures measure(const Target &t, int runs)
{
    QVector<double> ms;
    int missed = 0;
    const int waitMs = counting() ? kCountedPaintWaitMs : kPaintWaitMs;
    for (int run = 0; run <= runs; ++run) {
        goHome();
        t.prepare();
        PaintWatch watch(FullScreenWidget::getInstance(), t.page);
        const bool counted = run > 0;
        if (counted)
            countFrom();
        QElapsedTimer clock;
        clock.start();
        t.push();
        BenchSupport::waitFor([&watch] { return watch.done(); }, waitMs);
        const double elapsed = clock.nsecsElapsed() / 1e6;
        if (counted)
            countTo();
        if (!counted)
            continue; // the first push builds what the page keeps (fonts, pictures)
        if (watch.done())
            ms << elapsed;
        else
            ++missed;
    }
    goHome();
    dumpCount(t.name);
    return summarise(ms, missed);
}

// The call of device 0 on channel 0, as the controller pushes it.
QByteArray callPush()
{
    LiveViewFixture::Entry call;
    call.dev = 0;
    call.mode = 3;
    return LiveViewFixture::entries({call});
}

// Puts one message on the queue the receive thread takes the controller's messages from.
void putOnReceiveQueue(quint32 cmd, const QByteArray &payload)
{
    STR_MSG_DATA rec;
    std::memset(&rec, 0, sizeof(rec));
    rec.cmd = cmd;
    rec.len = quint32(payload.size());
    std::memcpy(rec.data, payload.constData(), size_t(payload.size()));
    STR_MSG_BUF buf;
    if (MsgFrame::assemble(rec, buf) < 0
        || CommMsgHander::getInstance()->recvThread()->queue().send(buf) != 0)
        out() << "the call push could not be queued\n";
}

// The call: the push goes through the receive queue and thread, the dispatcher brings up the
// live view, which prompts. Before each push the call of the last one ends (a push without a
// used channel, straight to the dispatcher) and the receive thread has rested.
Target callTarget(VideoViewForm *live)
{
    CommMsgHander::getInstance()->recvThread()->start();
    auto *prompt = live->findChild<CallSelectForm *>();
    Target t{QStringLiteral("call push to answer prompt"), prompt, [] {
                 putOnReceiveQueue(PUSH_DEV_EVENT_REQ, callPush());
             }};
    t.prepare = [] {
        LiveViewFixture::push({});
        goHome();
        QThread::msleep(kReceiverRestMs);
    };
    return t;
}
} // namespace

int main(int argc, char **argv)
{
    MApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const BenchSupport::Options parsed = BenchSupport::parseOptions(app.arguments());
    const int profile = parsed.profile, runs = parsed.runs;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    HomeShell::Options options;
    options.profile = profile;
    options.settings = settings();
    HomeShell shell(options);
    if (!shell.isValid()) {
        out() << "no interface: " << shell.error() << "\n";
        return 1;
    }
    BenchSupport::printLoadAverage();
    out() << QStringLiteral("profile %1 (%2x%3), %4 pushes per page\n")
                 .arg(profile)
                 .arg(CommHander::getInstance()->m_screenWidth)
                 .arg(CommHander::getInstance()->m_screenHeight)
                 .arg(runs);

    DevicesWidget *grid = shell.home()->devicesWidget();
    NvrSetMenu *menu = grid->setMenu();
    auto inner = [](QWidget *page) { return [page] { GlobalStackedWidget::pushWidget(page); }; };

    auto *empty = new QWidget;
    GlobalStackedWidget::addPageWidget(empty);

    QList<Target> targets;
    targets << Target{QStringLiteral("empty page"), empty, inner(empty)};
    targets << Target{QStringLiteral("device grid"), grid, inner(grid)};
    VideoViewForm *live = grid->videoPage();
    targets << Target{QStringLiteral("live view"), live, [live] {
                          live->initChannelList();
                          live->setChannelInfo(0, 0, 1, 1, 0);
                          FullScreenWidget::pushWidget(live);
                      }};
    targets << Target{QStringLiteral("settings menu"), menu, [menu] {
                          menu->setDevNo(0);
                          GlobalStackedWidget::pushWidget(menu);
                      }};
    for (CommRequestPage *page : menu->pages()) {
        targets << Target{QStringLiteral("  ") + page->metaObject()->className(), page, [page] {
                              page->setDevNo(0);
                              GlobalStackedWidget::pushWidget(page);
                          }};
    }
    MessageCenterFormN730 *messages = grid->messageCenterPage();
    targets << Target{QStringLiteral("message centre"), messages, [messages] {
                          messages->setDevNo(0);
                          messages->setKeepView(false);
                          GlobalStackedWidget::pushWidget(messages);
                      }};
    UnlockRecordShowForm *unlock = grid->unlockRecordPage();
    targets << Target{QStringLiteral("unlock records"), unlock, [unlock] {
                          unlock->setDevNo(0);
                          GlobalStackedWidget::pushWidget(unlock);
                      }};
    PlaybackViewForm *playback = grid->playbackPage();
    targets << Target{QStringLiteral("playback"), playback, [playback] {
                          playback->setDevNo(0);
                          playback->setSelectTime(false, 0, QString());
                          GlobalStackedWidget::pushWidget(playback);
                      }};
    if (QWidget *admin = CommHander::getInstance()->m_devAdminPage)
        targets << Target{QStringLiteral("sub-device page"), admin, inner(admin)};
    if (auto *contact = GlobalStackedWidget::getInstance()->findChild<SwContactForm *>())
        targets << Target{QStringLiteral("contact page"), contact, inner(contact)};

    targets << callTarget(live);

    for (const Target &t : targets) {
        const Figures f = measure(t, runs);
        if (!counting())
            report(t.name, f);
    }
    CommMsgHander::getInstance()->recvThread()->requestStop();
    CommMsgHander::getInstance()->recvThread()->wait();
    return 0;
}
