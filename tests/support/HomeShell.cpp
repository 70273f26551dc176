/*
 * Starts the home interface inside a private TestRoot and gives tests ways to feed it input and
 * read what it sent. The constructor writes the settings and, with options.hardware, the GPIO
 * value files and an empty ADC event file. It then makes the facade for the profile and stops its
 * timer, loads the interface font, and builds the root widget, whose stack must hold the home page
 * first. Last it pushes the root widget and waits for the GPIO watchers and the window. A failing
 * step records its reason through fail and leaves isValid false. The static helpers wrap
 * SentFrames, ProfileRunner and the settings text.
 */
#include "support/ProfileRunner.h"
#include "support/HomeShell.h"

#include "MainForm.h"
#include "Widget.h"
#include "ctrl/AdcRead.h"
#include "ctrl/GpioInterrupt.h"
#include "support/SentFrames.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/MainStatusBar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QMetaObject>
#include <QTest>
#include <QTimer>
#include <QtEndian>

namespace {
const char kAdcDevice[] = "/dev/input/event2";

QString valuePath(int gpio)
{
    return QStringLiteral("/sys/class/gpio/gpio%1/value").arg(gpio);
}
} // namespace

HomeShell::HomeShell(const Options &options)
{
    if (!m_root.isValid() || !m_root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15})
        || !m_root.claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15})) {
        fail(QStringLiteral("no private root"));
        return;
    }
    QMap<QString, QByteArray> files = options.files;
    // Inserted after the copy of options.files, so it replaces any sysconfig.ini given there.
    files.insert(QStringLiteral("/ztdisk/sysconfig.ini"), options.settings);
    if (options.hardware) {
        files.insert(valuePath(MainForm::kPowerKeyGpio), "1\n");
        files.insert(valuePath(MainForm::kExternalPowerGpio), "1\n");
        // An empty file: the battery reader starts with no samples, and writeAdcSample appends
        // them.
        files.insert(QLatin1String(kAdcDevice), QByteArray());
    }
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!m_root.writeFile(it.key(), it.value())) {
            fail(QStringLiteral("cannot write ") + it.key());
            return;
        }
    }

    CommHander *hander = CommHander::getInstance(options.profile);
    hander->stopTimer();
    // The interface font, as on the device, so that pictures show the real text widths.
    const int fontId = QFontDatabase::addApplicationFont(
        QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/SourceHanSansCN_zt.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    // When the font fails to load, addApplicationFont returns -1 and the family list is empty, so
    // the default font stays.
    if (!families.isEmpty())
        QApplication::setFont(QFont(families.first()));

    FullScreenWidget *window = FullScreenWidget::getInstance();
    m_rootWidget = new Widget(window);
    // Null both when the stack is empty and when its first entry is not a MainForm.
    m_home = qobject_cast<MainForm *>(GlobalStackedWidget::getInstance()->navigationStack().value(0));
    if (!m_home) {
        fail(QStringLiteral("the home page is not the first entry"));
        return;
    }
    FullScreenWidget::addPageWidget(m_rootWidget);
    FullScreenWidget::pushWidget(m_rootWidget);

    // The window shows only after the controller answered: by then the watchers have read
    // their lines.
    if (options.hardware
        && !QTest::qWaitFor([this] {
               // Both value files were written as 1, so reading 1 from both shows that each
               // watcher has read its file.
               return m_home->powerKeyWatcher()->getValue() == 1
                   && m_home->externalPowerWatcher()->getValue() == 1;
           }, 5000)) {
        fail(QStringLiteral("the GPIO watchers took no first reading"));
        return;
    }
    // Emitting the facade's start-up signal here stands in for the controller's answer that shows
    // the window.
    emit hander->startupShowSignal();
    if (!QTest::qWaitForWindowExposed(window)) {
        fail(QStringLiteral("the window was not shown"));
        return;
    }
    m_valid = true;
}

bool HomeShell::fail(const QString &why)
{
    m_error = why;
    return false;
}

QTimer *HomeShell::timer(const char *name) const
{
    // Only direct children of the home page are searched; the result is null when no timer has
    // that name.
    return m_home->findChild<QTimer *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

bool HomeShell::setLine(int gpio, int level)
{
    return m_root.writeFile(valuePath(gpio), QByteArray::number(level) + '\n');
}

bool HomeShell::writeAdcSample(int raw)
{
    // Bytes that are not written stay zero. The event type goes at offset 8 as 16-bit
    // little-endian and the raw value at 12 as 32-bit.
    uchar record[AdcRead::kRecordSize] = {};
    qToLittleEndian<quint16>(AdcRead::kEvMsc, record + 8);
    qToLittleEndian<qint32>(raw, record + 12);
    QFile file(m_root.path(QLatin1String(kAdcDevice)));
    // Append, so each call adds one record after the ones written before.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // True only when the whole record was written.
    return file.write(reinterpret_cast<const char *>(record), sizeof record) == sizeof record;
}

void HomeShell::fire(QTimer *timer)
{
    // Stopping first keeps the timer from firing again by itself. Through a direct connection the
    // connected slots then run now, before this returns.
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

QList<STR_MSG_DATA> HomeShell::takeSent()
{
    return SentFrames::takeQueued();
}

int HomeShell::count(const QList<STR_MSG_DATA> &sent, quint32 cmd)
{
    return countCmd(sent, cmd);
}

QByteArray HomeShell::settings(const QByteArray &qr, int mute, int screenSaver)
{
    // For example, ("ZT-PAIR-0001", 1, 30) gives the sections Version, Screen and ToneRing, with
    // ScreenSaver=30, backlight fixed at 80 and MuteEn=1.
    return "[Version]\nqrInfo=" + qr + "\n[Screen]\nScreenSaver=" + QByteArray::number(screenSaver)
        + "\nbacklight=80\n[ToneRing]\nMuteEn=" + QByteArray::number(mute) + "\n";
}

bool HomeShell::saveScreenshot(const QImage &image, const QString &name)
{
    return ProfileRunner::saveScreenshot(image, name);
}
