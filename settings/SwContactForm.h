#ifndef SWCONTACTFORM_H
#define SWCONTACTFORM_H

#include "comm/CommWidget.h"

// The contact page (the contact texts as QR codes), opened from the settings menu. For now an empty page with the white top bar
// and its back button, so that the menu opens it and returns from it; its content is built
// in this file pair.
class SwContactForm : public CommWidget
{
    Q_OBJECT
public:
    explicit SwContactForm(QWidget *parent = nullptr);
};

#endif // SWCONTACTFORM_H
