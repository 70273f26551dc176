#ifndef MSGRECORDLIST_H
#define MSGRECORDLIST_H

#include "ctrl/MsgTypes.h"

#include <QMutex>

#include <deque>

// The list of message records that a link thread shares with the GUI thread: records are
// appended at the back and taken from the front, each operation under the list's own mutex.
class MsgRecordList
{
public:
    void append(const STR_MSG_DATA &rec);
    // Takes the oldest record; false (and nothing changed) when the list is empty.
    bool takeFirst(STR_MSG_DATA &rec);
    void clear();
    int size() const;

private:
    mutable QMutex m_mutex;
    std::deque<STR_MSG_DATA> m_list;
};

#endif // MSGRECORDLIST_H
