/*
 * The constructor creates the QThread, startWorker moves the worker in and starts it, noteQuery
 * and beginAnswer pair queries with answers first in, first out, and the destructor stops the
 * thread.
 */
#include "sys/DataThreadHandle.h"

#include "ctrl/LogTag.h"

#include <QThread>

DataThreadHandle::DataThreadHandle(const QString &threadName, const QString &description,
                                   unsigned long stopWaitMs, QObject *parent)
    : QObject(parent)
    , m_thread(new QThread)
    , m_description(description)
    , m_stopWaitMs(stopWaitMs)
{
    m_thread->setObjectName(threadName);
}

DataThreadHandle::~DataThreadHandle()
{
    m_thread->quit();
    // After a timed-out wait the thread still runs, so deleting it here would destroy a running
    // QThread; it deletes itself on finished instead.
    if (!m_thread->wait(m_stopWaitMs)) {
        UI_LOG("DataThread") << m_description << "did not end within" << m_stopWaitMs
                             << "ms, left running";
        // It goes when it ends (also when it ended just now, after the wait).
        connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
        // Covers a thread that ended between the wait and the connect, whose finished signal has
        // already gone.
        if (m_thread->isFinished())
            m_thread->deleteLater();
        return;
    }
    delete m_thread;
}

void DataThreadHandle::startWorker(QObject *worker)
{
    Q_ASSERT(worker && !worker->parent());
    m_worker = worker;
    worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
    m_thread->start(QThread::InheritPriority);
}

void DataThreadHandle::noteQuery(int devNo, const QDate &day)
{
    DataQuery q;
    // Serials start at 1, keeping 0 for no query.
    q.serial = ++m_serial;
    q.visit = m_visit;
    q.devNo = devNo;
    q.day = day;
    // A stamped visit belongs to one query only.
    m_visit = 0;
    m_queries.enqueue(q);
}

void DataThreadHandle::beginAnswer()
{
    m_answering = m_queries.isEmpty() ? DataQuery() : m_queries.dequeue();
}
