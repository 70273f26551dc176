#include "ctrl/FbStandInBackend.h"
#include "ctrl/FbioDisplay.h"
#include "support/CpuTime.h"
#include "support/LogCapture.h"
#include "support/TestRoot.h"
#include "support/TimeScale.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {
const QString kFb = QStringLiteral("/dev/fb0");
const QString kDispDbg = QStringLiteral("/sys/kernel/debug/dispdbg");
const QStringList kBlankFiles{"name", "command", "param", "start"};

// A root with the framebuffer file and the display controller's debug folder.
bool prepareRoot(const TestRoot &root, bool framebuffer = true, bool debugFolder = true)
{
    if (framebuffer && !root.writeFile(kFb, QByteArray()))
        return false;
    return !debugFolder || QDir().mkpath(root.path(kDispDbg));
}

// What the debug files hold after one blanking command.
QByteArray blankFiles(const TestRoot &root)
{
    QByteArray all;
    for (const QString &f : kBlankFiles)
        all += f.toLatin1() + '=' + root.readFile(kDispDbg + QLatin1Char('/') + f);
    return all;
}

bool anyBlankFile(const TestRoot &root)
{
    for (const QString &f : kBlankFiles)
        if (QFile::exists(root.path(kDispDbg + QLatin1Char('/') + f)))
            return true;
    return false;
}

void removeBlankFiles(const TestRoot &root)
{
    for (const QString &f : kBlankFiles)
        QFile::remove(root.path(kDispDbg + QLatin1Char('/') + f));
}

struct Display
{
    FbStandInBackend *fb = nullptr; // owned by the display
    std::unique_ptr<FbioDisplay> display;

    explicit Display(int periodMs = FbioDisplay::kPanPeriodMs)
    {
        fb = new FbStandInBackend;
        display.reset(new FbioDisplay(std::unique_ptr<FbBackend>(fb), periodMs));
    }
    FbioDisplay *operator->() const { return display.get(); }
};

// Pans seen over ms milliseconds.
int pansDuring(const FbStandInBackend *fb, int ms)
{
    const int before = fb->pans();
    QTest::qWait(ms);
    return fb->pans() - before;
}
} // namespace

class TstFbioDisplay : public QObject
{
    Q_OBJECT
private slots:
    void pansWhileOnParksWhileOff();
    void blankingFiles();
    void permitOfQuickOnDoesNotOutliveNextOff();
    void offThenOnKeepsPanning();
    void missingFramebuffer();
    void missingDebugFolder();
    void panFailureLoggedOncePerStreak();
    void framebufferOnDescriptorZero();
    void staticOperationsUseOneInstance();
};

void TstFbioDisplay::pansWhileOnParksWhileOff()
{
    TestRoot root;
    QVERIFY(prepareRoot(root));
    Display d;
    QCOMPARE(d.fb->opens(), 1);
    QCOMPARE(d.fb->pans(), 0);
    d->start();
    QTRY_VERIFY(d.fb->pans() >= 3);

    d->turnOff();
    QVERIFY(d->offFlag());
    // A pass already past its check may still pan once; after that the loop parks.
    const int atOff = d.fb->pans();
    QTest::qWait(2 * FbioDisplay::kPanPeriodMs + 20);
    const int parked = d.fb->pans();
    QVERIFY2(parked <= atOff + 1, qPrintable(QStringLiteral("%1 pans after off").arg(parked - atOff)));
    const double before = CpuTime::processMs();
    QThread::msleep(200);
    QVERIFY2(CpuTime::processMs() - before < TimeScale::cpuMs(40), "the parked loop uses processor time");
    QCOMPARE(d.fb->pans(), parked);

    // On again: the loop reopens the framebuffer, reads the screen information and pans.
    d->turnOn();
    QVERIFY(!d->offFlag());
    QTRY_VERIFY(d.fb->pans() > parked);
    QCOMPARE(d.fb->opens(), 2);
    QCOMPARE(d.fb->infoReads(), 2);
}

void TstFbioDisplay::blankingFiles()
{
    TestRoot root;
    LogCapture log;
    QVERIFY(prepareRoot(root));
    Display d;

    d->turnOff();
    QCOMPARE(blankFiles(root), QByteArray("name=disp0\ncommand=blank\nparam=1\nstart=1\n"));
    removeBlankFiles(root);
    d->turnOff();
    QCOMPARE(log.count(QStringLiteral("Screen Off Err, On now!")), 1);
    QVERIFY2(!anyBlankFile(root), "a second screen off wrote the debug files");
    QVERIFY(d->offFlag());

    d->turnOn();
    QCOMPARE(blankFiles(root), QByteArray("name=disp0\ncommand=blank\nparam=0\nstart=1\n"));
    removeBlankFiles(root);
    d->turnOn();
    QCOMPARE(log.count(QStringLiteral("Screen On Err, On now!")), 1);
    QVERIFY2(!anyBlankFile(root), "a second screen on wrote the debug files");
    QVERIFY(!d->offFlag());
}

void TstFbioDisplay::permitOfQuickOnDoesNotOutliveNextOff()
{
    // Off, on and off again before the loop looks: the permit of the switch-on must be gone,
    // so the loop parks at its first pass without reopening or panning.
    TestRoot root;
    QVERIFY(prepareRoot(root));
    Display d;
    d->turnOff();
    d->turnOn();
    d->turnOff();
    d->start();
    QTest::qWait(10 * FbioDisplay::kPanPeriodMs);
    QCOMPARE(d.fb->pans(), 0);
    QCOMPARE(d.fb->opens(), 1);

    d->turnOn();
    QTRY_VERIFY(d.fb->pans() > 0);
    QCOMPARE(d.fb->opens(), 2);
}

