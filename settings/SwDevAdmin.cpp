#include "settings/SwDevAdmin.h"

#include "comm/CommCenterMessageBox.h"
#include "comm/CommListWidget.h"
#include "comm/CommScrollArea.h"
#include "comm/CommTopBar.h"
#include "comm/CommWTransition.h"
#include "ctrl/MsgTypes.h"
#include "settings/SwDevItem.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommSettingsHelper.h"
#include "sys/PayloadView.h"

#include <QDebug>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// The pairing reply's result byte; the four bytes before it are not read.
constexpr int kPairResultAt = 4;
constexpr int kAdminCountDownStyle = 2;
} // namespace

SwDevAdmin::SwDevAdmin(QWidget *parent)
    : CommRequestPage(parent)
{
    setObjectName(QStringLiteral("SwDevAdmin"));
    initTopBar(CommTopBar::Look::White);
    auto *scroll = new CommScrollArea(this);
    // The list is made in the scroll area's viewport (and rows in the list): adopting a built
    // list would make the toolkit resolve the style sheets of all its rows again.
    m_list = new CommListWidget(scroll->viewport());
    for (int i = 0; i < kRows; ++i) {
        auto *item = new SwDevItem(m_list);
        item->setDevNo(i);
        m_list->addItem(item);
        connect(item, &SwDevItem::sigActionDelete, this, &SwDevAdmin::slotShowDeleteDev);
        m_items[size_t(i)] = item;
    }

    // The footer takes the height the rows leave; the button sits 30 px above its bottom.
    // Adopted by the list while empty and its button made in it: adopting the finished footer
    // resolved the style sheets again (a CommWidget made with a parent keeps its size for good).
    auto *footer = new CommWidget;
    footer->setParent(m_list);
    footer->setObjectName(QStringLiteral("SwDevAdminFooter"));
    footer->setStyleSheet(QStringLiteral("QWidget{background-color:white;}"));
    auto *layout = new QVBoxLayout(footer);
    layout->addItem(new QSpacerItem(5, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_addBtn = new QPushButton(footer);
    m_addBtn->setFocusPolicy(Qt::NoFocus);
    m_addBtn->setMinimumWidth(250);
    m_addBtn->setStyleSheet(
        QStringLiteral("background-color:#2FC8F2;color:white;border-radius:15px;padding:20px 20px;"));
    connect(m_addBtn, &QPushButton::clicked, this, &SwDevAdmin::slotAddDev);
    layout->addWidget(m_addBtn);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->setContentsMargins(0, 0, 0, 30);
    layout->setSpacing(0);
    m_list->addStretchItem(footer);

    scroll->raise(); // above the page's children made before it, as when it was made here
    scroll->setWidget(m_list);
    setContentWidget(scroll);
    retranslateUi();
}

void SwDevAdmin::retranslateUi()
{
    setTitle(tr("DeviceSettings"));
    m_addBtn->setText(tr("Add device"));
}

void SwDevAdmin::showEvent(QShowEvent *event)
{
    refreshDevList();
    CommRequestPage::showEvent(event);
}

void SwDevAdmin::hideEvent(QHideEvent *event)
{
    CommRequestPage::hideEvent(event);
    // Also the list-full notice, which no request waits behind.
    hideBusyPanel();
}

void SwDevAdmin::refreshDevList()
{
    QVector<int> paired;
    CommSettingsHelper::getInstance()->getSubdeviceList(paired);
    m_devCount = qMin(paired.size(), kRows);
    for (int j = 0; j < m_devCount; ++j) {
        m_items[size_t(j)]->show();
        m_items[size_t(j)]->setDevNo(paired.at(j));
    }
    for (int j = m_devCount; j < kRows; ++j)
        m_items[size_t(j)]->hide();
    m_list->updateLayout();
}

void SwDevAdmin::playSound(const char *path)
{
    CommHander::getInstance()->playAudio(CommHander::appDir() + QLatin1String(path));
}

// --- pairing ---------------------------------------------------------------------------------

void SwDevAdmin::slotAddDev()
{
    playSound(kPairSound);
    if (m_devCount >= kRows) {
        // A notice on the panel: nothing is sent, so nothing is waited for.
        busyPanel()->showMessage(tr("The device list is full, please delete one of the devices!"), kListFullMs,
                                 kAdminCountDownStyle, false);
        return;
    }
    sendRequest(ADD_DEV_REQ, [] { CommHander::getInstance()->actionAddDev(0); });
}

// --- removal ---------------------------------------------------------------------------------

void SwDevAdmin::slotShowDeleteDev(int dev_no)
{
    m_delDevNo = dev_no;
    CommHander *hander = CommHander::getInstance();
    auto *box = new CommCenterMessageBox(this);
    box->setObjectName(QStringLiteral("SwDevAdminDeleteBox"));
    box->setOptionWidgetMinimumSize(hander->m_screenWidth / 2, hander->m_screenHeight / 3);
    box->setWarningMessage(tr("Tips"), tr("This device can no longer be used after removal") + QLatin1Char('!'),
                           Qt::AlignLeft);
    connect(box, &CommMessageBox::okSignal, this, &SwDevAdmin::slotDeleteDev);
    box->show();
}

void SwDevAdmin::slotDeleteDev()
{
    // The reply is matched to the device asked about, which travels with the request.
    const int dev = m_delDevNo;
    sendRequest(DELETE_DEV_REQ, [dev] { CommHander::getInstance()->actionDeleteDev(dev); }, QVariant(), dev);
}

// --- replies ---------------------------------------------------------------------------------

CommRequestPage::Texts SwDevAdmin::requestTexts(quint32 requestId) const
{
    Texts t = CommRequestPage::requestTexts(requestId);
    if (requestId == ADD_DEV_REQ) {
        t.busy = tr("Pairing device,please wait");
        t.busyMs = kPairWaitMs;
        t.success = tr("Pair successfully");
        t.failure = tr("Pair failed");
        t.timeout = tr("Pair timeout!");
    } else {
        t.busy = tr("Deleting device,please wait");
        t.busyMs = kDeleteWaitMs;
        t.success = tr("Delete device successfully");
        t.failure = tr("Delete device failed");
        t.timeout = tr("Delete device timeout!");
    }
    return t;
}

void SwDevAdmin::replySucceeded(quint32 replyId, const PayloadView &)
{
    if (replyId == ADD_DEV_RESP)
        playSound(kSuccessSound);
    refreshDevList();
}

void SwDevAdmin::replyFailed(quint32 replyId, const PayloadView &)
{
    if (replyId == ADD_DEV_RESP)
        playSound(kFailSound);
}

void SwDevAdmin::requestTimedOut(quint32 requestId)
{
    if (requestId != 0)
        playSound(kFailSound);
}

void SwDevAdmin::otherMessage(unsigned int cmd, const char *data, int)
{
    if (cmd != ADD_DEV_RESP || !data)
        return;
    // A pairing reply nobody waits for any more (the page was left and opened again, or the
    // controller paired on its own): its outcome is shown all the same.
    const PayloadView reply(data, MSG_DATA_MAX);
    pairOutcome(reply.u8(kPairResultAt) == 0);
}

void SwDevAdmin::replyOfEndedVisit(quint32 replyId, bool ok, const QVariant &)
{
    // A device paired (or not) is the list's news whenever it comes; a deletion's answer of
    // an ended visit is not this visit's to show.
    if (replyId == ADD_DEV_RESP)
        pairOutcome(ok);
}

void SwDevAdmin::pairOutcome(bool ok)
{
    const Texts t = requestTexts(ADD_DEV_REQ);
    showMessage(ok ? t.success : t.failure, t.fadeInMs, t.showMs, t.fadeOutMs);
    if (ok)
        replySucceeded(ADD_DEV_RESP, PayloadView());
    else
        replyFailed(ADD_DEV_RESP, PayloadView());
}
