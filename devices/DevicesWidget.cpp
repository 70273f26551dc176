#include "devices/DevicesWidget.h"

#include "comm/CommLoading.h"
#include "comm/CommTopBar.h"
#include "devices/DeviceDataHandle.h"
#include "devices/DeviceDataWorker.h"
#include "devices/DeviceMetaTypes.h"
#include "devices/MessageCenterFormN730.h"
#include "devices/MultiplePreviewButton.h"
#include "devices/NvrSetMenu.h"
#include "devices/PlaybackViewForm.h"
#include "devices/UnlockRecordShowForm.h"
#include "devices/VideoDeviceWidget.h"
#include "devices/VideoPreviewItem.h"
#include "devices/VideoViewForm.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QLayout>
#include <QPixmapCache>
#include <QTimer>

namespace {
constexpr int kCardCount = 4;
const char kGridNoDevice[] = "null";
} // namespace

DevicesWidget::DevicesWidget(QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("DevicesWidget"));
    m_refreshFlag = true;
    initTopBar();
    layout()->setAlignment(Qt::AlignTop);

    buildDevicePages();

    registerDeviceMetaTypes();
    m_dataHandle = new DeviceDataHandle;
    connect(m_dataHandle, &DeviceDataHandle::finishGetResult, this, &DevicesWidget::slotRecvCmdResult);

    m_devCount = kCardCount;
    m_gridLayout = new QGridLayout;
    m_contentWidget = new QWidget(this);
    m_contentWidget->setAttribute(Qt::WA_StyledBackground);
    m_contentWidget->setStyleSheet(QStringLiteral("background-color:black"));
    m_contentWidget->setLayout(m_gridLayout);
    // The cards are built in the grid's widget (adopting built cards would resolve their style
    // sheets again); a card takes its parent's size, the page's, until the grid places it.
    m_contentWidget->resize(size());
    buildCards();
    setContentWidget(m_contentWidget);
    m_contentWidget->setMinimumHeight(CommHander::getInstance()->m_screenHeight - topBar()->height());

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setObjectName(QStringLiteral("DevicesWidget_m_refreshTimer"));
    connect(m_refreshTimer, &QTimer::timeout, this, &DevicesWidget::slotTimerUpdate);

    m_multiPreviewBtn = new MultiplePreviewButton(this);
    connect(m_multiPreviewBtn, &MultiplePreviewButton::sigShowMultiplePreviewPage, this,
            &DevicesWidget::slotShowMultPreviewPage);
    m_multiPreviewBtn->setFixedSize(MultiplePreviewButton::kWidth, MultiplePreviewButton::kCollapsedHeight);
    // It floats over the grid at the right edge, outside the layout.
    m_multiPreviewBtn->move(width() - MultiplePreviewButton::kWidth, height() / 5);
    m_multiPreviewBtn->show();

    m_loading = new CommLoading(this);
    m_loading->hide();
    connect(m_loading, &CommLoading::sigLoadingTimeout, this, &DevicesWidget::slotGetDataTimeout);

    m_picList.clear();
    retranslateUi();
}

DevicesWidget::~DevicesWidget()
{
    QPixmapCache::clear();
    // The thread's wait is bounded by the handle.
    delete m_dataHandle;
}

void DevicesWidget::buildDevicePages()
{
    // Each page is built in the stack or window that holds it: moving a finished page there
    // would resolve its style sheet again for every widget of the page.
    m_videoViewForm = new VideoViewForm(1, FullScreenWidget::getInstance());
    CommHander::getInstance()->m_videoPage = m_videoViewForm;

    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    m_messageCenterForm = new MessageCenterFormN730(stack);
    m_nvrSetMenu = new NvrSetMenu(stack);
    m_playbackViewForm = new PlaybackViewForm(stack);
    m_unlockRecordForm = new UnlockRecordShowForm(stack);
    // From here on the message centre opens the playback and unlock-record pages itself.
    m_messageCenterForm->setPlaybackForm(m_playbackViewForm);
    m_messageCenterForm->setUnlockRecordForm(m_unlockRecordForm);
    connect(m_playbackViewForm, &PlaybackViewForm::sigChangeMessageRefreshFlag, this,
            &DevicesWidget::slotChangeMessageRefreshFlag);
    // A device deleted in its menu: the grid reloads its devices at its next show, or now when
    // the confirmation comes while it is shown (after the menu's wait ran out).
    connect(m_nvrSetMenu, &NvrSetMenu::sigNeedRefresh, m_nvrSetMenu,
            [this] {
                if (isVisible())
                    reloadDevices();
                else
                    m_refreshFlag = true;
            },
            Qt::DirectConnection);

    FullScreenWidget::addPageWidget(m_videoViewForm);
    GlobalStackedWidget::addPageWidget(m_nvrSetMenu);
    GlobalStackedWidget::addPageWidget(m_messageCenterForm);
    GlobalStackedWidget::addPageWidget(m_playbackViewForm);
    GlobalStackedWidget::addPageWidget(m_unlockRecordForm);
}

