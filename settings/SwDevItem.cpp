/*
 * Builds one row of the sub-device list. The constructor makes a "Detail" button and, outside the
 * cloud variant, a "Delete" button, both sized by the screen profile, then sets their texts.
 * setDevNo stores the settings-file slot and refreshes the row: the name comes from the settings
 * helper, and the device type chooses the picture. "Delete" sends a key click and emits
 * sigActionDelete with the slot. "Detail" points the shared live view at this slot, asks the
 * controller for one full-screen monitor view and pushes that view on screen.
 */
#include "settings/SwDevItem.h"

#include "devices/VideoViewForm.h"
#include "sys/CommHander.h"
#include "sys/CommMsgRecords.h"
#include "sys/CommSettingsHelper.h"
#include "sys/FullScreenWidget.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

namespace {
// The live view: device 0's channel in monitor mode, the one full-screen view.
constexpr int kMonitorMode = 1;
constexpr int kSingleView = 1;

// Made in its row: a button given its style sheet before the row adopts it has the sheet
// resolved twice.
QPushButton *rowButton(QWidget *row, const QString &colour, int radius, const QSize &minimum)
{
    auto *button = new QPushButton(row);
    button->setStyleSheet(
        QStringLiteral("color:white;background-color:%1;text-align:center;border-radius:%2px").arg(colour).arg(radius));
    button->setMinimumSize(minimum);
    return button;
}
} // namespace

SwDevItem::SwDevItem(QWidget *list)
    : CommListItem(list)
{
    setObjectName(QStringLiteral("SwDevItem"));
    // The name is the user's: never read as markup.
    nameLabel()->setTextFormat(Qt::PlainText);
    // Screen profile 1 gets the smaller buttons: radius 12 and at least 113x47, against radius 15
    // and 150x60 on other profiles.
    const bool small = CommHander::getInstance()->m_screenType == 1;
    const int radius = small ? 12 : 15;
    const QSize minimum = small ? QSize(113, 47) : QSize(150, 60);
    m_detailBtn = rowButton(this, QStringLiteral("#2FC8F2"), radius, minimum);
    connect(m_detailBtn, &QPushButton::clicked, this, &SwDevItem::slotActionShowVideo);
    addWidget(m_detailBtn);
    // m_deleteBtn stays null in the cloud variant, which is why retranslateUi checks it before
    // setting its text.
    if (!CommHander::isTuyaApp()) {
        m_deleteBtn = rowButton(this, QStringLiteral("#FF3E31"), radius, minimum);
        connect(m_deleteBtn, &QPushButton::clicked, this, &SwDevItem::slotActionDelete);
        addWidget(m_deleteBtn);
    }
    retranslateUi();
}

void SwDevItem::setDevNo(int dev_no)
{
    m_devNo = dev_no;
    refreshViewData();
}

void SwDevItem::refreshViewData()
{
    setName(CommSettingsHelper::getInstance()->getDevCamName(m_devNo));
    // Any device type other than the monitor camera gets the doorbell picture.
    const bool camera = CommHander::getInstance()->getDevType(m_devNo) == CommHander::kMonitorCamera;
    m_picture = camera ? QStringLiteral("/device/monitor.png") : QStringLiteral("/device/doorbell.png");
    setIcon(getPicPath(m_picture).constData());
    updateLayout();
}

void SwDevItem::retranslateUi()
{
    if (m_deleteBtn)
        m_deleteBtn->setText(tr("Delete"));
    m_detailBtn->setText(tr("Detail"));
}

void SwDevItem::slotActionDelete()
{
    CommHander::getInstance()->keyClickReq(0, 1);
    emit sigActionDelete(m_devNo);
}

void SwDevItem::slotActionShowVideo()
{
    CommHander *hander = CommHander::getInstance();
    hander->keyClickReq(0, 1);
    auto *view = qobject_cast<VideoViewForm *>(hander->m_videoPage);
    // When the stored video page is missing or is not a VideoViewForm, the tap only logs, after
    // the key click has already been sent.
    if (!view) {
        qDebug() << "SwDevItem: no live view to open for device" << m_devNo;
        return;
    }
    view->initChannelList();
    view->setChannelInfo(0, m_devNo, kMonitorMode, 1, 0);
    // Only the first of the four rectangles is filled, covering the whole screen; the other three
    // stay zero.
    STR_VIDEO_RECT rects[4] = {};
    rects[0] = {0, 0, hander->m_screenWidth, hander->m_screenHeight};
    hander->devMonitorReq(m_devNo, 0, kSingleView, rects);
    FullScreenWidget::pushWidget(view);
}
