#ifndef DISPATCHFIXTURE_H
#define DISPATCHFIXTURE_H

#include "ctrl/MsgTypes.h"
#include "support/RecordingPage.h"
#include "support/TestRoot.h"

#include <QByteArray>
#include <QList>
#include <QSignalSpy>
#include <QString>

class CommHander;
class CommMsgHander;

// The running interface's dispatcher with a recording page on top of each page stack, for the
// tests of where controller messages go (one per test process: the facade, the link and the
// stacks exist once): a private root holding the queue keys, the process-wide facade with its
// heartbeat stopped, the status bar without card checks, a spare page and then `mainPage`
// (named `mainName`) on the inner stack, `fullPage` ("RootPage", not the live view, so that no
// device event brings one up) on the full-screen window. The facade signals a test watches
// count as effects beside the pages' records.
class DispatchFixture
{
public:
    explicit DispatchFixture(const QString &mainName = QStringLiteral("InnerPage"));
    ~DispatchFixture();
    DispatchFixture(const DispatchFixture &) = delete;
    DispatchFixture &operator=(const DispatchFixture &) = delete;

    bool isValid() const { return m_valid; }
    TestRoot &root() { return m_root; }

    // One message from the controller through the dispatcher of `link` (default: the
    // process-wide link), as the receive thread hands it over: a zero-filled record holding
    // the payload, cut to the record's size.
    static void deliver(quint32 cmd, const QByteArray &payload, CommMsgHander *link = nullptr);

    // Counts the facade signal `signal` as an effect from now on; the spy stays the fixture's.
    template<typename Signal>
    QSignalSpy *watch(Signal signal)
    {
        m_spies.append(new QSignalSpy(facade, signal));
        return m_spies.last();
    }
    // The watched signals emitted since the last clear().
    int signalCount() const;
    // The messages the two pages received since the last clear().
    int pageCount() const { return mainPage->received.size() + fullPage->received.size(); }
    // Forgets the pages' records, the watched signals and what the link queued.
    void clear();

    CommHander *facade = nullptr;
    CommMsgHander *link = nullptr;
    RecordingPage *mainPage = nullptr;
    RecordingPage *fullPage = nullptr;

private:
    TestRoot m_root;
    QList<QSignalSpy *> m_spies;
    bool m_valid = false;
};

#endif // DISPATCHFIXTURE_H
