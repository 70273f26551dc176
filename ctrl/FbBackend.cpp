#include "ctrl/FbBackend.h"

#include "ctrl/SysRoot.h"

#include <fcntl.h>

int FbBackend::openDevice()
{
    return ::open(SysRoot::nativePath("/dev/fb0").constData(), O_RDWR | O_CLOEXEC);
}
