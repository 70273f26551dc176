#ifndef FBBACKEND_H
#define FBBACKEND_H

#include <linux/fb.h>

// The three framebuffer operations of the display thread. The device backend issues the
// kernel's requests on "/dev/fb0"; the stand-in used under a path root only counts them.
class FbBackend
{
public:
    virtual ~FbBackend() = default;

    // Opens "/dev/fb0" (under the path root) read-write; returns the descriptor or -1.
    virtual int openDevice();
    // FBIOGET_VSCREENINFO; returns the request's result (negative on failure).
    virtual int readScreenInfo(int fd, fb_var_screeninfo *info) = 0;
    // FBIOPAN_DISPLAY with the given offsets; returns the request's result.
    virtual int panDisplay(int fd, const fb_var_screeninfo &info) = 0;
};

#endif // FBBACKEND_H
