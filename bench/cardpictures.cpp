// Card picture memory figures for bench/cardpictures.sh (not a test). In the normal interface as
// bench/pageswitch builds it, on the demo's SD card (the stand-in's --seed-demo: two paired
// devices, a week of events, each with its snapshot), it shows the device grid until both cards
// have drawn their pictures, then the first device's message centre until its first page of six
// tiles has, and prints the process's peak memory. With --pictures DIR every snapshot on the
// card is first replaced, in turn, by DIR's 4096 x 4096 JPEG and PNG pictures; --write-pictures
// DIR writes them, in a process of its own, so that drawing and encoding them is not counted.
//
// Usage: cardpictures --write-pictures DIR
//        cardpictures [--profile 0|1] [--pictures DIR]
#include "BenchSupport.h"
#include "MApplication.h"
#include "MainForm.h"
#include "comm/CommLoading.h"
#include "ctrl/SysRoot.h"
#include "devices/DevicesWidget.h"
#include "devices/MessageCenterFormN730.h"
#include "devices/MessageSubItemN730.h"
#include "devices/VideoDeviceWidget.h"
#include "devices/VideoPreviewItem.h"
#include "support/HomeShell.h"
#include "support/SimProcess.h"
#include "sys/CardPicture.h"
#include "sys/CommHander.h"
#include "sys/GlobalClock.h"
#include "sys/GlobalStackedWidget.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <unistd.h>

using BenchSupport::out;

namespace {
constexpr int kLargeSide = 4096;
constexpr int kWaitMs = 30000;
// Long enough for the window to paint what was set.
constexpr int kSettleMs = 300;
constexpr int kZoneHours = 8; // the demo's zone
// The demo's wall clock: a busy morning for the first device.
const QDateTime kNoon(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
const char *const kLargeNames[] = {"large.jpg", "large.png"};

QString argumentAfter(const QStringList &args, const QString &name)
{
    const int at = args.indexOf(name);
    return at >= 0 ? args.value(at + 1) : QString();
}

// A snapshot-like picture (a gradient with shapes) as a camera of 4096 x 4096 would store it,
// once as a JPEG and once as a PNG, each well within the card's size bound for pictures.
bool writeLargePictures(const QString &dir)
{
    QImage image(kLargeSide, kLargeSide, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, kLargeSide, kLargeSide);
    sky.setColorAt(0, QColor(90, 140, 210));
    sky.setColorAt(1, QColor(230, 200, 120));
    p.fillRect(image.rect(), sky);
    for (int i = 0; i < 200; ++i) {
        p.setPen(QPen(QColor::fromHsv(i * 37 % 360, 200, 200), 8));
        p.drawEllipse(i * 17 % 3800, i * 29 % 3800, 300, 200);
    }
    p.end();
    return image.save(QDir(dir).filePath(QLatin1String(kLargeNames[0])), "JPG", 85)
        && image.save(QDir(dir).filePath(QLatin1String(kLargeNames[1])), "PNG");
}

// Every snapshot of the demo's card becomes the large JPEG or the large PNG, in turn.
bool replacePictures(const QString &dir)
{
    QDir pictures(SysRoot::path(QStringLiteral("/mnt/extsd/pic")));
    const QStringList names = pictures.entryList(QDir::Files, QDir::Name);
    for (int i = 0; i < names.size(); ++i) {
        const QString large = QDir(dir).filePath(QLatin1String(kLargeNames[i % 2]));
        const QString target = pictures.filePath(names.at(i));
        if (!QFile::remove(target)
            || (::link(QFile::encodeName(large).constData(), QFile::encodeName(target).constData()) != 0
                && !QFile::copy(large, target))) {
            out() << "cannot replace " << target << "\n";
            return false;
        }
    }
    return !names.isEmpty();
}

void settle()
{
    BenchSupport::waitFor([] { return false; }, kSettleMs);
}

bool showGrid(DevicesWidget *grid)
{
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    grid->setRefreshFlag(true);
    GlobalStackedWidget::pushWidget(grid);
    if (!BenchSupport::waitFor([grid] { return grid->gridContent()->isVisible() && grid->loading()->isHidden(); },
                               kWaitMs))
        return false;
    CardPicture::waitForIdle();
    settle();
    return true;
}

bool showMessages(MessageCenterFormN730 *messages)
{
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    messages->setDevNo(0);
    messages->setKeepView(false);
    GlobalStackedWidget::pushWidget(messages);
    if (!BenchSupport::waitFor([messages] { return messages->isVisible() && messages->isLoaded(); }, kWaitMs))
        return false;
    CardPicture::waitForIdle();
    settle();
    return true;
}

// "N of M cards": the shown cards whose preview holds a picture rather than the grey placeholder.
QString cardsWithPictures(DevicesWidget *grid)
{
    int shown = 0, pictures = 0;
    for (VideoDeviceWidget *card : grid->cards()) {
        const QImage image = card->previewItem()->image();
        shown += card->isVisible();
        pictures += card->isVisible() && !image.isNull() && image.pixelColor(image.width() / 2, 5) != QColor(62, 62, 62);
    }
    return QStringLiteral("%1 of %2 cards").arg(pictures).arg(shown);
}

// "N of M tiles": the record tiles holding their picture.
QString tilesWithPictures(MessageCenterFormN730 *messages)
{
    int shown = 0, pictures = 0;
    for (MessageSubItemN730 *tile : messages->findChildren<MessageSubItemN730 *>()) {
        shown += tile->isVisible() && tile->hasData();
        pictures += tile->isVisible() && tile->hasData() && !tile->image().isNull();
    }
    return QStringLiteral("%1 of %2 tiles").arg(pictures).arg(shown);
}
} // namespace

int main(int argc, char **argv)
{
    MApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const QStringList args = app.arguments();
    const QString writeTo = argumentAfter(args, QStringLiteral("--write-pictures"));
    if (!writeTo.isEmpty())
        return writeLargePictures(writeTo) ? 0 : 1;
    const int profile = BenchSupport::parseOptions(args).profile;
    const QString large = argumentAfter(args, QStringLiteral("--pictures"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    HomeShell::Options options;
    options.profile = profile;
    options.settings = HomeShell::settings("UNKNOWN_NULL", 0, 0);
    HomeShell shell(options);
    QString error;
    if (!shell.isValid() || !SimProcess::seedDemo(&error, {QStringLiteral("--clock"), kNoon.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))})) {
        out() << "no interface: " << shell.error() << error << "\n";
        return 1;
    }
    GlobalClock *clock = GlobalClock::getInstance();
    clock->setZone(kZoneHours);
    clock->setDst(false);
    clock->setUtc(kNoon.toSecsSinceEpoch() - kZoneHours * 3600);
    if (!large.isEmpty() && !replacePictures(large))
        return 1;

    DevicesWidget *grid = shell.home()->devicesWidget();
    if (!showGrid(grid)) {
        out() << "the device grid did not load\n";
        return 1;
    }
    const QString cards = cardsWithPictures(grid);
    MessageCenterFormN730 *messages = grid->messageCenterPage();
    if (!showMessages(messages)) {
        out() << "the message centre did not load\n";
        return 1;
    }
    out() << QStringLiteral("peak memory %1 MiB  (with their picture: %2, %3)\n")
                 .arg(BenchSupport::peakMemoryMiB(), 0, 'f', 1)
                 .arg(cards, tilesWithPictures(messages));
    return 0;
}
