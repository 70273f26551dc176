#ifndef PLUGINWIDGET_H
#define PLUGINWIDGET_H

#include "comm/CommWidget.h"

#include <QImage>

class QLabel;
class QVBoxLayout;

// The home screen's panel shown while the monitor runs on its battery: the plug picture with
// "Please power supply!" across it. Picture, margins and font follow the panel's size.
class PlugInWidget : public CommWidget
{
    Q_OBJECT
public:
    explicit PlugInWidget(QWidget *parent = nullptr);

    void retranslateUi() override;

    QLabel *label() const { return m_label; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_image;
    QLabel *m_label = nullptr;
    QVBoxLayout *m_layout = nullptr;
};

#endif // PLUGINWIDGET_H
