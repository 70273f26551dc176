/*
 * Sets up one request page at a time on the process's page stack, inside a private root with its
 * settings file, and checks how the page handles a controller request and its reply. A Case makes
 * and drives the page; the single request it queued is taken and then answered through the real
 * dispatcher with a reply built from the reply table. After that the toast and busy panel are
 * read. checkRevisit repeats this across leaving and reopening the page. The constructor must
 * succeed (isValid) before anything else is used.
 */
#include "support/RequestPageHarness.h"

#include "comm/CommMessageLabel.h"
#include "comm/CommRequestPage.h"
#include "comm/CommWTransition.h"
#include "support/DispatchFixture.h"
#include "support/SentFrames.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/CommReplyTable.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/MainStatusBar.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPropertyAnimation>
#include <QTest>
#include <QTimer>

#include <cstring>

namespace {
const char kSettingsPath[] = "/ztdisk/sysconfig.ini";
// A count longer than this many seconds is not a busy panel of a request page.
constexpr int kMaxTicks = 600;

// Formats bytes as space-separated hex pairs, for readable mismatch messages.
QString hex(const QByteArray &b)
{
    return QString::fromLatin1(b.toHex(' '));
}
} // namespace

RequestPageHarness::RequestPageHarness(const QByteArray &settings, int profile)
{
    // Both IPC paths are claimed in the private root before the facade is created; any failure is
    // recorded through fail and leaves the harness invalid.
    if (!m_root.isValid() || !m_root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15})
        || !m_root.claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15})) {
        fail(QStringLiteral("no private root"));
        return;
    }
    if (!writeSettings(settings)) {
        fail(QStringLiteral("cannot write the settings file"));
        return;
    }
    CommHander *hander = CommHander::getInstance(profile);
    hander->stopTimer();
    MainStatusBar::getInstance()->setCardInsertChecks({});
    // The interface font, so that pictures show the real text widths.
    const int fontId = QFontDatabase::addApplicationFont(
        QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/SourceHanSansCN_zt.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    if (!families.isEmpty()) {
        QFont font(families.first());
        // The pixel size scales with the screen: a 600-pixel-high screen gives 24-pixel text. If
        // the font file does not load, the facade keeps its own font.
        font.setPixelSize(hander->m_screenHeight / 25);
        hander->setFont(font);
    }

    // The stack as the shell lays it out: under a status bar of a fourteenth of the height.
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    stack->setFixedSize(hander->m_screenWidth, hander->m_screenHeight - hander->m_screenHeight / 14);
    // The first page added becomes current by itself, and a push of the current page is
    // refused: the home entry is added after a spare one.
    GlobalStackedWidget::addPageWidget(new CommWidget(stack));
    m_home = new CommWidget(stack);
    m_home->setObjectName(QStringLiteral("harnessHome"));
    GlobalStackedWidget::addPageWidget(m_home);
    // Switching is re-enabled so that the first push is not refused by the switch guard.
    stack->resetSwitchEnable();
    if (GlobalStackedWidget::pushWidget(m_home) != 0) {
        fail(QStringLiteral("the stack refused its first page"));
        return;
    }
    stack->show();
    // Waits until the stack is actually shown, so grabs and input act on a visible window.
    if (!QTest::qWaitForWindowExposed(stack)) {
        fail(QStringLiteral("the stack was not shown"));
        return;
    }
    m_valid = true;
}

RequestPageHarness::~RequestPageHarness()
{
    // Only the last page opened is owned here; the stack goes back to the home page before that
    // page is deleted.
    if (m_page) {
        GlobalStackedWidget::getInstance()->resetSwitchEnable();
        GlobalStackedWidget::popToRootWidget();
        delete m_page;
    }
}

bool RequestPageHarness::fail(const QString &why)
{
    m_error = why;
    m_valid = false;
    return false;
}

bool RequestPageHarness::writeSettings(const QByteArray &ini)
{
    return m_root.writeFile(QLatin1String(kSettingsPath), ini);
}

QWidget *RequestPageHarness::stack() const
{
    return GlobalStackedWidget::getInstance();
}

