#ifndef DEVICESWIDGET_H
#define DEVICESWIDGET_H

#include "comm/CommWidget.h"

class VideoViewForm;

// The home grid of paired devices; the devices work fills in the grid and the pages it opens.
// It already builds the one live-view page and keeps the refresh flag the home page sets.
class DevicesWidget : public CommWidget
{
    Q_OBJECT
public:
    // Builds the live-view page, registers it with the facade (m_videoPage) and adds it to the
    // full-screen stack.
    explicit DevicesWidget(QWidget *parent = nullptr);

    // Only stored: the grid acts on it the next time it is shown.
    void setRefreshFlag(bool flag) { m_refreshFlag = flag; }
    bool refreshFlag() const { return m_refreshFlag; }

    VideoViewForm *videoPage() const { return m_videoPage; }

private:
    bool m_refreshFlag = false;
    VideoViewForm *m_videoPage = nullptr;
};

#endif // DEVICESWIDGET_H
