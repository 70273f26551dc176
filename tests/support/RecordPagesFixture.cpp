/*
 * Builds the process's record pages once, inside a private root. It claims the IPC keys, writes
 * the settings, creates the facade for the profile, sizes the status bar and the page stack, and
 * adds and wires the message centre, playback and unlock pages under a home page. Tests then
 * replace the record database, open pages the way the device card does, feed controller messages
 * through the dispatcher and read back what was sent.
 */
#include "support/RecordPagesFixture.h"

#include "comm/CommWidget.h"
#include "devices/MessageCenterFormN730.h"
#include "devices/PlaybackViewForm.h"
#include "devices/UnlockRecordShowForm.h"
#include "support/DispatchFixture.h"
#include "support/LiveViewFixture.h"
#include "support/SentFrames.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommSqliteHelper.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/MainStatusBar.h"

#include <QDebug>
#include <QFile>


namespace {
const QString kDb = QStringLiteral("/mnt/extsd/rec/record.db");
} // namespace

RecordPagesFixture::RecordPagesFixture(int profile)
{
    // If any step fails, the constructor returns with m_valid still false, and the caller checks
    // isValid.
    if (!m_root.isValid() || !m_root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15})
        || !m_root.writeFile(QStringLiteral("/ztdisk/sysconfig.ini"),
                             LiveViewFixture::defaultSettings()))
        return;
    CommHander *h = CommHander::getInstance(profile);
    h->stopTimer();
    CommSqliteHelper::getInstance();
    // The bar takes a fourteenth of the height and the stack takes the rest: a 600-pixel screen
    // gives 42 and 558.
    const int barHeight = h->m_screenHeight / 14;
    MainStatusBar::getInstance()->setFixedSize(h->m_screenWidth, barHeight);
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    stack->setFixedSize(h->m_screenWidth, h->m_screenHeight - barHeight);

    m_messages = new MessageCenterFormN730(stack);
    m_playback = new PlaybackViewForm(stack);
    m_unlock = new UnlockRecordShowForm(stack);
    m_messages->setPlaybackForm(m_playback);
    m_messages->setUnlockRecordForm(m_unlock);
    // The playback page's signal sets the message centre's keep-view flag.
    QObject::connect(m_playback, &PlaybackViewForm::sigChangeMessageRefreshFlag, m_messages,
                     &MessageCenterFormN730::setKeepView);
    GlobalStackedWidget::addPageWidget(m_messages);
    GlobalStackedWidget::addPageWidget(m_playback);
    GlobalStackedWidget::addPageWidget(m_unlock);
    // As on the device, the home page is pushed after the pages it opens were added.
    m_home = new CommWidget(stack);
    m_home->setObjectName(QStringLiteral("homePage"));
    GlobalStackedWidget::addPageWidget(m_home);
    if (GlobalStackedWidget::pushWidget(m_home) != 0)
        return;
    stack->show();
    // Frames queued while the pages were being built are taken and thrown away, so they never show
    // up in a test's later reads.
    SentFrames::takeQueued();
    m_valid = true;
}

QString RecordPagesFixture::databasePath() const
{
    return m_root.path(kDb);
}

QWidget *RecordPagesFixture::stack() const
{
    return GlobalStackedWidget::getInstance();
}

bool RecordPagesFixture::writeRecords(const QList<SimRecordRow> &rows)
{
    // The old file is removed first, so the result holds only these rows; with no rows there is no
    // database file at all.
    QFile::remove(databasePath());
    if (rows.isEmpty())
        return true;
    SimRecordDb db(databasePath());
    if (!db.insert(rows)) {
        qWarning() << db.error();
        return false;
    }
    return true;
}

int RecordPagesFixture::push(QWidget *page)
{
    // Switching is re-enabled first, so a push that follows another closely is not refused by the
    // switch guard.
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    return GlobalStackedWidget::pushWidget(page);
}

QWidget *RecordPagesFixture::top()
{
    return GlobalStackedWidget::topWidget();
}

void RecordPagesFixture::openMessages(int dev)
{
    m_messages->setDevNo(dev);
    // Clears any keep-view flag that an earlier playback visit left set, before the page is shown.
    m_messages->setKeepView(false);
    push(m_messages);
}

void RecordPagesFixture::openPlayback(int dev)
{
    m_playback->setDevNo(dev);
    m_playback->setSelectTime(false, 0, QString());
    push(m_playback);
}

void RecordPagesFixture::home()
{
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    GlobalStackedWidget::popToRootWidget();
}

void RecordPagesFixture::deliver(quint32 cmd, const QByteArray &payload)
{
    DispatchFixture::deliver(cmd, payload);
}

QList<STR_MSG_DATA> RecordPagesFixture::sent()
{
    return SentFrames::takeRequests();
}

QList<QByteArray> RecordPagesFixture::payloadsOf(const QList<STR_MSG_DATA> &all, quint32 cmd)
{
    QList<QByteArray> out;
    for (const STR_MSG_DATA &rec : recordsOf(all, cmd))
        out << payloadBytes(rec);
    return out;
}