void DevicesWidget::buildCards()
{
    m_itemList.clear();
    m_devList.clear();
    const QSize cardMin(int(width() * 0.995 * 0.5), int(height() * 0.88 * 0.5));
    for (int i = 0; i < kCardCount; ++i) {
        auto *card = new VideoDeviceWidget(i, m_contentWidget);
        card->setMinimumSize(cardMin);
        m_itemList.append(card);
        m_devList.append(i);
        connect(card, &VideoDeviceWidget::sigShowSetPage, this, &DevicesWidget::slotShowSetPage);
        connect(card, &VideoDeviceWidget::sigShowMsgPage, this, &DevicesWidget::slotShowMsgPage);
        connect(card, &VideoDeviceWidget::sigShowPlaybackPage, this, &DevicesWidget::slotShowPlaybackPage);
        connect(card, &VideoDeviceWidget::sigShowPlayVideoPage, this, &DevicesWidget::slotShowPlayVideoPage);
        connect(card, &VideoDeviceWidget::sigChangeRefreshFlag, this, &DevicesWidget::slotChangeRefreshFlag);
        m_gridLayout->addWidget(card, i / 2, i % 2);
        // The right column exists only with two devices or more, and then the multi-preview
        // column floats over its right edge: the buttons keep clear of it.
        if (i % 2 == 1)
            card->setBarRightMargin(MultiplePreviewButton::kWidth);
    }
    m_gridLayout->setAlignment(Qt::AlignTop);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout->setSpacing(5);
}

void DevicesWidget::operate(int cmd, const QList<int> &devs)
{
    if (cmd == DeviceDataWorker::LastPictures)
        m_pendingPicLists.append(devs);
    const DataQuery query = m_dataHandle->ask(m_visit, cmd, devs);
    if (cmd == DeviceDataWorker::ReloadDevices)
        m_reloadWait.sent(query);
}

// Lets the cards repaint one by one while touches wait.
void DevicesWidget::processPaint()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// --- device list and cards -----------------------------------------------------------------

int DevicesWidget::rebuildDevList()
{
    m_devList.clear();
    const QMap<int, STR_DEV_INFO> paired = CommHander::getInstance()->getPairedDevMap();
    for (auto it = paired.cbegin(); it != paired.cend(); ++it)
        m_devList.append(it.value().devNo);
    return m_devList.size();
}

void DevicesWidget::refreshCards()
{
    m_devCount = rebuildDevList();
    const QSize gridMin(int(width() * 0.995 * 0.5), int(height() * 0.88 * 0.5));
    for (int i = 0; i < m_itemList.size(); ++i) {
        VideoDeviceWidget *card = m_itemList.at(i);
        if (i == 0)
            card->setMinimumSize(m_devCount <= 1 ? QSize(width(), int(height() * 0.89)) : gridMin);
        if (i < m_devCount) {
            card->setDevNo(m_devList.at(i));
            card->refreshInfo(true);
        } else {
            card->setDevNo(0);
            card->refreshInfo(false);
        }
        processPaint();
    }
}

void DevicesWidget::layoutNoDevice()
{
    m_multiPreviewBtn->hide();
    for (int i = 0; i < m_itemList.size(); ++i) {
        VideoDeviceWidget *card = m_itemList.at(i);
        if (i == 0) {
            card->setPreviewInfo(false, QString::fromLatin1(kGridNoDevice));
            card->show();
        } else {
            card->setPreviewInfo(false, QString());
            card->hide();
        }
        processPaint();
    }
}

