#ifndef FACADEFIXTURE_H
#define FACADEFIXTURE_H

#include "ctrl/MsgTypes.h"
#include "support/SentFrames.h"
#include "support/TestRoot.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

class CommHander;
class CommMsgHander;
class CommSettingsHelper;
class MainStatusBar;

// A command facade of its own for one test: a private root holding the given files (device
// paths, written before the facade is built), the link on the root's queues (threads not started), a settings reader and a status bar
// without card checks. The facade's timer is stopped: tests drive its slot themselves.
class FacadeFixture
{
public:
    explicit FacadeFixture(const QMap<QString, QByteArray> &files = {}, int screenType = 0);
    // The same with only the settings file.
    static QMap<QString, QByteArray> settingsFile(const QByteArray &ini);
    ~FacadeFixture();
    FacadeFixture(const FacadeFixture &) = delete;
    FacadeFixture &operator=(const FacadeFixture &) = delete;

    bool isValid() const { return m_valid; }
    TestRoot &root() { return m_root; }

    // What has been queued on the link since the last call, oldest first (send thread idle).
    QList<STR_MSG_DATA> takeQueued();
    // Starts the link's send thread; from then on requests leave through the real queue.
    void startLink();
    // The frames the controller would read from the real queue up to (without) a marker queued
    // behind them; false when the marker did not arrive in time.
    bool readUntilMarker(QList<STR_MSG_DATA> &frames);

    CommMsgHander *link = nullptr;
    CommSettingsHelper *settings = nullptr;
    MainStatusBar *bar = nullptr;
    CommHander *facade = nullptr;

    static constexpr quint32 kMarkerCmd = 0x2022FFFFu;

private:
    TestRoot m_root;
    SentFrames *m_fromUi = nullptr;
    bool m_valid = false;
};


#endif // FACADEFIXTURE_H
