#ifndef VIDEOVIEWFORM_H
#define VIDEOVIEWFORM_H

#include "comm/CommWidget.h"

// The live-view page, pushed on the full-screen stack; the live-view work fills it in.
class VideoViewForm : public CommWidget
{
    Q_OBJECT
public:
    explicit VideoViewForm(QWidget *parent = nullptr);
};

#endif // VIDEOVIEWFORM_H
