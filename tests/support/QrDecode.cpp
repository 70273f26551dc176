/*
 * Writes a picture into a temporary PNG with a white margin and runs zbarimg on it, returning the
 * decoded text or a reason for the failure.
 */
#include "support/QrDecode.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

bool QrDecode::decode(const QImage &symbol, QString *text, QString *why)
{
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty()) {
        *why = QStringLiteral("zbarimg missing");
        return false;
    }
    QTemporaryDir dir;
    // There are 40 white pixels on every side, so a 100x100 symbol becomes a 180x180 picture.
    QImage framed(symbol.width() + 80, symbol.height() + 80, QImage::Format_ARGB32);
    framed.fill(Qt::white);
    QPainter(&framed).drawImage(40, 40, symbol);
    const QString file = dir.filePath(QStringLiteral("qr.png"));
    if (!framed.save(file)) {
        *why = QStringLiteral("cannot write ") + file;
        return false;
    }
    QProcess zbar;
    zbar.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    // A process that never started also ends up here, because waitForFinished then returns false.
    if (!zbar.waitForFinished(20000)) {
        zbar.kill();
        zbar.waitForFinished(2000);
        *why = QStringLiteral("zbarimg did not finish");
        return false;
    }
    if (zbar.exitCode() != 0) {
        *why = QStringLiteral("zbarimg exit %1: %2").arg(zbar.exitCode()).arg(QString::fromUtf8(zbar.readAllStandardError()));
        return false;
    }
    *text = QString::fromUtf8(zbar.readAllStandardOutput());
    // The raw output ends with a newline that is not part of the encoded text.
    if (text->endsWith(QLatin1Char('\n')))
        text->chop(1);
    return true;
}
