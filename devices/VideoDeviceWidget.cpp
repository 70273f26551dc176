/*
 * Assembles one device card as a vertical stack of name label, preview item and button bar, all
 * with zero margins and spacing. The device number is set at construction and can be rebound.
 * Every button slot and the preview's play signal re-emit that number so the owner knows which
 * card was used. refreshInfo and setPreviewInfo choose between the device state and the no-device
 * state. setDevShow applies the choice by showing or hiding the name and bar and telling the
 * preview, and the preview's refresh-flag signal is forwarded unchanged.
 */
#include "devices/VideoDeviceWidget.h"

#include "comm/BottomMenuButton.h"
#include "devices/VideoPreviewItem.h"
#include "sys/CardFile.h"
#include "sys/CommHander.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Sentinel picture path for the no-device state; setPreviewInfo compares against it.
const char kCardNoDevice[] = "null";
// The preview's minimum on the 1280-pixel screen; the 1024-pixel screen scales it down so that
// two rows of cards (name, preview, buttons) fit its grid.
constexpr int kPreviewMinWidth = 460;
constexpr int kPreviewMinHeight = 200;
constexpr int kLargeScreenWidth = 1280;
} // namespace

VideoDeviceWidget::VideoDeviceWidget(int dev_no, QWidget *parent)
    : CommWidget(parent)
    , m_devNo(dev_no)
{
    m_previewItem = new VideoPreviewItem(dev_no, this);
    connect(m_previewItem, &VideoPreviewItem::sigPlayVideo, this, &VideoDeviceWidget::slotShowPlayVideoPage);
    connect(m_previewItem, &VideoPreviewItem::sigChangeRefreshFlag, this, &VideoDeviceWidget::sigChangeRefreshFlag);

    m_bottomWidget = new QWidget(this);
    m_nameLabel = new QLabel(this);
    // Users name their devices: the name is shown as it stands, never as rich text.
    m_nameLabel->setTextFormat(Qt::PlainText);

    auto *layout = new QVBoxLayout;
    const int screenWidth = CommHander::getInstance()->m_screenWidth;
    // Multiplying before dividing keeps the ratio from truncating to zero: a 1024-pixel screen
    // gives 368 by 160, and a 1280-pixel screen keeps 460 by 200.
    m_previewItem->setMinimumSize(kPreviewMinWidth * screenWidth / kLargeScreenWidth,
                                  kPreviewMinHeight * screenWidth / kLargeScreenWidth);
    m_nameLabel->setStyleSheet(QStringLiteral("color:white;background-color:#1B1B1B"));
    m_nameLabel->setAlignment(Qt::AlignCenter);
    // height() is read here, before any layout has sized the card, so the strip and bar heights
    // follow the card's initial height.
    m_nameLabel->setFixedHeight(height() / 25);
    m_bottomWidget->setAttribute(Qt::WA_StyledBackground);
    m_bottomWidget->setStyleSheet(QStringLiteral("background-color:#1B1B1B"));
    m_bottomWidget->setFixedHeight(height() / 10);

    auto *bar = new QHBoxLayout;
    // Made in the bar's widget, in the bar's order: adopting them later would resolve their
    // style sheets again.
    m_playbackBtn = new BottomMenuButton(tr("Playback"), m_bottomWidget);
    m_msgBtn = new BottomMenuButton(tr("message"), m_bottomWidget);
    m_setBtn = new BottomMenuButton(tr("settings"), m_bottomWidget);
    m_msgBtn->setIcon(getPicPath(QStringLiteral("/device/bt_msg.png")).constData());
    m_playbackBtn->setIcon(getPicPath(QStringLiteral("/device/bt_rec.png")).constData());
    m_setBtn->setIcon(getPicPath(QStringLiteral("/device/bt_set.png")).constData());
    connect(m_msgBtn, &BottomMenuButton::released, this, &VideoDeviceWidget::slotShowMsgPage);
    connect(m_playbackBtn, &BottomMenuButton::released, this, &VideoDeviceWidget::slotShowPlaybackPage);
    connect(m_setBtn, &BottomMenuButton::released, this, &VideoDeviceWidget::slotShowSetPage);

    bar->addWidget(m_playbackBtn);
    bar->addWidget(m_msgBtn);
    bar->addWidget(m_setBtn);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    m_bottomWidget->setLayout(bar);

    layout->addWidget(m_nameLabel);
    layout->addWidget(m_previewItem);
    layout->addWidget(m_bottomWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);

    retranslateUi();
}

void VideoDeviceWidget::setBarRightMargin(int margin)
{
    // Only the right margin changes; m_bottomWidget's layout is the bar set in the constructor.
    m_bottomWidget->layout()->setContentsMargins(0, 0, margin, 0);
}

// With isExist false, the current state is kept and the picture is dropped: a card in the device
// state passes an empty path and stays there, and a card in the no-device state passes the
// sentinel. With isExist true, only the name changes.
void VideoDeviceWidget::refreshInfo(bool isExist)
{
    m_nameLabel->setText(CommHander::getInstance()->getDevCamName(m_devNo));
    if (!isExist)
        setPreviewInfo(false, m_devShow ? QString() : QString::fromLatin1(kCardNoDevice));
}

void VideoDeviceWidget::setPreviewInfo(bool isExist, const QString &picPath)
{
    // Without a picture the path only chooses the state, and the image is cleared either way.
    if (!isExist) {
        setDevShow(picPath != QLatin1String(kCardNoDevice));
        m_previewItem->setImage(QImage());
        return;
    }
    setDevShow(true);
    // The path comes from the record database: only a usable card file is decoded, off the
    // GUI thread (the grid sets four cards at once).
    if (CardFile::pictureFile(picPath).isEmpty())
        m_previewItem->setPicture(nullptr);
    else
        m_previewItem->setCardPicture(picPath);
}

void VideoDeviceWidget::clearPreview()
{
    m_previewItem->setImage(QImage());
}

// Returns early when nothing changes, so the visibility calls and the preview notice happen only
// on a real transition; because m_devShow starts true, a first call with true does nothing.
void VideoDeviceWidget::setDevShow(bool show)
{
    if (show == m_devShow)
        return;
    m_devShow = show;
    m_nameLabel->setVisible(show);
    m_bottomWidget->setVisible(show);
    m_previewItem->setDevExist(show);
}

void VideoDeviceWidget::retranslateUi()
{
    m_msgBtn->setText(tr("message"));
    m_playbackBtn->setText(tr("Playback"));
    m_setBtn->setText(tr("settings"));
    // Only the button texts follow the language; the name label comes from the settings file and
    // is left alone.
    update();
}

void VideoDeviceWidget::slotShowMsgPage()
{
    // Each bar button makes the same keyClickReq call before emitting; slotShowPlayVideoPage makes
    // none.
    CommHander::getInstance()->keyClickReq(0, 1);
    emit sigShowMsgPage(m_devNo);
}

void VideoDeviceWidget::slotShowPlaybackPage()
{
    CommHander::getInstance()->keyClickReq(0, 1);
    emit sigShowPlaybackPage(m_devNo);
}

void VideoDeviceWidget::slotShowSetPage()
{
    CommHander::getInstance()->keyClickReq(0, 1);
    emit sigShowSetPage(m_devNo);
}

void VideoDeviceWidget::slotShowPlayVideoPage()
{
    // Relays the preview's play request with the card's current device number, which setDevNo may
    // have changed since construction.
    emit sigShowPlayVideoPage(m_devNo);
}
