#ifndef DATAQUERYWAIT_H
#define DATAQUERYWAIT_H

#include "sys/DataThreadHandle.h"

#include <QString>

// The page's end of one kind of data query (the day list, the day's records): the one query
// whose answer the page takes. A newer query of the kind, leaving the page or giving up after
// a time-out makes every earlier one stale; its answer, when it comes, is logged with the
// visit, device and day it was asked for, and changes nothing.
class DataQueryWait
{
public:
    explicit DataQueryWait(const QString &what);

    // The page sent `query`; only its answer is taken from now on.
    void sent(const DataQuery &query) { m_awaited = query; }
    // No answer is taken any more (the page is left, or gave up).
    void giveUp() { m_awaited = DataQuery(); }
    bool waiting() const { return m_awaited.serial != 0; }
    // True when `answered` is the awaited query (which is then no longer awaited); otherwise
    // logs the dropped answer and returns false.
    bool take(const DataQuery &answered);

private:
    QString m_what;
    DataQuery m_awaited;
};

#endif // DATAQUERYWAIT_H
