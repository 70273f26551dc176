#ifndef UPDATEERR_H
#define UPDATEERR_H

#include "update/ErrDialog.h"

// Tells the user that the update files failed their checksum check. OK removes the
// application images and the three checksum files and restarts the device; the dialog stays
// on the screen until the restart, and OK pressed again does both again. Deletes itself when a
// modal run ends, so callers create it on the heap and never delete it.
class UpdateErr : public ErrDialog
{
    Q_OBJECT
public:
    explicit UpdateErr(QWidget *parent = nullptr);

protected:
    void okEvent() override;
};

#endif // UPDATEERR_H
