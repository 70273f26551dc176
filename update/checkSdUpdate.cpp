#include "update/checkSdUpdate.h"

// Placeholder until the SD-card update scan lands here.
int checkSdUpdate()
{
    return 0;
}
