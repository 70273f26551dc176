/*
 * Rasterises one PictureSpec into a QImage. render paints onto a transparent premultiplied image
 * in a fixed order: the backdrop for Backdrop pictures, then the background shape, then each layer
 * in list order, so later layers lie on top. JPEG pictures are finally flattened onto the matte
 * colour. All boxes in the spec are fractions, which scaledBox turns into pixels.
 */
#include "PictureRenderer.h"

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgRenderer>

#include <cmath>

namespace {

// Example: (0.1, 0.1, 0.8, 0.8) on a 200x100 picture gives (20, 10, 160, 80).
QRectF scaledBox(const QRectF &fraction, const QSize &size)
{
    return QRectF(fraction.x() * size.width(), fraction.y() * size.height(),
                  fraction.width() * size.width(), fraction.height() * size.height());
}

} // namespace

PictureRenderer::PictureRenderer(const QString &iconDir)
    : m_iconDir(iconDir)
{
}

QImage PictureRenderer::render(const PictureSpec &spec, QString *error) const
{
    QImage image(spec.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (spec.kind == PictureSpec::Backdrop)
        drawBackdrop(&image, spec);
    drawBackground(&image, spec.background);
    for (const PictureLayer &layer : spec.layers) {
        // The first failing layer aborts the whole picture, and its reason is prefixed with the
        // picture name.
        if (!drawLayer(&image, layer, error)) {
            *error = spec.name + QStringLiteral(": ") + *error;
            return QImage();
        }
    }
    if (spec.isJpeg()) {
        // JPEG has no alpha: flatten onto the matte colour.
        QImage flat(spec.size, QImage::Format_RGB32);
        flat.fill(spec.matte);
        QPainter p(&flat);
        p.drawImage(0, 0, image);
        p.end();
        return flat;
    }
    return image;
}

void PictureRenderer::drawBackground(QImage *image, const PictureBackground &bg) const
{
    if (bg.shape == PictureBackground::None)
        return;
    const QRectF box = scaledBox(bg.box, image->size());
    const double side = std::min(box.width(), box.height());
    // A border is at least one pixel wide. Example: a 100x80 box with borderWidth 0.05 gives side
    // 80 and pen 4. The shape is then inset by 2 on each side to 96x76, so the stroke, which is
    // centred on the outline, stays inside the box.
    const double pen = bg.border.isValid() ? std::max(1.0, bg.borderWidth * side) : 0.0;
    const QRectF shape = box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);

    QPainter p(image);
    p.setRenderHint(QPainter::Antialiasing);
    if (bg.border.isValid())
        p.setPen(QPen(bg.border, pen));
    else
        p.setPen(Qt::NoPen);
    if (bg.color2.isValid()) {
        QLinearGradient gradient(shape.topLeft(), shape.bottomLeft());
        gradient.setColorAt(0, bg.color);
        gradient.setColorAt(1, bg.color2);
        p.setBrush(gradient);
    } else if (bg.color.isValid()) {
        p.setBrush(bg.color);
    } else {
        p.setBrush(Qt::NoBrush);
    }
    switch (bg.shape) {
    case PictureBackground::Rect:
        p.drawRect(shape);
        break;
    case PictureBackground::Rounded: {
        const double r = bg.radius * side;
        p.drawRoundedRect(shape, r, r);
        break;
    }
    case PictureBackground::Circle: {
        // The circle uses the shorter side of the inset shape and is centred, so a wide box still
        // gives a round circle.
        const double d = std::min(shape.width(), shape.height());
        p.drawEllipse(QRectF(shape.center().x() - d / 2, shape.center().y() - d / 2, d, d));
        break;
    }
    case PictureBackground::None:
        break;
    }
}