CommRequestPage *RequestPageHarness::open(CommRequestPage *page, int devNo)
{
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    // The previous page is popped first. A different page replaces the owned one, which is then
    // deleted; reopening the same page keeps it and does not add it again.
    leave();
    if (m_page && m_page != page) {
        delete m_page;
        m_page = nullptr;
    }
    if (!page)
        return nullptr;
    if (m_page != page)
        GlobalStackedWidget::addPageWidget(page);
    m_page = page;
    // A negative device number leaves the page's device unchanged.
    if (devNo >= 0)
        page->setDevNo(devNo);
    stack->resetSwitchEnable();
    // A refused push only raises a warning; the page is still returned and stays owned.
    if (GlobalStackedWidget::pushWidget(page) != 0)
        qWarning("RequestPageHarness: the stack refused the page");
    return page;
}

void RequestPageHarness::leave()
{
    if (GlobalStackedWidget::topWidget() == m_home)
        return;
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    GlobalStackedWidget::popToRootWidget();
}

QByteArray RequestPageHarness::deviceSettings(const QByteArray &extra)
{
    // Sets up four paired devices, each with its own values. For example, device 2 gets talk
    // volume 60, ringtone volume 80, monitor time 4 and alarm sensitivity 2. `extra` is appended
    // unchanged.
    QByteArray ini = "[Subdevice]\ncount=4\ndev0=1\ndev1=1\ndev2=1\ndev3=1\n\n";
    for (int n = 0; n < 4; ++n) {
        ini += QStringLiteral("[dev%1]\ntqMac=48:3F:DA:10:00:0%2\nszCamName=Device %1\n"
                              "talkVolume=%3\nringtoneVolume=%4\nmonitorTime=%5\n"
                              "alarmSensitvity=%1\npushSwitch=1\ndevType=0\n\n")
                   .arg(n)
                   .arg(n + 1)
                   .arg(40 + 10 * n)
                   .arg(60 + 10 * n)
                   .arg(n + 2)
                   .toUtf8();
    }
    return ini + extra;
}

QList<STR_MSG_DATA> RequestPageHarness::takeSent()
{
    return SentFrames::takeQueued(CommMsgHander::getInstance());
}

QByteArray RequestPageHarness::takeRequest(quint32 cmd, QString *why)
{
    QByteArray payload;
    int found = 0;
    // Takes everything queued. A matching command found more than once, or not at all, is an
    // error, and the count goes into why with the id in hex.
    for (const STR_MSG_DATA &rec : takeSent()) {
        if (rec.cmd != cmd)
            continue;
        ++found;
        payload = QByteArray(reinterpret_cast<const char *>(rec.data), int(rec.len));
    }
    if (found == 1)
        return payload;
    if (why)
        *why = QStringLiteral("%1 requests %2 queued, expected one").arg(found).arg(cmd, 0, 16);
    return QByteArray();
}

void RequestPageHarness::deliver(quint32 cmd, const QByteArray &payload)
{
    DispatchFixture::deliver(cmd, payload);
}

QByteArray RequestPageHarness::reply(quint32 requestId, const QByteArray &request, quint8 result)
{
    return CommReplyTable::buildReply(requestId, request, result);
}

QByteArray RequestPageHarness::otherDevice(quint32 replyId, QByteArray reply)
{
    const CommReplyRow *row = CommReplyTable::find(replyId);
    // The device byte moves to the next of four: 0 becomes 1 and 3 becomes 0. A reply whose row
    // names no device, or that is too short to hold one, comes back unchanged.
    if (row && row->hasDevice() && row->devOffset < reply.size())
        reply[row->devOffset] = char((quint8(reply.at(row->devOffset)) + 1) % 4);
    return reply;
}

QByteArray RequestPageHarness::cutShort(quint32 replyId, const QByteArray &reply)
{
    const CommReplyRow *row = CommReplyTable::find(replyId);
    // Returns one byte less than the row's minimum length; an id without a row gets the reply back
    // whole.
    return row ? reply.left(row->minLength - 1) : reply;
}

bool RequestPageHarness::panelUp(CommRequestPage *page)
{
    CommWTransition *panel = page->busyPanel();
    // The panel counts as up only while it is shown and still counting; a hidden panel or a
    // stopped timer both count as down.
    return !panel->isHidden() && panel->closeTimer()->isActive();
}

