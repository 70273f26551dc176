#ifndef CHECKSNBURN_H
#define CHECKSNBURN_H

// Looks on the SD card for identity lists still to be burned and opens the burning page.
int checkSnBurn();

#endif // CHECKSNBURN_H
