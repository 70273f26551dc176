// screencompare: compares a picture of the real screen with the offscreen picture of the same
// page (see ScreenDiff).
//   screencompare SHOT REFERENCE [--raw WIDTHxHEIGHT[:STRIDE]] [--tolerance N]
//                 [--max-differing PERCENT] [--diff FILE] [--save-shot FILE]
// SHOT is any picture Qt reads (PPM from the emulator's screen dump, PNG), or with --raw a copy
// of a 32-bit framebuffer; --save-shot writes it as read (a PNG for people to look at). Prints one line with the figures. Exit code 0 when the share of
// differing pixels is at most PERCENT (default 1.0, tolerance 40), 1 when it is larger or the
// sizes differ, 2 on a usage or read error.
#include "ScreenDiff.h"

#include <QFile>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

namespace {

int usage(const QString &message)
{
    QTextStream(stderr) << "screencompare: " << message << '\n'
                        << "usage: screencompare SHOT REFERENCE [--raw WIDTHxHEIGHT[:STRIDE]] "
                           "[--tolerance N] [--max-differing PERCENT] [--diff FILE] [--save-shot FILE]\n";
    return 2;
}

// Takes "--name value" out of args; false when the option is there without a value.
bool takeOption(QStringList &args, const QString &name, QString *value)
{
    const int at = args.indexOf(name);
    if (at < 0)
        return true;
    if (at + 1 >= args.size())
        return false;
    *value = args.at(at + 1);
    args.erase(args.begin() + at, args.begin() + at + 2);
    return true;
}

QImage loadShot(const QString &path, const QString &raw, QString *error)
{
    if (raw.isEmpty()) {
        const QImage image(path);
        if (image.isNull())
            *error = QStringLiteral("cannot read the picture %1").arg(path);
        return image;
    }
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)(?::(\\d+))?$")).match(raw);
    if (!m.hasMatch()) {
        *error = QStringLiteral("--raw needs WIDTHxHEIGHT[:STRIDE], not %1").arg(raw);
        return QImage();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return QImage();
    }
    const QImage image = ScreenDiff::fromRawXrgb(file.readAll(), m.captured(1).toInt(),
                                                 m.captured(2).toInt(), m.captured(3).toInt());
    if (image.isNull())
        *error = QStringLiteral("%1 is too short for a %2 framebuffer").arg(path, raw);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString raw, tolerance = QStringLiteral("40"), maxDiffering = QStringLiteral("1.0"), diffPath, shotPath;
    if (!takeOption(args, QStringLiteral("--raw"), &raw)
        || !takeOption(args, QStringLiteral("--tolerance"), &tolerance)
        || !takeOption(args, QStringLiteral("--max-differing"), &maxDiffering)
        || !takeOption(args, QStringLiteral("--diff"), &diffPath)
        || !takeOption(args, QStringLiteral("--save-shot"), &shotPath))
        return usage(QStringLiteral("an option lacks its value"));
    if (args.size() != 2)
        return usage(QStringLiteral("two pictures are needed"));
    bool okTolerance = false, okShare = false;
    const int tol = tolerance.toInt(&okTolerance);
    const double share = maxDiffering.toDouble(&okShare);
    if (!okTolerance || tol < 0 || tol > 255 || !okShare || share < 0)
        return usage(QStringLiteral("--tolerance takes 0 to 255, --max-differing a share in percent"));

    QString error;
    const QImage shot = loadShot(args.at(0), raw, &error);
    if (shot.isNull())
        return usage(error);
    if (!shotPath.isEmpty() && !shot.save(shotPath))
        QTextStream(stderr) << "screencompare: cannot write " << shotPath << '\n';
    const QImage reference(args.at(1));
    if (reference.isNull())
        return usage(QStringLiteral("cannot read the picture %1").arg(args.at(1)));

    const ScreenDiff::Result r = ScreenDiff::compare(shot, reference, tol);
    QTextStream out(stdout);
    if (!r.comparable) {
        out << "screencompare: " << r.error << '\n';
        return 1;
    }
    const QRect &b = r.differingBounds;
    out << QStringLiteral("differing pixels %1 of %2 (%3 %, limit %4 %), mean difference %5")
               .arg(r.differing).arg(r.pixels)
               .arg(r.differingPercent(), 0, 'f', 3).arg(share, 0, 'f', 3)
               .arg(r.meanDifference, 0, 'f', 2);
    if (r.differing)
        out << QStringLiteral(", within %1,%2 %3x%4").arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height());
    out << '\n';
    if (!diffPath.isEmpty() && !r.diffImage.save(diffPath))
        out << "screencompare: cannot write " << diffPath << '\n';
    return r.differingPercent() <= share ? 0 : 1;
}