bool RequestPageHarness::fireTimeout(CommRequestPage *page)
{
    CommWTransition *panel = page->busyPanel();
    if (!panel->closeTimer()->isActive())
        return false;
    // Counts down tick by tick instead of waiting in real time, and the cap stops a count that
    // never ends. Returns false when no count was running or it was still running after the cap.
    for (int i = 0; i < kMaxTicks && panel->closeTimer()->isActive(); ++i)
        panel->countDown();
    return !panel->closeTimer()->isActive();
}

QString RequestPageHarness::toast(CommWidget *page)
{
    CommMessageLabel *label = page->message();
    return label ? label->text() : QString();
}

void RequestPageHarness::dropToast(CommWidget *page)
{
    page->hideMessage(0);
}

void RequestPageHarness::riseToast(CommWidget *page)
{
    CommMessageLabel *label = page->message();
    if (!label)
        return;
    if (label->geometryAnimation())
        label->geometryAnimation()->setCurrentTime(label->geometryAnimation()->duration() / 3);
    if (label->opacityAnimation())
        label->opacityAnimation()->setCurrentTime(label->opacityAnimation()->duration());
}

QImage RequestPageHarness::grab() const
{
    return stack()->grab().toImage();
}

QList<STR_MSG_DATA> RequestPageHarness::takeRequests()
{
    return SentFrames::takeRequests(CommMsgHander::getInstance());
}

QByteArray RequestPageHarness::otherCommand(quint32 replyId, quint32 *otherId)
{
    const CommReplyRow *mine = CommReplyTable::find(replyId);
    if (!mine)
        return QByteArray();
    for (const CommReplyRow &r : CommReplyTable::rows()) {
        // Picks the first row, other than this reply's own, that answers a request and shares its
        // routes; its reply is built with an empty request and result 0.
        if (r.requestId == 0 || r.messageId == replyId || r.routes != mine->routes)
            continue;
        *otherId = r.messageId;
        return CommReplyTable::buildReply(r.requestId, QByteArray(), 0);
    }
    return QByteArray();
}

QString RequestPageHarness::check(const Case &c, Answer answer)
{
    // Each check starts with a fresh page from the case. Earlier frames and any toast are cleared
    // before the page acts, so only its own request and the reply's toast are seen.
    CommRequestPage *page = open(c.make(stack()), c.devNo);
    takeSent();
    dropToast(page);
    c.act(page);

    QString why;
    const QByteArray request = takeRequest(c.requestId, &why);
    if (request.isNull())
        return c.page + QStringLiteral(": ") + why;
    if (request != c.request)
        return QStringLiteral("%1: request bytes %2, expected %3").arg(c.page, hex(request), hex(c.request));
    // The table row for the request must name the case's reply id and result offset, so the cases
    // and the table stay in step.
    const CommReplyRow *row = CommReplyTable::forRequest(c.requestId);
    if (!row)
        return c.page + QStringLiteral(": no reply-table row for the request");
    if (row->messageId != c.replyId || row->resultOffset != c.resultOffset)
        return QStringLiteral("%1: the table row says reply %2 with its result at %3")
            .arg(c.page).arg(row->messageId, 0, 16).arg(row->resultOffset);
    // A case with a time-out toast must wait with the busy panel up; a case without one must not
    // show the panel.
    const bool waits = !c.timeoutToast.isEmpty();
    if (panelUp(page) != waits)
        return c.page + (waits ? QStringLiteral(": no busy panel") : QStringLiteral(": a busy panel"));

    auto expect = [&](const QString &toastText, bool panel, const char *what) -> QString {
        if (toast(page) != toastText)
            return QStringLiteral("%1 (%2): toast \"%3\", expected \"%4\"")
                .arg(c.page, QLatin1String(what), toast(page), toastText);
        if (panelUp(page) != panel)
            return QStringLiteral("%1 (%2): the busy panel is %3")
                .arg(c.page, QLatin1String(what), panel ? QStringLiteral("down") : QStringLiteral("up"));
        return QString();
    };
    const QByteArray ok = reply(c.requestId, request, 0);
    switch (answer) {
    case Success:
        deliver(c.replyId, ok);
        return expect(c.successToast, false, "success");
    case Failure:
        deliver(c.replyId, reply(c.requestId, request, 1));
        return expect(c.failureToast, false, "failure");
    // A reply for another device, a cut-short reply or another command's reply must leave no toast
    // and leave the panel as it was before.
    case OtherDevice:
        if (!row->hasDevice())
            return c.page + QStringLiteral(": the reply names no device");
        deliver(c.replyId, otherDevice(c.replyId, ok));
        return expect(QString(), waits, "another device");
    case Short:
        deliver(c.replyId, cutShort(c.replyId, ok));
        return expect(QString(), waits, "short reply");
    case OtherCommand: {
        quint32 otherId = 0;
        const QByteArray other = otherCommand(c.replyId, &otherId);
        if (other.isEmpty())
            return c.page + QStringLiteral(": no other request answers on the same route");
        deliver(otherId, other);
        return expect(QString(), waits, "another command's reply");
    }
    case Timeout:
        // A page that does not wait must have no count to run, so fireTimeout returning true here
        // is a failure.
        if (!waits)
            return fireTimeout(page) ? c.page + QStringLiteral(": a count ran") : expect(QString(), false, "no reply");
        if (!fireTimeout(page))
            return c.page + QStringLiteral(": the count did not end");
        return expect(c.timeoutToast, false, "time-out");
    }
    return QString();
}

