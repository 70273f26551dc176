#ifndef PICTUREMANIFEST_H
#define PICTUREMANIFEST_H

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

// One icon drawn into a picture: the SVG name of the icon set, its colour, the box it fills
// (fractions of the picture size) and a rotation about the box centre in degrees.
struct PictureLayer
{
    QString icon;
    QColor color = Qt::white;
    QRectF box = QRectF(0.1, 0.1, 0.8, 0.8);
    double rotate = 0.0;
};

// Optional shape drawn below the layers.
struct PictureBackground
{
    enum Shape { None, Rect, Rounded, Circle };
    Shape shape = None;
    QColor color;
    QColor color2;          // bottom colour of a vertical gradient; invalid for a flat fill
    double radius = 0.2;    // corner radius, fraction of the shorter side (Rounded)
    QRectF box = QRectF(0, 0, 1, 1);
    QColor border;          // invalid: no outline
    double borderWidth = 0.0;  // fraction of the shorter side
};

// One picture to produce, with its name relative to the picture folder ("/comm/back.png").
struct PictureSpec
{
    enum Kind { Icon, Backdrop };
    QString name;
    QSize size;
    Kind kind = Icon;
    PictureBackground background;
    QVector<PictureLayer> layers;
    QVector<QColor> backdropColors;   // Backdrop: gradient stops, top-left to bottom-right
    QColor patternColor;              // Backdrop: colour of the fine dot pattern
    QColor matte = Qt::white;         // what lies under transparent parts of a JPEG

    bool isJpeg() const;
};

// Reads the picture manifest (JSON). A named pattern with "%1" and a "range" expands to one
// picture per number; "variants" (one object per number) override keys for that number and
// "rotateStep" turns every layer by number x step degrees.
class PictureManifest
{
public:
    bool parse(const QByteArray &json, QString *error);
    const QVector<PictureSpec> &pictures() const { return m_pictures; }

    static bool load(const QString &path, PictureManifest *manifest, QString *error);

private:
    QVector<PictureSpec> m_pictures;
};

#endif // PICTUREMANIFEST_H
