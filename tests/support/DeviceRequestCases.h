#ifndef DEVICEREQUESTCASES_H
#define DEVICEREQUESTCASES_H

#include "support/RequestPageHarness.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Every request the device pages (and the sub-device page) send while they are open, each a
// row of the request-page harness's table: tst_devicerequestpages answers every row in every
// way; a page's own test takes its row by name for what only that page does after an answer.
class DeviceRequestCases
{
public:
    // Device n's head: its number and "48:3F:DA:10:00:0<n+1>" with a terminating zero.
    static QByteArray head(int dev);
    // Every row. `harness` is the one the rows are checked with (the pairing row rewrites its
    // settings file).
    static QList<RequestPageHarness::Case> all(RequestPageHarness *harness);
    // The row named `name` (for example "MotionSetForm: high"); an empty row when none is.
    static RequestPageHarness::Case byName(const QString &name, RequestPageHarness *harness = nullptr);
};

#endif // DEVICEREQUESTCASES_H
