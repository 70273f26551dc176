#ifndef DEVICESWIDGET_H
#define DEVICESWIDGET_H

#include "comm/CommWidget.h"
#include "sys/DataQueryWait.h"

#include <QList>
#include <QStringList>

class CommLoading;
class DeviceDataHandle;
class MessageCenterFormN730;
class MultiplePreviewButton;
class NvrSetMenu;
class PlaybackViewForm;
class QGridLayout;
class QTimer;
class UnlockRecordShowForm;
class VideoDeviceWidget;
class VideoViewForm;

// The home grid of paired devices: up to four device cards (name, last picture, signal, and
// the playback, message and settings buttons) and the floating multi-preview button. It also
// builds and owns the device pages: the live view (registered with the facade and added to the
// full-screen window) and the pages of the cards' buttons.
//
// The page reads no file itself. Its data thread (DeviceDataHandle) reloads the device records,
// asks for the signal levels, looks up the last pictures and starts the live views; the page
// sends it numbered commands and lays the cards out when the results come back:
//   show with the refresh flag set: command 0 (reload) -> result 0 (cards bound) -> commands 2
//   (pictures) and 1 (signals) -> result 2 (cards shown, refresh timer);
//   show with the flag clear: command 5 (echo) -> result 5 (cards shown from the kept pictures).
// A spinner bounds each wait (10 s after a reload, 5 s otherwise); when it runs out the cards
// are shown from the cached device list. Results belong to the visit (show to hide) that asked,
// except the reload's: it refreshes the facade's device records, so the visit shown when it
// answers lays the cards out from it, and a show while a reload of an earlier visit is out waits
// for that reload instead of showing the list it replaces.
//
// The pages of the cards' buttons are built in buildDevicePages and opened by slotShowMsgPage,
// slotShowPlaybackPage and slotShowSetPage.
class DevicesWidget : public CommWidget
{
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 1000;
    static constexpr int kSignalPollTicks = 8;
    static constexpr int kReloadWaitMs = 10000;
    static constexpr int kEchoWaitMs = 5000;

    explicit DevicesWidget(QWidget *parent = nullptr);
    ~DevicesWidget() override;

    // The home page sets it before it opens the grid; the next show reloads the devices.
    void setRefreshFlag(bool flag) { m_refreshFlag = flag; }
    bool refreshFlag() const { return m_refreshFlag; }

    void retranslateUi() override;

    // State, for the home page and tests.
    VideoViewForm *videoPage() const { return m_videoViewForm; }
    MessageCenterFormN730 *messageCenterPage() const { return m_messageCenterForm; }
    PlaybackViewForm *playbackPage() const { return m_playbackViewForm; }
    UnlockRecordShowForm *unlockRecordPage() const { return m_unlockRecordForm; }
    NvrSetMenu *setMenu() const { return m_nvrSetMenu; }
    const QList<VideoDeviceWidget *> &cards() const { return m_itemList; }
    const QList<int> &devList() const { return m_devList; }
    const QStringList &picList() const { return m_picList; }
    int devCount() const { return m_devCount; }
    MultiplePreviewButton *multiPreviewButton() const { return m_multiPreviewBtn; }
    QWidget *gridContent() const { return m_contentWidget; }
    CommLoading *loading() const { return m_loading; }
    QTimer *refreshTimer() const { return m_refreshTimer; }
    DeviceDataHandle *dataHandle() const { return m_dataHandle; }

public slots:
    void slotShowMsgPage(int dev_no);
    void slotShowPlaybackPage(int dev_no);
    void slotShowSetPage(int dev_no);
    void slotShowPlayVideoPage(int dev_no);
    void slotShowMultPreviewPage();
    void slotTimerUpdate();
    void slotGetDataTimeout();
    void slotRecvCmdResult(int cmd, QStringList strList);
    void slotChangeRefreshFlag(bool flag);
    // The playback page deleted recordings (false): the message centre reloads at its next show.
    void slotChangeMessageRefreshFlag(bool flag);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The live view, then the pages of the cards' buttons, each registered with its stack.
    void buildDevicePages();
    void buildCards();
    int rebuildDevList();
    void refreshCards();
    // Cards of the paired devices shown with the pictures kept for them; no device: the
    // add-device card.
    void layoutCards();
    void layoutNoDevice();
    void operate(int cmd, const QList<int> &devs);
    // Reads the paired devices again and lays the cards out from them (spinner, content hidden).
    void reloadDevices();
    void processPaint();

    QList<VideoDeviceWidget *> m_itemList;
    QGridLayout *m_gridLayout = nullptr;
    int m_devCount = 4;
    bool m_refreshFlag = true;
    MultiplePreviewButton *m_multiPreviewBtn = nullptr;
    VideoViewForm *m_videoViewForm = nullptr;
    MessageCenterFormN730 *m_messageCenterForm = nullptr;
    UnlockRecordShowForm *m_unlockRecordForm = nullptr;
    NvrSetMenu *m_nvrSetMenu = nullptr;
    PlaybackViewForm *m_playbackViewForm = nullptr;
    QTimer *m_refreshTimer = nullptr;
    QList<int> m_devList;
    CommLoading *m_loading = nullptr;
    DeviceDataHandle *m_dataHandle = nullptr;
    QWidget *m_contentWidget = nullptr;
    QStringList m_picList;
    // The device list m_picList was looked up for: pictures are used only for that list, so no
    // card ever shows another device's picture after the pairing changed.
    QList<int> m_picDevList;
    // Device lists of the picture commands sent and not answered yet, oldest first.
    QList<QList<int>> m_pendingPicLists;
    // Refresh ticks since the last signal poll; kept across shows.
    int m_signalTicks = 0;
    // The grid's visit, one per show: results of another visit change nothing, the reload's
    // excepted.
    int m_visit = 0;
    // The newest reload sent; kept when the grid is left.
    DataQueryWait m_reloadWait{QStringLiteral("device list")};
};

#endif // DEVICESWIDGET_H
