/*
 * Turns a JSON manifest into a list of PictureSpec values for the renderer. parse walks the
 * top-level "pictures" array and expands each numbered entry into one object per number, with that
 * number's variant keys merged in. It hands each object to readSpec, which fills the spec through
 * readBackground, readLayer, readColor and readBox. Every reader writes the first problem into
 * *error and returns false, and each caller stops at that first false.
 */
#include "PictureManifest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

// A missing key returns true and leaves *color untouched, so the caller's default stays. That
// default is white for a layer and invalid for an optional colour. Any value that QColor cannot
// parse from its string form is an error.
bool readColor(const QJsonValue &value, QColor *color, QString *error, const QString &where)
{
    if (value.isUndefined())
        return true;
    const QColor parsed(value.toString());
    if (!parsed.isValid()) {
        *error = QStringLiteral("%1: bad colour \"%2\"").arg(where, value.toString());
        return false;
    }
    *color = parsed;
    return true;
}

// A missing key also keeps the default box. The numbers are fractions of the picture size, so
// [0.1, 0.2, 0.5, 0.5] on a 200x100 picture becomes a 100x50 rect at (20, 20). A value that is not
// a four-element array fails, and so does a zero or negative width or height.
bool readBox(const QJsonValue &value, QRectF *box, QString *error, const QString &where)
{
    if (value.isUndefined())
        return true;
    const QJsonArray a = value.toArray();
    if (a.size() != 4) {
        *error = QStringLiteral("%1: a box needs four fractions [x, y, w, h]").arg(where);
        return false;
    }
    *box = QRectF(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble(), a.at(3).toDouble());
    if (box->width() <= 0 || box->height() <= 0) {
        *error = QStringLiteral("%1: empty box").arg(where);
        return false;
    }
    return true;
}

// A centred square box of the given side (fraction), moved by an offset.
QRectF centredBox(double scale, const QJsonArray &offset)
{
    // An offset that is not a two-element array is ignored. Example: scale 0.5 with offset [0.1,
    // 0] gives (0.35, 0.25, 0.5, 0.5), a half-size square centred and then shifted right by a
    // tenth of the width.
    const double dx = offset.size() == 2 ? offset.at(0).toDouble() : 0.0;
    const double dy = offset.size() == 2 ? offset.at(1).toDouble() : 0.0;
    return QRectF((1.0 - scale) / 2 + dx, (1.0 - scale) / 2 + dy, scale, scale);
}

bool readLayer(const QJsonObject &o, PictureLayer *layer, QString *error, const QString &where)
{
    layer->icon = o.value(QLatin1String("icon")).toString();
    if (layer->icon.isEmpty()) {
        *error = QStringLiteral("%1: layer without icon").arg(where);
        return false;
    }
    // Either key alone switches to a centred box, with scale defaulting to 0.8; an explicit "box",
    // read afterwards by readBox, still overrides it.
    if (o.contains(QLatin1String("scale")) || o.contains(QLatin1String("offset")))
        layer->box = centredBox(o.value(QLatin1String("scale")).toDouble(0.8),
                                o.value(QLatin1String("offset")).toArray());
    layer->rotate = o.value(QLatin1String("rotate")).toDouble(0.0);
    return readColor(o.value(QLatin1String("color")), &layer->color, error, where)
        && readBox(o.value(QLatin1String("box")), &layer->box, error, where);
}

bool readBackground(const QJsonObject &o, PictureBackground *bg, QString *error,
                    const QString &where)
{
    // A missing or unknown shape is an error, so a "background" object always ends with a shape
    // other than None.
    const QString shape = o.value(QLatin1String("shape")).toString();
    if (shape == QLatin1String("rect"))
        bg->shape = PictureBackground::Rect;
    else if (shape == QLatin1String("rounded"))
        bg->shape = PictureBackground::Rounded;
    else if (shape == QLatin1String("circle"))
        bg->shape = PictureBackground::Circle;
    else {
        *error = QStringLiteral("%1: unknown background shape \"%2\"").arg(where, shape);
        return false;
    }
    bg->radius = o.value(QLatin1String("radius")).toDouble(0.2);
    bg->borderWidth = o.value(QLatin1String("borderWidth")).toDouble(0.0);
    if (!readColor(o.value(QLatin1String("color")), &bg->color, error, where)
        || !readColor(o.value(QLatin1String("color2")), &bg->color2, error, where)
        || !readColor(o.value(QLatin1String("border")), &bg->border, error, where)
        || !readBox(o.value(QLatin1String("box")), &bg->box, error, where))
        return false;
    // A shape with neither fill nor outline would draw nothing; color2 alone does not count as a
    // fill.
    if (!bg->color.isValid() && !bg->border.isValid()) {
        *error = QStringLiteral("%1: background needs a colour or a border").arg(where);
        return false;
    }
    return true;
}

