#ifndef CAPACITYTEXT_H
#define CAPACITYTEXT_H

#include <QString>

// The text of an SD-card capacity given in K (units of 1024 bytes), as the controller reports
// it: above 1024 K in "M", above 2^20 K in "G", above 2^30 K in "T", with one decimal when that
// is exact and two otherwise ("1.5M", "1.00G", "29.72G"); up to 1024 the K count itself in at
// most six significant digits ("512K"). Shared by the SD-card settings page and the factory
// SD-card test.
QString getCapacityText(double kib);

#endif // CAPACITYTEXT_H