void TstFbioDisplay::offThenOnKeepsPanning()
{
    TestRoot root;
    QVERIFY(prepareRoot(root));
    Display d;
    d->start();
    QTRY_VERIFY(d.fb->pans() >= 2);
    d->turnOff();
    d->turnOn();
    QTRY_VERIFY(pansDuring(d.fb, 100) >= 2);
    // A later switch-off still parks the loop.
    d->turnOff();
    QTest::qWait(2 * FbioDisplay::kPanPeriodMs + 20);
    QCOMPARE(pansDuring(d.fb, 100), 0);
}

void TstFbioDisplay::missingFramebuffer()
{
    TestRoot root;
    LogCapture log;
    QVERIFY(prepareRoot(root, false));
    Display d;
    d->start();
    QCOMPARE(log.count(QStringLiteral("open dev fb0 fail.")), 1);
    QTest::qWait(5 * FbioDisplay::kPanPeriodMs);
    QVERIFY(d->isRunning());
    QCOMPARE(d.fb->pans() + d.fb->failedPans(), 0);

    // The next off-and-on cycle opens it again, once it is there.
    QVERIFY(prepareRoot(root));
    d->turnOff();
    QTRY_COMPARE(log.count(QStringLiteral("close dev fb0 fail. fd = -1")), 1); // parked
    d->turnOn();
    QTRY_VERIFY(d.fb->pans() > 0);
    QCOMPARE(d.fb->opens(), 1);
}

void TstFbioDisplay::missingDebugFolder()
{
    TestRoot root;
    LogCapture log;
    QVERIFY(prepareRoot(root, true, false));
    Display d;
    d->turnOff();
    // Under a path root nothing is mounted: the missing folder is reported, the switch-off
    // still happens, and nothing is created in place of the debug files.
    QVERIFY(d->offFlag());
    QCOMPARE(log.count(QStringLiteral("debugfs is not mounted under a path root")), 1);
    QVERIFY(!QFileInfo::exists(root.path(QStringLiteral("/sys/kernel"))));
    QCOMPARE(blankScreen(0), -1);

    QVERIFY(prepareRoot(root));
    QCOMPARE(blankScreen(0), 0);
}

void TstFbioDisplay::panFailureLoggedOncePerStreak()
{
    TestRoot root;
    LogCapture log;
    QVERIFY(prepareRoot(root));
    Display d;
    d.fb->setPanFails(true);
    d->start();
    QTRY_VERIFY(d.fb->failedPans() >= 5);
    QCOMPARE(log.count(QStringLiteral("FBIOPAN_DISPLAY failed")), 1);

    d.fb->setPanFails(false);
    QTRY_VERIFY(d.fb->pans() >= 2);
    const int failed = d.fb->failedPans();
    d.fb->setPanFails(true);
    QTRY_VERIFY(d.fb->failedPans() >= failed + 5);
    QCOMPARE(log.count(QStringLiteral("FBIOPAN_DISPLAY failed")), 2);
}

void TstFbioDisplay::framebufferOnDescriptorZero()
{
    TestRoot root;
    QVERIFY(prepareRoot(root));
    // With standard input closed the framebuffer is opened as descriptor 0.
    const int savedStdin = ::dup(0);
    QVERIFY(savedStdin > 2);
    ::close(0);
    bool panned = false;
    int panFd = -1;
    bool closedWhenOff = false;
    {
        Display d;
        d->start();
        panned = QTest::qWaitFor([&] { return d.fb->pans() > 0; }, 5000);
        panFd = d.fb->lastPanFd();
        d->turnOff();
        closedWhenOff = QTest::qWaitFor([] { return ::fcntl(0, F_GETFD) == -1 && errno == EBADF; },
                                        5000);
    }
    ::dup2(savedStdin, 0);
    ::close(savedStdin);
    QVERIFY(panned);
    QCOMPARE(panFd, 0);
    QVERIFY(closedWhenOff);
}

void TstFbioDisplay::staticOperationsUseOneInstance()
{
    TestRoot root;
    QVERIFY(prepareRoot(root));
    FbioDisplay::requestRefresh();
    FbioDisplay *display = FbioDisplay::getInstance();
    QVERIFY(display);
    QVERIFY(display->isRunning());
    QCOMPARE(FbioDisplay::getInstance(), display);

    QVERIFY(!FbioDisplay::isScreenOff());
    FbioDisplay::screenOff();
    QVERIFY(FbioDisplay::isScreenOff());
    QCOMPARE(root.readFile(kDispDbg + QStringLiteral("/param")), QByteArray("1\n"));
    FbioDisplay::screenOn();
    QVERIFY(!FbioDisplay::isScreenOff());
    QCOMPARE(root.readFile(kDispDbg + QStringLiteral("/param")), QByteArray("0\n"));
    FbioDisplay::setScreenOff(true);
    QVERIFY(FbioDisplay::isScreenOff());
    FbioDisplay::setScreenOff(false);

    // The singleton lives for the process; its loop is ended here before the root goes away.
    display->stop();
    QVERIFY(display->wait(2000));
}

QTEST_GUILESS_MAIN(TstFbioDisplay)
#include "tst_fbiodisplay.moc"
