/*
 * Returns the text of the first visible descendant message label, searched recursively, or an
 * empty string.
 */
#include "VisibleToast.h"

#include "comm/CommMessageLabel.h"

#include <QWidget>

QString visibleToastText(QWidget *page)
{
    for (CommMessageLabel *l : page->findChildren<CommMessageLabel *>()) {
        if (l->isVisible())
            return l->text();
    }
    return QString();
}
