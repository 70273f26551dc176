/*
 * Paints a set of status pictures into a temporary directory and points PicIcon at it: the
 * constructor makes pic/comm under that directory, draws each picture on a transparent ARGB image
 * through drawPicture, and sets the picture root only when every save succeeded; the destructor
 * resets the root to an empty path. When the directory cannot be made or a save fails, m_valid
 * stays false and the root is not set by this object.
 */
#include "support/StatusPictures.h"

#include "comm/PicIcon.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {
bool drawPicture(const QString &file, QSize size, const std::function<void(QPainter &)> &draw)
{
    // The transparent fill makes every pixel outside the drawn shapes fully transparent in the
    // saved PNG.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    return image.save(file);
}

// Draws on a 40 by 52 canvas: the outline has its top-left corner cut off, and the loop fills bars
// at x = 16, 23 and 30, stopping at 37.
void drawCard(QPainter &p, const QColor &colour)
{
    QPainterPath card;
    card.moveTo(4, 14);
    card.lineTo(16, 2);
    card.lineTo(36, 2);
    card.lineTo(36, 50);
    card.lineTo(4, 50);
    card.closeSubpath();
    p.setPen(QPen(colour, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(card);
    for (int x = 16; x <= 30; x += 7)
        p.fillRect(x, 8, 3, 9, colour);
}
} // namespace

StatusPictures::StatusPictures()
{
    // Returning here leaves m_valid false and the picture root untouched.
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath(QStringLiteral("pic/comm")))
        return;
    const QString folder = m_dir.path() + QStringLiteral("/pic/comm/");
    const QColor white(Qt::white);
    const QColor red(0xff, 0x40, 0x40);
    // With &= every picture is still drawn after a failure, but one failed save is enough to leave
    // ok false.
    bool ok = true;
    ok &= drawPicture(folder + QStringLiteral("TF.png"), QSize(40, 52),
                      [&](QPainter &p) { drawCard(p, white); });
    ok &= drawPicture(folder + QStringLiteral("TF_ERR.png"), QSize(40, 52),
                      [&](QPainter &p) { drawCard(p, red); });
    ok &= drawPicture(folder + QStringLiteral("mute.png"), QSize(48, 48), [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawPolygon(QPolygonF({QPointF(4, 17), QPointF(13, 17), QPointF(25, 6), QPointF(25, 42),
                                 QPointF(13, 31), QPointF(4, 31)}));
        p.setPen(QPen(white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(31, 17, 44, 31);
        p.drawLine(31, 31, 44, 17);
    });
    ok &= drawPicture(folder + QStringLiteral("MissPir.png"), QSize(48, 48), [&](QPainter &p) {
        p.setPen(QPen(red, 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(6, 6, 36, 36));
        p.setBrush(red);
        p.drawEllipse(QRectF(18, 18, 12, 12));
    });
    ok &= drawPicture(folder + QStringLiteral("MissCall.png"), QSize(48, 48), [&](QPainter &p) {
        p.setPen(QPen(red, 7, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt gives arc angles in sixteenths of a degree: the arc starts at 200 degrees and spans
        // 140.
        p.drawArc(QRectF(8, 8, 32, 32), 200 * 16, 140 * 16);
        p.drawLine(12, 14, 22, 24);
        p.drawLine(22, 24, 22, 16);
    });
    ok &= drawPicture(folder + QStringLiteral("MissMessage.png"), QSize(48, 48), [&](QPainter &p) {
        p.setPen(QPen(red, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(5, 11, 38, 26));
        p.drawPolyline(QPolygonF({QPointF(5, 11), QPointF(24, 27), QPointF(43, 11)}));
    });
    m_valid = ok;
    if (m_valid)
        PicIcon::setPictureRoot(m_dir.path());
}

StatusPictures::~StatusPictures()
{
    // The root is cleared even when the constructor never set it.
    PicIcon::setPictureRoot(QString());
}
