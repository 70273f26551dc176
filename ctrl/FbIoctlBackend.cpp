/*
 * Passes each framebuffer request straight to ioctl and returns its result unchanged.
 */
#include "ctrl/FbIoctlBackend.h"

#include <sys/ioctl.h>

int FbIoctlBackend::readScreenInfo(int fd, fb_var_screeninfo *info)
{
    return ::ioctl(fd, FBIOGET_VSCREENINFO, info);
}

int FbIoctlBackend::panDisplay(int fd, const fb_var_screeninfo &info)
{
    // The copy lets panDisplay take a const reference while ioctl gets a writable pointer.
    fb_var_screeninfo request = info; // the driver takes a writable record
    return ::ioctl(fd, FBIOPAN_DISPLAY, &request);
}
