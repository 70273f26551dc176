#ifndef SDDETECTTESTFORM_H
#define SDDETECTTESTFORM_H

#include "systest/SysTestPage.h"

// Factory test of the SD-card slot: shows, live, whether a card is in and its free and total
// capacity, from the controller's SD-card reports, while the operator inserts and removes the
// card. Shows "-" until the first report after it was built.
class SdDetectTestForm : public SysTestPage
{
    Q_OBJECT
public:
    explicit SdDetectTestForm(QWidget *parent = nullptr);

    void retranslateUi() override;

public slots:
    void slotSdChange(bool isExist, double totalCapacity, double freeCapacity);
};

#endif // SDDETECTTESTFORM_H
