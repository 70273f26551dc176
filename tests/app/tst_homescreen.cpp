#include "MApplication.h"
#include "support/HomeScreenCheck.h"

#include <QTest>

// The home screen on one screen profile: built twice (tests/CMakeLists.txt), as
// tst_homescreen0 with UI_TEST_PROFILE 0 (1280 by 800) and tst_homescreen1 with 1 (1024 by 600).
#ifndef UI_TEST_PROFILE
#error "UI_TEST_PROFILE (the screen profile, 0 or 1) must be defined"
#endif

class TstHomeScreen : public HomeScreenCheck
{
    Q_OBJECT
public:
    TstHomeScreen()
        : HomeScreenCheck(UI_TEST_PROFILE)
    {
    }
};

int main(int argc, char **argv)
{
    MApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstHomeScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_homescreen.moc"
