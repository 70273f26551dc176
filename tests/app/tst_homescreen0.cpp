/*
 * Runs the HomeScreenCheck slots on screen profile 0 under an MApplication with 96 DPI forced, so
 * text sizes are the same on any host screen.
 */
#include "MApplication.h"
#include "support/HomeScreenCheck.h"

#include <QtTest>

// The home screen on screen profile 0 (1280 by 800).
class TstHomeScreen0 : public HomeScreenCheck
{
    Q_OBJECT
public:
    TstHomeScreen0()
        : HomeScreenCheck(0)
    {
    }
};

int main(int argc, char **argv)
{
    MApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstHomeScreen0 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_homescreen0.moc"
