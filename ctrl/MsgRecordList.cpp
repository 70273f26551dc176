/*
 * A FIFO of records guarded by a mutex: appends go to the back, and takeFirst copies and removes
 * the front, so records leave in arrival order.
 */
#include "ctrl/MsgRecordList.h"

#include <QMutexLocker>

void MsgRecordList::append(const STR_MSG_DATA &rec)
{
    QMutexLocker lock(&m_mutex);
    m_list.push_back(rec);
}

bool MsgRecordList::takeFirst(STR_MSG_DATA &rec)
{
    QMutexLocker lock(&m_mutex);
    if (m_list.empty())
        return false;
    // Copied out before pop_front destroys the element.
    rec = m_list.front();
    m_list.pop_front();
    return true;
}

void MsgRecordList::clear()
{
    QMutexLocker lock(&m_mutex);
    m_list.clear();
}

int MsgRecordList::size() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_list.size());
}
