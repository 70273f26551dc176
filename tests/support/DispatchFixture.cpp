/*
 * Sets up dispatch tests on the process-wide facade and link. It claims queue keys in a private
 * root, stops the facade's timer, turns card checks off, and puts recording pages on both stacks;
 * only when every step succeeds does isValid() report true. deliver() feeds messages to the
 * dispatcher, and clear() resets pages, spies and the link queue between checks.
 */
#include "support/DispatchFixture.h"

#include "support/SentFrames.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/MainStatusBar.h"

#include <cstring>

DispatchFixture::DispatchFixture(const QString &mainName)
{
    // Any failure returns here with m_valid false.
    if (!m_root.isValid() || !m_root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15})
        || !m_root.claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}))
        return;
    facade = CommHander::getInstance(0);
    facade->stopTimer();
    link = CommMsgHander::getInstance();
    MainStatusBar::getInstance()->setCardInsertChecks({});

    GlobalStackedWidget::addPageWidget(new RecordingPage(QStringLiteral("Spare")));
    mainPage = new RecordingPage(mainName);
    GlobalStackedWidget::addPageWidget(mainPage);
    // A non-zero result stops construction, leaving the fixture invalid and fullPage unset.
    if (GlobalStackedWidget::pushWidget(mainPage) != 0)
        return;
    fullPage = new RecordingPage(QStringLiteral("RootPage"));
    FullScreenWidget::addPageWidget(fullPage);
    FullScreenWidget::pushWidget(fullPage);
    m_valid = true;
}

DispatchFixture::~DispatchFixture()
{
    qDeleteAll(m_spies);
}

void DispatchFixture::deliver(quint32 cmd, const QByteArray &payload, CommMsgHander *link)
{
    STR_MSG_DATA rec;
    std::memset(&rec, 0, sizeof(rec));
    rec.cmd = cmd;
    // Payloads longer than the record's data array are cut. With a 100-byte array, for example, a
    // 150-byte payload delivers its first 100 bytes.
    rec.len = quint32(qMin(payload.size(), int(sizeof(rec.data))));
    std::memcpy(rec.data, payload.constData(), rec.len);
    (link ? link : CommMsgHander::getInstance())->dispatchMsg(rec);
}

int DispatchFixture::signalCount() const
{
    int n = 0;
    for (const QSignalSpy *s : m_spies)
        n += s->count();
    return n;
}

void DispatchFixture::clear()
{
    mainPage->received.clear();
    fullPage->received.clear();
    for (QSignalSpy *s : m_spies)
        s->clear();
    // Drains the link's queue so later checks see only frames sent after this call.
    SentFrames::takeQueued(link);
}
