#include "AppSetup.h"
#include "MApplication.h"
#include "SdCardChecks.h"
#include "StartupOptions.h"
#include "Widget.h"
#include "ctrl/LogTag.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/MainStatusBar.h"
#include "update/UpdateErr.h"
#include "update/UpdateForm.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include <memory>

namespace {

// Off by default. UI_SCREENSHOT=<file.png> saves a picture of the window a moment after it is
// first shown (tests and documentation: the offscreen platform has no screen to look at). A name
// holding "%1" numbers the pictures from 1 and takes one more a moment after each later switch of
// the window's page (a live view coming and going), for end-to-end runs of a sequence.
constexpr int kScreenshotDelayMs = 2000;

// Saves `window` once the delay has passed; with `modalFirst` the modal dialog on top of it,
// when there is one (the update modes' error dialog).
void saveScreenshotLater(QWidget *window, const QString &path, bool modalFirst = false)
{
    QTimer::singleShot(kScreenshotDelayMs, window, [window, path, modalFirst] {
        QWidget *shown = modalFirst ? QApplication::activeModalWidget() : nullptr;
        if (!shown)
            shown = window;
        if (shown->grab().save(path))
            UI_LOG("Main") << "screenshot saved:" << path;
        else
            UI_LOG("Main") << "screenshot not saved:" << path;
    });
}

void armScreenshot(CommHander *hander, FullScreenWidget *window)
{
    const QString path = qEnvironmentVariable("UI_SCREENSHOT");
    if (path.isEmpty())
        return;
    const bool numbered = path.contains(QLatin1String("%1"));
    auto taken = std::make_shared<int>(0);
    auto takeNext = [window, path, numbered, taken] {
        ++*taken;
        saveScreenshotLater(window, numbered ? path.arg(*taken) : path);
    };
    // Once: the controller may answer more than one start-up request.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(hander, &CommHander::startupShowSignal, window, [connection, takeNext] {
        QObject::disconnect(*connection);
        takeNext();
    });
    if (!numbered)
        return;
    QObject::connect(window, &FullScreenWidget::currentWidgetChange, window, [taken, takeNext] {
        if (*taken > 0)
            takeNext();
    });
}

int runNormal(int &argc, char **argv, int profile)
{
    MApplication app(argc, argv);
    CommHander *hander = CommHander::getInstance(profile);
    hander->setUiState(0);
    AppSetup::setupApplication(&app, hander);
    CommMsgHander::getInstance()->startThreads();

    FullScreenWidget *window = FullScreenWidget::getInstance();
    auto *root = new Widget(window);
    FullScreenWidget::addPageWidget(root);
    FullScreenWidget::pushWidget(root);
    SdCardChecks::install(MainStatusBar::getInstance());
    armScreenshot(hander, window);

    UI_LOG("Main") << "----------- all init ------------";
    hander->setUiState(1);
    UI_LOG("Main") << "----------- waitStartupResp ------------";
    // Nothing is visible until the controller answers SET_UI_STATE_REQ: its reply makes the
    // window show itself.
    return app.exec();
}

// The update modes: the facade and the set-up, never the link threads, so nothing is
// exchanged with the controller.
int runUpdateMode(StartupOptions::Mode mode, const char *option, int &argc, char **argv, int profile)
{
    std::unique_ptr<QApplication> app;
    if (mode == StartupOptions::UpdateError) {
        UI_LOG("Main") << option;
        app = std::make_unique<MApplication>(argc, argv);
    } else {
        UI_LOG("Main") << (mode == StartupOptions::AppUpdate ? "app update!!!!" : "ui update!!!!");
        app = std::make_unique<QApplication>(argc, argv);
    }
    CommHander *hander = CommHander::getInstance(profile);
    AppSetup::setupApplication(app.get(), hander);
    hander->stopTimer();
    const QString screenshot = qEnvironmentVariable("UI_SCREENSHOT");

    if (mode == StartupOptions::UpdateError) {
        auto *dialog = new UpdateErr; // deletes itself when its modal run ends
        if (!screenshot.isEmpty())
            saveScreenshotLater(dialog, screenshot, true);
        dialog->exec();
        return app->exec();
    }
    // Lives until the process ends, like every page.
    auto *page = new UpdateForm;
    if (!screenshot.isEmpty())
        saveScreenshotLater(page, screenshot, true);
    if (mode == StartupOptions::AppUpdate)
        page->updateAppImage();
    else
        page->updateUiImage();
    page->show();
    return app->exec();
}

} // namespace

int main(int argc, char *argv[])
{
    UI_LOG("Main") << "******************** main ********************";
    const int profile = StartupOptions::readScreenProfile();
    const char *option = nullptr;
    const StartupOptions::Mode mode = StartupOptions::scanOptions(argc, argv, &option);
    if (mode == StartupOptions::Normal)
        return runNormal(argc, argv, profile);
    return runUpdateMode(mode, option, argc, argv, profile);
}
