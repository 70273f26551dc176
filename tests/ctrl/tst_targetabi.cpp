// Facts of the device's ABI (32-bit ARM, hard-float, Linux) that the fixed byte layouts of the
// controller link and the record database rely on, plus what a cross build needs to run its
// tests under the emulator: the offscreen platform, fonts, and starting our own programs. On
// another architecture the ARM figures are printed, not checked. (The settings-file lock does
// not depend on this build's C library: tst_shmmutexmusl checks it against musl itself.)

#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

#include <ctime>
#include <linux/input.h>
#include <type_traits>

class TstTargetAbi : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void builtForDevice();
    void drawsText_data();
    void drawsText();
    void startsBuiltProgram();
    void startsHostProgram();
};

void TstTargetAbi::layout_data()
{
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("onArm");
    // Record times are eleven 32-bit words in the layout of struct tm.
    QTest::newRow("sizeof(struct tm)") << int(sizeof(struct tm)) << 44;
    QTest::newRow("sizeof(long)") << int(sizeof(long)) << 4;
    QTest::newRow("sizeof(void *)") << int(sizeof(void *)) << 4;
    QTest::newRow("sizeof(size_t)") << int(sizeof(size_t)) << 4;
    // The ARM EABI aligns 64-bit members to 8 bytes (i386 would use 4).
    QTest::newRow("alignof(long long)") << int(alignof(long long)) << 8;
    QTest::newRow("alignof(double)") << int(alignof(double)) << 8;
    // Key and power-button records read from the input device.
    QTest::newRow("sizeof(struct input_event)") << int(sizeof(struct input_event)) << 16;
}

void TstTargetAbi::layout()
{
    QFETCH(int, actual);
    QFETCH(int, onArm);
#if defined(__arm__)
    qInfo("%s: %d (device: %d)", QTest::currentDataTag(), actual, onArm);
    QCOMPARE(actual, onArm);
#else
    qInfo("%s: %d here, %d on the device (checked on ARM builds only)", QTest::currentDataTag(),
          actual, onArm);
#endif
}

void TstTargetAbi::builtForDevice()
{
    qInfo("built for %s, running on %s", qPrintable(QSysInfo::buildAbi()),
          qPrintable(QSysInfo::currentCpuArchitecture()));
    // Informational: time_t is 4 bytes with Debian's armhf C library and 8 with musl from 1.2
    // on (the device's C library), so no fixed layout may contain one.
    qInfo("sizeof(time_t): %d", int(sizeof(time_t)));
    QCOMPARE(Q_BYTE_ORDER, Q_LITTLE_ENDIAN);
#if defined(__arm__)
#if !defined(__ARM_EABI__) || !defined(__ARM_PCS_VFP)
    QFAIL("ARM build without the EABI hard-float calling convention");
#endif
    // Plain char is unsigned on ARM: a byte kept in a char never compares below zero.
    QVERIFY(!std::is_signed<char>::value);
#else
    qInfo("plain char is %s here and unsigned on the device",
          std::is_signed<char>::value ? "signed" : "unsigned");
#endif
}

void TstTargetAbi::drawsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("writingSystem");
    QTest::newRow("latin") << QStringLiteral("Door 12") << int(QFontDatabase::Latin);
    QTest::newRow("chinese") << QStringLiteral("\u95E8\u94C3") // "doorbell"
                             << int(QFontDatabase::SimplifiedChinese);
}

void TstTargetAbi::drawsText()
{
    QFETCH(QString, text);
    QFETCH(int, writingSystem);
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));

    const QStringList families =
        QFontDatabase().families(QFontDatabase::WritingSystem(writingSystem));
    QVERIFY2(!families.isEmpty(), "no font for this writing system");
    QFont font(families.first(), 24);
    const QFontMetrics metrics(font);
    for (const QChar c : text) {
        if (!c.isSpace())
            QVERIFY2(metrics.inFont(c), qPrintable(families.first()));
    }

    QImage image(240, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, text);
    }
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(line[x]) < 128 ? 1 : 0;
    }
    QVERIFY2(dark > 50, qPrintable(QStringLiteral("%1 dark pixels").arg(dark)));
}

// A test that starts one of our programs must get the emulator in front of it in a cross
// build: here the test starts itself for one function.
void TstTargetAbi::startsBuiltProgram()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    TestProgram::start(child, QCoreApplication::applicationFilePath(),
                       {QStringLiteral("builtForDevice")});
    QVERIFY2(child.waitForStarted(30000), qPrintable(child.errorString()));
    QVERIFY2(child.waitForFinished(120000), "child did not finish in time");
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
    QVERIFY2(output.contains("PASS   : TstTargetAbi::builtForDevice()"), output.constData());
    qInfo("started as: %s", qPrintable(TestProgram::commandLine(QStringLiteral("<program>"))
                                           .join(QLatin1Char(' '))));
}

// Programs of the build machine (/usr/bin/env here, zbarimg elsewhere) start as they are, and
// nothing of the emulator's set-up leaks into their environment or their error output.
void TstTargetAbi::startsHostProgram()
{
    QProcess child;
    child.start(QStringLiteral("/usr/bin/env"), QStringList());
    QVERIFY2(child.waitForFinished(30000), qPrintable(child.errorString()));
    QCOMPARE(child.exitCode(), 0);
    const QByteArray errors = child.readAllStandardError();
    QVERIFY2(errors.isEmpty(), errors.constData());
    const QByteArray output = child.readAllStandardOutput();
    const QList<QByteArray> lines = output.split('\n');
    QVERIFY(lines.contains("QT_QPA_PLATFORM=offscreen"));
    for (const QByteArray &line : lines)
        QVERIFY2(!line.startsWith("LD_PRELOAD="), line.constData());
}

QTEST_MAIN(TstTargetAbi)
#include "tst_targetabi.moc"
