// picgen: renders the pictures listed in a manifest into a picture folder.
//   picgen MANIFEST ICON_DIR OUT_DIR [--stamp FILE]
// Each picture goes to OUT_DIR followed by its name ("/comm/back.png"). A file whose bytes are
// unchanged is not rewritten, so its time stamp stays. Exit code 1 on any error.
#include "PictureManifest.h"
#include "PictureRenderer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QTextStream>

namespace {

QByteArray encode(const QImage &image, bool jpeg)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, jpeg ? "jpg" : "png");
    if (jpeg)
        writer.setQuality(90);
    if (!writer.write(image))
        return QByteArray();
    return bytes;
}

bool writeIfChanged(const QString &path, const QByteArray &bytes, QString *error)
{
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes)
        return true;
    old.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("cannot create the folder of %1").arg(path);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

int fail(const QString &message)
{
    QTextStream(stderr) << "picgen: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString stamp;
    const int stampAt = args.indexOf(QStringLiteral("--stamp"));
    if (stampAt >= 0 && stampAt + 1 < args.size()) {
        stamp = args.at(stampAt + 1);
        args.erase(args.begin() + stampAt, args.begin() + stampAt + 2);
    }
    if (args.size() != 3)
        return fail(QStringLiteral("usage: picgen MANIFEST ICON_DIR OUT_DIR [--stamp FILE]"));

    PictureManifest manifest;
    QString error;
    if (!PictureManifest::load(args.at(0), &manifest, &error))
        return fail(error);

    const PictureRenderer renderer(args.at(1));
    const QString outDir = args.at(2);
    for (const PictureSpec &spec : manifest.pictures()) {
        const QImage image = renderer.render(spec, &error);
        if (image.isNull())
            return fail(error);
        const QByteArray bytes = encode(image, spec.isJpeg());
        if (bytes.isEmpty())
            return fail(spec.name + QStringLiteral(": cannot encode (image format plugin missing?)"));
        if (!writeIfChanged(outDir + spec.name, bytes, &error))
            return fail(error);
    }
    if (!stamp.isEmpty()) {
        // Rewritten on every run so that it is newer than the inputs that triggered the run.
        QSaveFile file(stamp);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(manifest.pictures().size()) + '\n') < 0
            || !file.commit())
            return fail(QStringLiteral("cannot write %1").arg(stamp));
    }
    QTextStream(stdout) << "picgen: " << manifest.pictures().size() << " pictures in " << outDir << '\n';
    return 0;
}
