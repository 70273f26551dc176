#ifndef CHECKSYSTESTCONFIG_H
#define CHECKSYSTESTCONFIG_H

// Offers the factory test when the SD card holds its configuration.
void checkSysTestConfig();

#endif // CHECKSYSTESTCONFIG_H
