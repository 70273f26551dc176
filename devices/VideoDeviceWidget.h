#ifndef VIDEODEVICEWIDGET_H
#define VIDEODEVICEWIDGET_H

#include "comm/CommWidget.h"

class BottomMenuButton;
class QLabel;
class VideoPreviewItem;

// One card of the device grid: the device's name on a dark strip, the preview (last picture,
// play icon, signal) and a bar of three buttons (playback, messages, settings). In the
// no-device state only the preview shows, asking the user to add a device. The grid builds
// four cards once and rebinds them; a card only emits signals, which the grid turns into page
// pushes (the sub-device page of the no-device state is the one it opens itself).
class VideoDeviceWidget : public CommWidget
{
    Q_OBJECT
public:
    VideoDeviceWidget(int dev_no, QWidget *parent = nullptr);

    void setDevNo(int dev_no) { m_devNo = dev_no; }
    int devNo() const { return m_devNo; }
    // The name from the settings file; without a device also the preview (see below).
    void refreshInfo(bool isExist);
    // Device state with the picture (a path the card database named, checked before it is
    // opened; anything unusable gives the grey placeholder), or, with isExist false, the
    // no-device state for "null" and the device state without picture for anything else.
    void setPreviewInfo(bool isExist, const QString &picPath);
    // Drops the picture (the grid releases every picture when it is hidden).
    void clearPreview();
    void setDevShow(bool show);
    // Room kept free at the right end of the button bar (for a panel floating over the card).
    void setBarRightMargin(int margin);
    bool devShow() const { return m_devShow; }
    void retranslateUi() override;

    VideoPreviewItem *previewItem() const { return m_previewItem; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QWidget *bottomWidget() const { return m_bottomWidget; }
    BottomMenuButton *msgButton() const { return m_msgBtn; }
    BottomMenuButton *playbackButton() const { return m_playbackBtn; }
    BottomMenuButton *setButton() const { return m_setBtn; }

signals:
    void sigShowMsgPage(int dev_no);
    void sigShowPlaybackPage(int dev_no);
    void sigShowSetPage(int dev_no);
    void sigShowPlayVideoPage(int dev_no);
    void sigChangeRefreshFlag(bool flag);

public slots:
    void slotShowMsgPage();
    void slotShowPlaybackPage();
    void slotShowSetPage();
    void slotShowPlayVideoPage();

private:
    int m_devNo = 0;
    bool m_devShow = true;
    VideoPreviewItem *m_previewItem = nullptr;
    QWidget *m_bottomWidget = nullptr;
    QLabel *m_nameLabel = nullptr;
    BottomMenuButton *m_msgBtn = nullptr;
    BottomMenuButton *m_playbackBtn = nullptr;
    BottomMenuButton *m_setBtn = nullptr;
};

#endif // VIDEODEVICEWIDGET_H