bool readSpec(const QJsonObject &o, const QString &name, double extraRotation, PictureSpec *spec,
              QString *error)
{
    spec->name = name;
    const QJsonArray size = o.value(QLatin1String("size")).toArray();
    spec->size = QSize(size.at(0).toInt(), size.at(1).toInt());
    if (size.size() != 2 || spec->size.width() < 1 || spec->size.height() < 1
        || spec->size.width() > 4096 || spec->size.height() > 4096) {
        *error = QStringLiteral("%1: size must be [width, height] within 1..4096").arg(name);
        return false;
    }
    if (!readColor(o.value(QLatin1String("matte")), &spec->matte, error, name))
        return false;

    // A missing kind means "icon"; only "backdrop" reads the gradient colours and the optional
    // dot-pattern colour.
    const QString kind = o.value(QLatin1String("kind")).toString(QStringLiteral("icon"));
    if (kind == QLatin1String("backdrop")) {
        spec->kind = PictureSpec::Backdrop;
        for (const QJsonValue &c : o.value(QLatin1String("colors")).toArray()) {
            QColor color;
            if (!readColor(c, &color, error, name))
                return false;
            spec->backdropColors.append(color);
        }
        // The renderer places stops at i / (count - 1), so two colours is the minimum that gives a
        // non-zero divisor.
        if (spec->backdropColors.size() < 2) {
            *error = QStringLiteral("%1: a backdrop needs at least two colours").arg(name);
            return false;
        }
        if (!readColor(o.value(QLatin1String("pattern")), &spec->patternColor, error, name))
            return false;
    } else if (kind != QLatin1String("icon")) {
        *error = QStringLiteral("%1: unknown kind \"%2\"").arg(name, kind);
        return false;
    }

    if (o.contains(QLatin1String("background"))
        && !readBackground(o.value(QLatin1String("background")).toObject(), &spec->background,
                           error, name))
        return false;

    // "icon" with "color"/"scale"/"offset"/"rotate" is a single centred layer; "layers" is a list.
    QJsonArray layers = o.value(QLatin1String("layers")).toArray();
    // The spec object itself becomes the first layer, so its "color", "scale", "offset", "rotate"
    // and "box" keys describe that icon, and any "layers" entries draw above it.
    if (o.contains(QLatin1String("icon")))
        layers.prepend(o);
    for (const QJsonValue &l : layers) {
        PictureLayer layer;
        if (!readLayer(l.toObject(), &layer, error, name))
            return false;
        // Example: rotateStep 30 with range [1, 4] adds 60 degrees to every layer of picture 3.
        layer.rotate += extraRotation;
        spec->layers.append(layer);
    }
    if (spec->kind == PictureSpec::Icon && spec->layers.isEmpty()
        && spec->background.shape == PictureBackground::None) {
        *error = QStringLiteral("%1: nothing to draw").arg(name);
        return false;
    }
    return true;
}

} // namespace

bool PictureSpec::isJpeg() const
{
    // The check ignores case, so "/a/B.JPG" counts too. Such pictures are flattened onto the matte
    // by render and encoded as JPEG by main.
    return name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive);
}

bool PictureManifest::parse(const QByteArray &json, QString *error)
{
    m_pictures.clear();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (doc.isNull()) {
        *error = QStringLiteral("manifest: %1 at offset %2")
                     .arg(parseError.errorString()).arg(parseError.offset);
        return false;
    }
    QSet<QString> seen;
    const QJsonArray entries = doc.object().value(QLatin1String("pictures")).toArray();
    for (const QJsonValue &entryValue : entries) {
        const QJsonObject entry = entryValue.toObject();
        const QString pattern = entry.value(QLatin1String("name")).toString();
        // Names are appended to the output folder, so each must begin with a slash and may not
        // contain "..".
        if (!pattern.startsWith(QLatin1Char('/')) || pattern.contains(QLatin1String(".."))) {
            *error = QStringLiteral("manifest: bad picture name \"%1\"").arg(pattern);
            return false;
        }
        const QJsonArray range = entry.value(QLatin1String("range")).toArray();
        const bool expands = range.size() == 2;
        // Example: "/clock/d%1.png" with range [0, 9] expands to "/clock/d0.png" through
        // "/clock/d9.png". A "%1" without a two-element range, or a range without "%1", is
        // rejected.
        if (expands != pattern.contains(QLatin1String("%1"))) {
            *error = pattern
                + QStringLiteral(": a numbered name (with %1) needs a \"range\", and a range a numbered name");
            return false;
        }
        // An unnumbered entry runs the loop once, with n = 0. A range whose first number exceeds
        // the last yields no pictures for that entry.
        const int first = expands ? range.at(0).toInt() : 0;
        const int last = expands ? range.at(1).toInt() : 0;
        const QJsonArray variants = entry.value(QLatin1String("variants")).toArray();
        const double step = entry.value(QLatin1String("rotateStep")).toDouble(0.0);
        for (int n = first; n <= last; ++n) {
            QJsonObject merged = entry;
            // The k-th number of the range takes variants[k]; a missing or non-object variant
            // merges nothing. Merging replaces whole top-level keys, so a variant "background"
            // replaces the entire background object.
            const QJsonObject variant = variants.at(n - first).toObject();
            for (auto it = variant.begin(); it != variant.end(); ++it)
                merged.insert(it.key(), it.value());
            const QString name = expands ? pattern.arg(n) : pattern;
            // Names are checked after expansion and across all entries, so overlapping ranges are
            // caught as well.
            if (seen.contains(name)) {
                *error = QStringLiteral("manifest: %1 is listed twice").arg(name);
                return false;
            }
            seen.insert(name);
            PictureSpec spec;
            if (!readSpec(merged, name, step * (n - first), &spec, error))
                return false;
            m_pictures.append(spec);
        }
    }
    if (m_pictures.isEmpty()) {
        *error = QStringLiteral("manifest: no pictures");
        return false;
    }
    return true;
}

bool PictureManifest::load(const QString &path, PictureManifest *manifest, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    return manifest->parse(file.readAll(), error);
}
