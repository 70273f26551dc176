/*
 * Builds the live-view page on the process-wide window and facade, and encodes controller messages
 * and delivers them to it. The constructor writes the settings into a private root, stops the
 * facade's timer and builds the window with buildWindow. It then drains the send queue so that
 * sent() reports only what follows. If the root, its IPC keys or the settings file fail, no window
 * is built and isValid stays false. Tests push channel entries, open the page, then read what it
 * sent through sent, sentOf and payload.
 */
#include "support/LiveViewFixture.h"

#include "comm/CommWidget.h"
#include "devices/VideoViewForm.h"
#include "support/DispatchFixture.h"
#include "support/SentFrames.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/PayloadView.h"


QByteArray LiveViewFixture::macOf(int dev)
{
    // For example, device 0 gives "48:3F:DA:10:00:01" and device 3 "48:3F:DA:10:00:04".
    return QByteArray("48:3F:DA:10:00:0") + QByteArray::number(dev + 1);
}

QByteArray LiveViewFixture::defaultSettings()
{
    const char *names[] = {"Front door", "Garden", "Garage", "Back door"};
    // Device types by index, in the same order as the names.
    const int types[] = {1, 17, 2, 1};
    QByteArray ini = "[Subdevice]\ncount=4\ndev0=1\ndev1=1\ndev2=1\ndev3=1\n"
                     "[Talk]\nVolume=60\n[Screen]\nbacklight=50\nScreenSaver=0\n";
    for (int i = 0; i < 4; ++i) {
        ini += "[dev" + QByteArray::number(i) + "]\n";
        ini += "szCamName=" + QByteArray(names[i]) + "\n";
        ini += "devType=" + QByteArray::number(types[i]) + "\n";
        ini += "tqMac=" + macOf(i) + "\n";
        ini += "lowBatteryThr=20\nmonitorTime=3\ntalkVolume=70\n";
    }
    return ini;
}

QByteArray LiveViewFixture::entries(const QList<Entry> &channels)
{
    // Four 6-byte entries, all zero to start; a channel not given stays zero, and entries past the
    // fourth are dropped.
    QByteArray b(24, '\0');
    for (int i = 0; i < channels.size() && i < 4; ++i) {
        const Entry &e = channels.at(i);
        // For example, channel 2 starts at byte 12 and its onoff byte is byte 17.
        const int o = i * 6;
        // Each field is cut to its low 8 bits.
        PayloadView::putU8(b, o, quint8(e.dev));
        PayloadView::putU8(b, o + 1, quint8(e.mode));
        PayloadView::putU8(b, o + 2, quint8(e.state));
        PayloadView::putU8(b, o + 3, quint8(e.used));
        PayloadView::putU8(b, o + 4, quint8(e.pixch));
        PayloadView::putU8(b, o + 5, quint8(e.onoff));
    }
    return b;
}

LiveViewFixture::LiveViewFixture(int profile, const QByteArray &settings)
{
    if (!m_root.isValid() || !m_root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15})
        || !m_root.writeFile(QStringLiteral("/ztdisk/sysconfig.ini"), settings))
        return;
    CommHander::getInstance(profile)->stopTimer();
    m_page = buildWindow(&m_rootPage);
    // Throws away what building the window queued, so the first sent() holds only requests made
    // after construction.
    SentFrames::takeQueued();
    m_valid = true;
}

VideoViewForm *LiveViewFixture::buildWindow(CommWidget **rootPage)
{
    FullScreenWidget *window = FullScreenWidget::getInstance();
    auto *home = new CommWidget(window);
    home->setObjectName(QStringLiteral("rootPage"));
    FullScreenWidget::addPageWidget(home);
    FullScreenWidget::pushWidget(home);
    auto *page = new VideoViewForm(1, window);
    CommHander::getInstance()->m_videoPage = page;
    FullScreenWidget::addPageWidget(page);
    window->show();
    // Written only when the caller asked for the root page.
    if (rootPage)
        *rootPage = home;
    return page;
}

void LiveViewFixture::deliver(quint32 cmd, const QByteArray &payload)
{
    DispatchFixture::deliver(cmd, payload);
}

void LiveViewFixture::push(const QList<Entry> &channels)
{
    deliver(PUSH_DEV_EVENT_REQ, entries(channels));
}

void LiveViewFixture::open(const QList<int> &devs, int pixch)
{
    open(m_page, devs, pixch);
}

void LiveViewFixture::open(VideoViewForm *page, const QList<int> &devs, int pixch)
{
    // The channel list is set up again first, then channel i gets devs[i] with the fixed arguments
    // 1, 1 and pixch.
    page->initChannelList();
    for (int i = 0; i < devs.size(); ++i)
        page->setChannelInfo(i, devs.at(i), 1, 1, pixch);
    FullScreenWidget::pushWidget(page);
}

void LiveViewFixture::leave()
{
    // Pops every page above the root, however many were pushed.
    FullScreenWidget::popToRootWidget();
}

bool LiveViewFixture::isShown() const
{
    // True only when the page is both on top of the window's stack and visible.
    return FullScreenWidget::topWidget() == m_page && m_page->isVisible();
}

QList<STR_MSG_DATA> LiveViewFixture::sent()
{
    return SentFrames::takeRequests();
}

QList<STR_MSG_DATA> LiveViewFixture::sentOf(const QList<STR_MSG_DATA> &all, quint32 cmd)
{
    return recordsOf(all, cmd);
}

QByteArray LiveViewFixture::payload(const STR_MSG_DATA &rec)
{
    return payloadBytes(rec);
}
