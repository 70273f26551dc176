#ifndef SWBACKLIGHTLIST_H
#define SWBACKLIGHTLIST_H

#include "comm/CommChoiceList.h"

// The list of the screen-saver chooser: the seven times, the stored one checked.
class SwBacklightList : public CommChoiceList
{
    Q_OBJECT
public:
    explicit SwBacklightList(QWidget *parent = nullptr);
};

#endif // SWBACKLIGHTLIST_H
