#ifndef SWQRFORM_H
#define SWQRFORM_H

#include "comm/CommWidget.h"

// The pairing QR-code page; the settings work fills in its code and texts.
class SwQrForm : public CommWidget
{
    Q_OBJECT
public:
    explicit SwQrForm(QWidget *parent = nullptr);
};

#endif // SWQRFORM_H
