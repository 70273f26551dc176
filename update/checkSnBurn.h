#ifndef CHECKSNBURN_H
#define CHECKSNBURN_H

// What checkSnBurn did for an inserted card.
enum SnBurnCheckResult {
    SnBurnNothing = 0,    // no identity lists, or the unit holds that identity already
    SnBurnPageOpened = 1, // the burning page runs: it unmounts the card when it is done
};

// Looks on the SD card for identity lists still to be burned on this unit and, when it finds
// some, opens the identity-burning page for that family (one page per insertion: a card with
// both families burns the P2P one first). Returns a SnBurnCheckResult.
int checkSnBurn();

// The status bar's rule for the card checks after this one: a burn unmounts the card under
// them, so an insertion that opened a page runs no update scan or factory-test check (they run
// at the card's next insertion, when the identity is installed).
bool snBurnEndsInsertion(int result);

#endif // CHECKSNBURN_H
