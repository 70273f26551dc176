#ifndef PICTURERENDERER_H
#define PICTURERENDERER_H

#include "PictureManifest.h"

#include <QImage>
#include <QString>

// Draws one picture of the manifest: background shape, then each icon layer recoloured.
class PictureRenderer
{
public:
    explicit PictureRenderer(const QString &iconDir);

    // A null image on failure, with the reason in *error.
    QImage render(const PictureSpec &spec, QString *error) const;

private:
    void drawBackground(QImage *image, const PictureBackground &bg) const;
    bool drawLayer(QImage *image, const PictureLayer &layer, QString *error) const;
    void drawBackdrop(QImage *image, const PictureSpec &spec) const;

    QString m_iconDir;
};

#endif // PICTURERENDERER_H
