#include "support/FacadeFixture.h"

#include "ctrl/MsgFrame.h"
#include "ctrl/MsgQueue.h"
#include "ctrl/SendMsgThread.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/CommSettingsHelper.h"
#include "sys/MainStatusBar.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <cstring>

#include <sys/ipc.h>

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
        if (!m_root.writeFile(it.key(), it.value()))
            return;
    }
    link = new CommMsgHander;
    settings = new CommSettingsHelper;
    bar = new MainStatusBar(screenType == 1 ? 1 : 0);
    bar->setCardInsertChecks({});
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
    QList<STR_MSG_DATA> out;
    STR_MSG_DATA rec;
    while (link->sendThread()->takeFirst(rec))
        out.append(rec);
    return out;
}

void FacadeFixture::startLink()
{
    m_fromUi = new MsgQueue(QStringLiteral("/tmp/ui_cmd"), 14);
    m_fromUi->open();
    link->sendThread()->clearList();
    link->sendThread()->start();
}

bool FacadeFixture::readUntilMarker(QList<STR_MSG_DATA> &frames)
{
    frames.clear();
    if (!m_fromUi)
        return false;
    const qint32 zero = 0;
    link->sendMsg(kMarkerCmd, &zero, sizeof(zero));
    QElapsedTimer t;
    t.start();
    STR_MSG_BUF buf;
    while (t.elapsed() < 5000) {
        std::memset(&buf, 0, sizeof(buf));
        const ssize_t n = m_fromUi->receive(buf, MSG_TYPE, IPC_NOWAIT);
        if (n < 0) {
            QThread::msleep(5);
            continue;
        }
        STR_MSG_DATA rec;
        if (!MsgFrame::parse(buf, n, rec))
            return false;
        if (rec.cmd == kMarkerCmd)
            return true;
        frames.append(rec);
    }
    return false;
}

qint32 payloadInt32(const STR_MSG_DATA &rec, int offset)
{
    qint32 v;
    std::memcpy(&v, rec.data + offset, sizeof(v));
    return v;
}

quint16 payloadUint16(const STR_MSG_DATA &rec, int offset)
{
    quint16 v;
    std::memcpy(&v, rec.data + offset, sizeof(v));
    return v;
}

int countCmd(const QList<STR_MSG_DATA> &recs, quint32 cmd)
{
    int n = 0;
    for (const STR_MSG_DATA &r : recs)
        n += r.cmd == cmd ? 1 : 0;
    return n;
}