QString RequestPageHarness::checkRevisit(const Case &c, Revisit how, quint8 result)
{
    CommRequestPage *page = open(c.make(stack()), c.devNo);
    takeSent();
    c.act(page);
    QString why;
    const QByteArray request = takeRequest(c.requestId, &why);
    if (request.isNull())
        return c.page + QStringLiteral(": ") + why;
    // The answer to the first visit is built now, from that visit's request, and delivered only
    // after the page has been left and reopened.
    const QByteArray old = reply(c.requestId, request, result);

    leave();
    // Reopening for another device moves to the next of four, so device 3 becomes 0; a case
    // without a device keeps its own value.
    const int dev = how == ReopenOtherDevice && c.devNo >= 0 ? (c.devNo + 1) % 4 : c.devNo;
    open(page, dev);
    takeSent();
    dropToast(page);
    // A page that keeps its wait when left is still in the visit that asked while the wait
    // counts: the answer is that wait's.
    const bool kept = panelUp(page);
    deliver(c.replyId, old);
    const QString keptToast = result == 0 ? c.successToast : c.failureToast;
    // When the kept wait's answer took the page off the top, nothing further is checked.
    if (kept && GlobalStackedWidget::topWidget() != page)
        return QString(); // a confirmed delete leaves the page, as it should
    if (kept && !keptToast.isEmpty() && toast(page) != keptToast)
        return QStringLiteral("%1: the kept wait's answer shows \"%2\", expected \"%3\"").arg(c.page, toast(page), keptToast);
    if (kept && panelUp(page))
        return c.page + QStringLiteral(": the kept wait's answer left the busy panel up");
    // Without a kept wait the old answer must change nothing: no toast, no panel, the page still
    // on top and nothing sent.
    if (!kept && !toast(page).isEmpty())
        return QStringLiteral("%1: the earlier visit's answer shows \"%2\"").arg(c.page, toast(page));
    if (panelUp(page))
        return c.page + QStringLiteral(": the earlier visit's answer left a busy panel");
    if (GlobalStackedWidget::topWidget() != page)
        return c.page + QStringLiteral(": the earlier visit's answer left the page");
    const QList<STR_MSG_DATA> sent = takeRequests();
    if (!sent.isEmpty())
        return QStringLiteral("%1: the earlier visit's answer sent %2").arg(c.page).arg(sent.first().cmd, 0, 16);

    c.act(page);
    const QByteArray again = takeRequest(c.requestId, &why);
    if (again.isNull())
        return c.page + QStringLiteral(" (new visit): ") + why;
    deliver(c.replyId, reply(c.requestId, again, 0));
    // An empty success text: the page leaves at once (a confirmed delete), dropping its toast.
    if (!c.successToast.isEmpty() && toast(page) != c.successToast)
        return QStringLiteral("%1 (new visit): toast \"%2\", expected \"%3\"").arg(c.page, toast(page), c.successToast);
    if (panelUp(page))
        return c.page + QStringLiteral(" (new visit): the busy panel is up");
    return QString();
}
