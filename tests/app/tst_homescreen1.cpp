/*
 * Runs the HomeScreenCheck slots on screen profile 1 under an MApplication with 96 DPI forced, so
 * text sizes are the same on any host screen.
 */
#include "MApplication.h"
#include "support/HomeScreenCheck.h"

#include <QtTest>

// The home screen on screen profile 1 (1024 by 600).
class TstHomeScreen1 : public HomeScreenCheck
{
    Q_OBJECT
public:
    TstHomeScreen1()
        : HomeScreenCheck(1)
    {
    }
};

int main(int argc, char **argv)
{
    MApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstHomeScreen1 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_homescreen1.moc"
