#ifndef CHECKSDUPDATE_H
#define CHECKSDUPDATE_H

// Looks on the SD card for an update image and offers the update.
int checkSdUpdate();

#endif // CHECKSDUPDATE_H
