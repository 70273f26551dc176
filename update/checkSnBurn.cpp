#include "update/checkSnBurn.h"

// Placeholder until the identity-provisioning code lands here.
int checkSnBurn()
{
    return 0;
}