void DevicesWidget::layoutCards()
{
    if (m_devCount == 0) {
        layoutNoDevice();
        m_loading->startLoading(0, 0);
        return;
    }
    m_multiPreviewBtn->setVisible(m_devCount >= 2);
    // Pictures only for the device list they were looked up for; otherwise grey previews.
    const bool picturesFit = m_picDevList == m_devList;
    for (int i = 0; i < m_itemList.size(); ++i) {
        VideoDeviceWidget *card = m_itemList.at(i);
        if (i < m_devCount) {
            card->setPreviewInfo(true, picturesFit ? m_picList.value(i) : QString());
            card->show();
        } else {
            card->setPreviewInfo(false, QString());
            card->hide();
        }
        processPaint();
    }
    m_refreshTimer->start(kRefreshMs);
    m_loading->startLoading(0, 0);
}

// --- show, results, hide -------------------------------------------------------------------

void DevicesWidget::showEvent(QShowEvent *event)
{
    CommWidget::showEvent(event);
    ++m_visit;
    qDebug() << "DevicesWidget::showEvent :" << (m_refreshFlag ? "true" : "false");
    if (m_refreshFlag) {
        reloadDevices();
    } else if (m_reloadWait.waiting()) {
        // The reload of an earlier visit is still out: this visit waits for it as for its own
        // rather than showing the list it replaces.
        m_loading->startLoading(kReloadWaitMs, 0);
        m_contentWidget->hide();
    } else {
        m_loading->startLoading(kEchoWaitMs, 0);
        if (!m_devList.isEmpty())
            operate(DeviceDataWorker::Echo, m_devList);
    }
    GlobalStackedWidget::setGoHomeOnHide(true);
}

void DevicesWidget::reloadDevices()
{
    m_loading->startLoading(kReloadWaitMs, 0);
    m_contentWidget->hide();
    operate(DeviceDataWorker::ReloadDevices, m_devList);
    m_refreshFlag = false;
}

void DevicesWidget::slotRecvCmdResult(int cmd, QStringList strList)
{
    const QList<int> picDevs = cmd == DeviceDataWorker::LastPictures && !m_pendingPicLists.isEmpty()
        ? m_pendingPicLists.takeFirst()
        : QList<int>();
    const DataQuery query = m_dataHandle->answering();
    if (cmd == DeviceDataWorker::ReloadDevices) {
        if (!m_reloadWait.take(query))
            return; // a newer reload is out
        if (!isVisible()) {
            // No cards are laid out for a hidden grid: the next show reloads.
            qDebug() << "DevicesWidget: device list of visit" << query.visit << "reached the hidden grid";
            m_refreshFlag = true;
            return;
        }
        // The device records are the facade's, not a visit's: the visit shown takes them, also
        // when the grid was left and shown again since the reload went out.
        if (query.visit != m_visit)
            qDebug() << "DevicesWidget: device list of visit" << query.visit << "taken by visit" << m_visit;
    } else if (query.visit != m_visit || !isVisible()) {
        // The grid was left (and maybe shown again) since: no timer, pictures or requests for it.
        qDebug() << "DevicesWidget: result" << cmd << "of visit" << query.visit << "dropped, visit"
                 << m_visit << (isVisible() ? "shown" : "hidden");
        return;
    }
    switch (cmd) {
    case DeviceDataWorker::ReloadDevices: {
        refreshCards();
        const int n = m_devList.size();
        if (n == 0) {
            layoutNoDevice();
            m_contentWidget->show();
            m_picList.clear();
            m_picDevList.clear();
            m_loading->startLoading(0, 0);
            return;
        }
        m_multiPreviewBtn->setVisible(n >= 2);
        operate(DeviceDataWorker::LastPictures, m_devList);
        operate(DeviceDataWorker::RequestSignals, m_devList);
        break;
    }
    case DeviceDataWorker::LastPictures:
        m_contentWidget->show();
        m_picList = strList;
        m_picDevList = picDevs;
        layoutCards();
        break;
    case DeviceDataWorker::Echo:
        m_contentWidget->show();
        layoutCards();
        break;
    default:
        break;
    }
}

