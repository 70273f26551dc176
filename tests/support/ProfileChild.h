#ifndef PROFILECHILD_H
#define PROFILECHILD_H

#include <QApplication>
#include <QString>
#include <QtTest>

#include "sys/CommHander.h"

// The screen profile of the facade is chosen once per process. A test that checks both
// profiles runs a second test class of its own executable in a child process per profile:
// PROFILE_TEST_MAIN(Main, PerProfile) runs Main normally (profile 0) and PerProfile when the
// process was started by ProfileChild::run. Main creates the facade itself (profile 0), so
// that it can prepare a private root first.
class ProfileChild
{
public:
    // The profile this process was started for; -1 in an ordinary run.
    static int profile();
    // Runs this executable again for `profile` (bounded wait). True when every test of the
    // child passed; its output is put into `log`.
    static bool run(int profile, QString *log);
    // The folder for screenshots beside the build's bin folder; empty when UI_TEST_BIN_DIR is
    // not set.
    static QString screenshotDir();
};

#define PROFILE_TEST_MAIN(MainClass, ProfileClass)                                                 \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        const int profile = ProfileChild::profile();                                               \
        if (profile >= 0) {                                                                        \
            CommHander::getInstance(profile);                                                      \
            ProfileClass tc;                                                                       \
            return QTest::qExec(&tc, argc, argv);                                                  \
        }                                                                                          \
        MainClass tc;                                                                              \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

#endif // PROFILECHILD_H
