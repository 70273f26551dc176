#ifndef LIVEVIEWFIXTURE_H
#define LIVEVIEWFIXTURE_H

#include "ctrl/MsgTypes.h"
#include "support/TestRoot.h"

#include <QByteArray>
#include <QList>
#include <QString>

class CommWidget;
class VideoViewForm;

// The live view as the running interface has it, for one test process (the facade and the
// window exist once per process): a private root with a settings file of four paired devices,
// the process-wide facade for the profile (heartbeat stopped, link threads not started), the
// full-screen window holding a plain root page and the live-view page, which is registered as
// the facade's live view. Messages reach the page through the real dispatcher, so its routing
// and length checks apply.
class LiveViewFixture
{
public:
    // One channel entry of PUSH_DEV_EVENT_REQ.
    struct Entry
    {
        int dev = 0;
        int mode = 1;
        int state = 1;
        int used = 1;
        int pixch = 0;
        int onoff = 1;
    };

    // Devices 0 to 3: "Front door" (type 1), "Garden" (type 17, the monitor camera),
    // "Garage" (type 2), "Back door" (type 1); low-battery threshold 20 %, monitor time 3 min.
    static QByteArray defaultSettings();
    // The four 6-byte entries; channels beyond the list are free.
    static QByteArray entries(const QList<Entry> &channels);
    // The MAC text of a device of the default settings.
    static QByteArray macOf(int dev);

    explicit LiveViewFixture(int profile, const QByteArray &settings = defaultSettings());
    // The full-screen window with a plain root page and the live-view page, registered as the
    // facade's live view, shown: what the constructor builds, for a process whose root and
    // facade another fixture made (RequestPageHarness). Returns the live view; *rootPage (when
    // given) gets the root page.
    static VideoViewForm *buildWindow(CommWidget **rootPage = nullptr);
    // Opens the live view `page` as the grid does: channel i for device devs[i] (monitor), pushed.
    static void open(VideoViewForm *page, const QList<int> &devs, int pixch = 0);
    LiveViewFixture(const LiveViewFixture &) = delete;
    LiveViewFixture &operator=(const LiveViewFixture &) = delete;

    bool isValid() const { return m_valid; }
    TestRoot &root() { return m_root; }
    VideoViewForm *page() const { return m_page; }
    CommWidget *rootPage() const { return m_rootPage; }

    // One message from the controller, through the dispatcher.
    static void deliver(quint32 cmd, const QByteArray &payload);
    static void push(const QList<Entry> &channels);
    // Opens the live view as the grid does: channel i for device devs[i] (monitor), pushed.
    void open(const QList<int> &devs, int pixch = 0);
    // The window back at its root page.
    void leave();
    bool isShown() const;
    // What the page sent since the last call (key clicks left out), oldest first.
    static QList<STR_MSG_DATA> sent();
    static QList<STR_MSG_DATA> sentOf(const QList<STR_MSG_DATA> &all, quint32 cmd);
    static QByteArray payload(const STR_MSG_DATA &rec);

private:
    TestRoot m_root;
    CommWidget *m_rootPage = nullptr;
    VideoViewForm *m_page = nullptr;
    bool m_valid = false;
};

#endif // LIVEVIEWFIXTURE_H
