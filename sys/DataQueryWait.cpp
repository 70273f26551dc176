/*
 * Matches an answer to the query the page awaits by serial alone, and logs any other answer with
 * its visit, device and day.
 */
#include "sys/DataQueryWait.h"

#include <QDebug>

DataQueryWait::DataQueryWait(const QString &what)
    : m_what(what)
{
}

bool DataQueryWait::take(const DataQuery &answered)
{
    // Serial 0 marks an unasked answer, so it never matches, even while nothing is awaited.
    if (answered.serial != 0 && answered.serial == m_awaited.serial) {
        giveUp();
        return true;
    }
    qDebug().noquote() << QStringLiteral("%1 of visit %2 (device %3, %4) dropped: %5")
                              .arg(m_what)
                              .arg(answered.visit)
                              .arg(answered.devNo)
                              .arg(answered.day.toString(Qt::ISODate),
                                   waiting() ? QStringLiteral("a newer one is awaited")
                                             : QStringLiteral("none is awaited"));
    return false;
}
