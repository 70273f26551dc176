#ifndef REQUESTPAGEHARNESS_H
#define REQUESTPAGEHARNESS_H

#include "ctrl/MsgTypes.h"
#include "support/TestRoot.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>

class CommRequestPage;
class CommWidget;
class QImage;
class QWidget;

// Request pages under test, one process: a private root with the settings file, the
// process-wide facade (heartbeat stopped, link threads not started) and the inner page stack
// shown at the size under the status bar. A page opened here is the top page of that stack,
// so controller messages reach it through the real dispatcher (deliver), which drops what is
// too short and routes by the reply table. Requests are read back from the link's send list.
//
// Every request page is then one row of a table (see Case and check):
//
//     QTest::addColumn<RequestPageHarness::Case>("c");
//     QTest::newRow("volume: talk slider") << RequestPageHarness::Case{
//         "VolumeSetForm", [](QWidget *p) { return new VolumeSetForm(p); }, 1,
//         [](CommRequestPage *page) { ... the user's action ... },
//         SET_DEV_TALK_VOLUME_REQ, QByteArray::fromHex("01..."), SET_DEV_TALK_VOLUME_RESP, 20,
//         "Set successfully!", "Set failed!", "Set timeout!"};
//     ...
//     QCOMPARE(harness.check(c, RequestPageHarness::Failure), QString());
class RequestPageHarness
{
public:
    // One request of one page, as a row of a table.
    struct Case
    {
        QString page;
        std::function<CommRequestPage *(QWidget *parent)> make;
        int devNo = 0;
        // The user's action that sends the request.
        std::function<void(CommRequestPage *page)> act;
        quint32 requestId = 0;
        QByteArray request;          // the payload, byte for byte
        quint32 replyId = 0;
        int resultOffset = -1;       // where the page reads the result
        QString successToast;
        QString failureToast;
        QString timeoutToast;        // empty: the page has no busy panel and no time-out
    };

    // What the controller answers in check().
    enum Answer {
        Success,     // result 0: the success toast, panel closed
        Failure,     // result 1: the failure toast, panel closed
        OtherDevice, // the reply names the next device: no toast, the wait goes on
        Short,       // one byte shorter than its table row: dropped, no toast, the wait goes on
        Timeout,     // no reply: the panel's count runs out: the time-out toast
        OtherCommand, // a successful reply to another request of the same route: no toast
    };

    // A settings file with four paired devices: device n has the MAC "48:3F:DA:10:00:0<n+1>",
    // the name "Device <n>", talkVolume 40 + 10n, ringtoneVolume 60 + 10n, monitorTime n + 2,
    // alarmSensitvity n, pushSwitch 1, devType 0; `extra` is appended (further groups).
    static QByteArray deviceSettings(const QByteArray &extra = QByteArray());

    explicit RequestPageHarness(const QByteArray &settings, int profile);
    ~RequestPageHarness();
    RequestPageHarness(const RequestPageHarness &) = delete;
    RequestPageHarness &operator=(const RequestPageHarness &) = delete;

    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }
    TestRoot &root() { return m_root; }
    bool writeSettings(const QByteArray &ini);
    // The stack the pages are made in (their parent).
    QWidget *stack() const;

    // Makes `page` (a child of stack()) the top page, in place of the page opened before,
    // which is deleted unless it is `page` again. Sets its device number when `devNo` is 0 or
    // more. Returns the page.
    CommRequestPage *open(CommRequestPage *page, int devNo = -1);
    // Leaves the page as the back button does: the home entry is shown, the page is hidden.
    void leave();
    CommRequestPage *page() const { return m_page; }

    // The requests queued since the last call, oldest first.
    QList<STR_MSG_DATA> takeSent();
    // The same without the key clicks that buttons and rows send when they are released.
    QList<STR_MSG_DATA> takeRequests();
    // The payload of the one request `cmd` queued since the last call; empty with *why set
    // when there was none or more than one.
    QByteArray takeRequest(quint32 cmd, QString *why = nullptr);
    // Hands a controller message to the dispatcher as the receive thread would.
    void deliver(quint32 cmd, const QByteArray &payload);

    // The reply to a request built from the reply table, with the result byte set.
    static QByteArray reply(quint32 requestId, const QByteArray &request, quint8 result = 0);
    // The same reply naming the next device (3 gives 0).
    static QByteArray otherDevice(quint32 replyId, QByteArray reply);
    // A successful reply to another request whose reply takes the same route as `replyId`'s
    // (another settings reply for a settings reply); *otherId gets its id. Empty when none.
    static QByteArray otherCommand(quint32 replyId, quint32 *otherId);
    // The same reply one byte shorter than its table row.
    static QByteArray cutShort(quint32 replyId, const QByteArray &reply);

    // Whether the busy panel is shown and counting.
    static bool panelUp(CommRequestPage *page);
    // Runs the busy panel's count to its end; false when it was not counting.
    static bool fireTimeout(CommRequestPage *page);
    // The text of the page's current toast, empty when none.
    static QString toast(CommWidget *page);
    static void dropToast(CommWidget *page);
    // Ends the toast's rise at once (risen and fully opaque), for pictures.
    static void riseToast(CommWidget *page);
    // The stack as it is on the screen.
    QImage grab() const;

    // Opens a page of the case, acts, checks the request bytes and the table row, answers as
    // `answer` says and checks toast and panel. An empty text when all holds, else what did
    // not. The page stays open (page()) for further checks.
    QString check(const Case &c, Answer answer);

    // How the page is opened again in checkRevisit.
    enum Revisit {
        ReopenSameDevice,  // for the device of the case
        ReopenOtherDevice, // for the next device (3 gives 0)
    };
    // A page left while its request is out and opened again: opens a page of the case, acts,
    // leaves, opens the same page again as `how` says and lets the old request's answer
    // (`result`) arrive: no toast, no busy panel, nothing sent, the page still open (for a page
    // that keeps its wait when left and still waits, the answer is that wait's: its toast).
    // Then the new visit acts and its answer (success) gives the success toast. An empty text
    // when all holds, else what did not.
    QString checkRevisit(const Case &c, Revisit how, quint8 result = 0);

private:
    bool fail(const QString &why);

    TestRoot m_root;
    CommWidget *m_home = nullptr;
    CommRequestPage *m_page = nullptr;
    bool m_valid = false;
    QString m_error;
};

Q_DECLARE_METATYPE(RequestPageHarness::Case)
Q_DECLARE_METATYPE(RequestPageHarness::Answer)
Q_DECLARE_METATYPE(RequestPageHarness::Revisit)

#endif // REQUESTPAGEHARNESS_H