bool PictureRenderer::drawLayer(QImage *image, const PictureLayer &layer, QString *error) const
{
    const QString path = QDir(m_iconDir).filePath(layer.icon + QStringLiteral(".svg"));
    QSvgRenderer svg(path);
    if (!svg.isValid()) {
        *error = QStringLiteral("icon \"%1\" not found or unreadable (%2)").arg(layer.icon, path);
        return false;
    }
    const QRectF box = scaledBox(layer.box, image->size());
    // Keep the icon's aspect ratio inside its box.
    QSizeF glyph = svg.viewBoxF().size();
    if (glyph.isEmpty())
        glyph = QSizeF(16, 16);
    // Only the fallback's aspect ratio matters, since the size is scaled to fit the box. Example:
    // a 24x24 viewBox in a 200x100 box becomes 100x100.
    glyph.scale(box.size(), Qt::KeepAspectRatio);

    // The icon set paints in "currentColor": draw it as a mask, then fill the mask with the colour.
    QImage mask(image->size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter m(&mask);
    m.setRenderHint(QPainter::Antialiasing);
    m.setRenderHint(QPainter::SmoothPixmapTransform);
    m.translate(box.center());
    m.rotate(layer.rotate);
    svg.render(&m, QRectF(-glyph.width() / 2, -glyph.height() / 2, glyph.width(), glyph.height()));
    // SourceIn keeps the alpha the icon painted but replaces its colour, so the glyph takes
    // layer.color. resetTransform lets the fill cover the whole unrotated mask.
    m.setCompositionMode(QPainter::CompositionMode_SourceIn);
    m.resetTransform();
    m.fillRect(mask.rect(), layer.color);
    m.end();

    QPainter p(image);
    // The mask is composited with the painter's default source-over mode, so only glyph pixels
    // change the picture.
    p.drawImage(0, 0, mask);
    return true;
}

void PictureRenderer::drawBackdrop(QImage *image, const PictureSpec &spec) const
{
    const QSize size = image->size();
    QPainter p(image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient gradient(0, 0, size.width(), size.height());
    const int stops = spec.backdropColors.size();
    for (int i = 0; i < stops; ++i)
        gradient.setColorAt(double(i) / (stops - 1), spec.backdropColors.at(i));
    p.fillRect(image->rect(), gradient);

    // A soft glow behind the clock, in the upper middle of the screen.
    QRadialGradient glow(QPointF(size.width() * 0.5, size.height() * 0.32), size.width() * 0.45);
    QColor light = spec.backdropColors.first().lighter(170);
    light.setAlpha(70);
    glow.setColorAt(0, light);
    light.setAlpha(0);
    glow.setColorAt(1, light);
    p.fillRect(image->rect(), glow);

    // A fine dot grid, barely visible, that fades out towards the bottom.
    if (spec.patternColor.isValid()) {
        // Example: a 1024-pixel-wide picture gets a 16-pixel grid, and every other row is shifted
        // by half a step. Each row's alpha is scaled by 1 - y/height, so the dots fade towards the
        // bottom.
        const int step = std::max(8, size.width() / 64);
        p.setPen(Qt::NoPen);
        for (int y = step / 2; y < size.height(); y += step) {
            QColor dot = spec.patternColor;
            dot.setAlphaF(dot.alphaF() * (1.0 - double(y) / size.height()));
            p.setBrush(dot);
            for (int x = step / 2 + ((y / step) % 2) * step / 2; x < size.width(); x += step)
                p.drawEllipse(QPointF(x, y), 1.2, 1.2);
        }
    }

    // Two wide, faint arcs that give the screen some depth.
    for (int i = 0; i < 2; ++i) {
        QColor arc = spec.backdropColors.last().lighter(200);
        arc.setAlpha(18 - i * 6);
        p.setPen(QPen(arc, size.height() * (0.10 - i * 0.04)));
        p.setBrush(Qt::NoBrush);
        // Both ellipses are centred below the bottom edge at 1.15 x height, so only their upper
        // arcs show. The second is wider, thinner and fainter, with alpha 12 instead of 18.
        const double r = size.width() * (0.75 + 0.25 * i);
        p.drawEllipse(QPointF(size.width() * (0.95 - 0.1 * i), size.height() * 1.15), r, r * 0.6);
    }
}