void DevicesWidget::slotGetDataTimeout()
{
    // The worker did not answer in time (a slow or dead card): the cards of the cached device
    // list are shown in the device state, with the pictures kept for that very list or grey.
    refreshCards();
    m_contentWidget->show();
    layoutCards();
    m_loading->startLoading(0, 0);
}

void DevicesWidget::hideEvent(QHideEvent *event)
{
    CommWidget::hideEvent(event);
    qDebug() << "DevicesWidget::hideEvent";
    m_refreshTimer->stop();
    m_contentWidget->hide();
    for (VideoDeviceWidget *card : m_itemList) {
        card->clearPreview();
        card->hide();
    }
    QPixmapCache::clear();
    m_loading->startLoading(0, 0);
}

void DevicesWidget::slotTimerUpdate()
{
    CommHander *h = CommHander::getInstance();
    for (int i = 0; i < m_devList.size() && i < m_itemList.size(); ++i) {
        VideoDeviceWidget *card = m_itemList.at(i);
        if (card->isVisible())
            card->previewItem()->setSignal(h->getDevSignal(m_devList.at(i)));
    }
    if (++m_signalTicks >= kSignalPollTicks) {
        m_signalTicks = 0;
        operate(DeviceDataWorker::RequestSignals, m_devList);
    }
}

void DevicesWidget::slotChangeRefreshFlag(bool flag)
{
    m_refreshFlag = flag;
}

// --- opening pages -------------------------------------------------------------------------

void DevicesWidget::slotShowPlayVideoPage(int dev_no)
{
    qDebug() << "show play video page,dev_no:" << dev_no;
    m_videoViewForm->initChannelList();
    m_videoViewForm->setChannelInfo(0, dev_no, 1, 1, 0);
    operate(DeviceDataWorker::MonitorOne, {dev_no});
    FullScreenWidget::pushWidget(m_videoViewForm);
}

void DevicesWidget::slotShowMultPreviewPage()
{
    qDebug() << "slotShowMultPreviewPage";
    m_devCount = rebuildDevList();
    m_videoViewForm->initChannelList();
    for (int i = 0; i < kCardCount && i < m_devCount; ++i)
        m_videoViewForm->setChannelInfo(i, m_devList.at(i), 1, 1, 1);
    FullScreenWidget::pushWidget(m_videoViewForm);
    operate(DeviceDataWorker::MonitorAll, m_devList);
}

// A card's button always opens the message centre with a full reload, even for the device it
// showed last. The stack may refuse the push (same page, switch guard); that is ignored.
void DevicesWidget::slotShowMsgPage(int dev_no)
{
    qDebug() << "slotShowMsgPage dev_no:" << dev_no;
    m_messageCenterForm->setDevNo(dev_no);
    m_messageCenterForm->setKeepView(false);
    GlobalStackedWidget::pushWidget(m_messageCenterForm);
}

// No start time: the playback page chooses the day itself.
void DevicesWidget::slotShowPlaybackPage(int dev_no)
{
    qDebug() << "slotShowPlaybackPage dev_no:" << dev_no;
    m_playbackViewForm->setDevNo(dev_no);
    m_playbackViewForm->setSelectTime(false, 0, QString());
    GlobalStackedWidget::pushWidget(m_playbackViewForm);
}

void DevicesWidget::slotShowSetPage(int dev_no)
{
    m_nvrSetMenu->setDevNo(dev_no);
    // The stack may refuse the switch (same page, within 500 ms of the last one).
    GlobalStackedWidget::pushWidget(m_nvrSetMenu);
}

void DevicesWidget::slotChangeMessageRefreshFlag(bool flag)
{
    m_messageCenterForm->setKeepView(flag);
}

// --- texts ---------------------------------------------------------------------------------

void DevicesWidget::retranslateUi()
{
    setTitle(tr("Device"));
    for (VideoDeviceWidget *card : m_itemList)
        card->retranslateUi();
    if (m_multiPreviewBtn)
        m_multiPreviewBtn->retranslateUi();
    update();
}
