#include "systest/checkSysTestConfig.h"

// Placeholder until the factory test mode lands here.
void checkSysTestConfig()
{
}
