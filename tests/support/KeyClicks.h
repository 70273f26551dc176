#ifndef KEYCLICKS_H
#define KEYCLICKS_H

#include <QPair>
#include <QVector>

// The key-click requests the widgets queued on the controller link, read in-process while the
// link's threads are not running: take() empties the link's send list and returns the
// (type, flag) of each KEY_CLICK_REQ among the records, in order.
class KeyClicks
{
public:
    using Click = QPair<int, int>;
    static QVector<Click> take();
};

#endif // KEYCLICKS_H
