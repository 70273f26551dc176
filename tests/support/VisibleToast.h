#ifndef VISIBLETOAST_H
#define VISIBLETOAST_H

#include <QString>

class QWidget;

// The text of the toast shown on or inside `page` (the first visible message label among its
// children), empty when none is up. For pages that carry their own toast beside the page base's.
QString visibleToastText(QWidget *page);

#endif // VISIBLETOAST_H
