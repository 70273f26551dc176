#ifndef FBIOCTLBACKEND_H
#define FBIOCTLBACKEND_H

#include "ctrl/FbBackend.h"

// The device's framebuffer: the requests go to the driver through ioctl.
class FbIoctlBackend : public FbBackend
{
public:
    int readScreenInfo(int fd, fb_var_screeninfo *info) override;
    int panDisplay(int fd, const fb_var_screeninfo &info) override;
};

#endif // FBIOCTLBACKEND_H
