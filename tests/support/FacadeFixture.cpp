/*
 * Builds one test's own facade from a new link, settings reader and status bar, after the root's
 * files are written, and deletes them in the destructor, facade first. Sent frames are taken from
 * the idle link's queue, or, after startLink() starts the send thread, read back through a
 * SentFrames reader up to a marker command.
 */
#include "support/FacadeFixture.h"

#include "ctrl/SendMsgThread.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/CommSettingsHelper.h"
#include "sys/MainStatusBar.h"

#include <cstring>

QMap<QString, QByteArray> FacadeFixture::settingsFile(const QByteArray &ini)
{
    return {{QStringLiteral("/ztdisk/sysconfig.ini"), ini}};
}

FacadeFixture::FacadeFixture(const QMap<QString, QByteArray> &files, int screenType)
{
    if (!m_root.isValid() || !m_root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15})
        || !m_root.claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}))
        return;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // A file that cannot be written returns with the fixture invalid and no facade built.
        if (!m_root.writeFile(it.key(), it.value()))
            return;
    }
    link = new CommMsgHander;
    settings = new CommSettingsHelper;
    // Screen type 1 gives the status bar 1; every other type gives 0.
    bar = new MainStatusBar(screenType == 1 ? 1 : 0);
    facade = new CommHander(screenType, link, settings, bar);
    facade->stopTimer();
    m_valid = true;
}

FacadeFixture::~FacadeFixture()
{
    delete facade;
    delete bar;
    delete settings;
    delete link;
    delete m_fromUi;
}

QList<STR_MSG_DATA> FacadeFixture::takeQueued()
{
    return SentFrames::takeQueued(link);
}

void FacadeFixture::startLink()
{
    m_fromUi = new SentFrames;
    link->sendThread()->clearList();
    link->sendThread()->start();
}

bool FacadeFixture::readUntilMarker(QList<STR_MSG_DATA> &frames)
{
    frames.clear();
    if (!m_fromUi)
        return false;
    const qint32 zero = 0;
    // The marker is sent after everything queued so far, so reading up to it collects exactly
    // those frames.
    link->sendMsg(kMarkerCmd, &zero, sizeof(zero));
    int undecodable = 0;
    const bool marked = m_fromUi->readUntil(
        [](const STR_MSG_DATA &rec) { return rec.cmd == kMarkerCmd; }, frames, 5000, &undecodable);
    // Also false when any frame read could not be decoded.
    return marked && undecodable == 0;
}
