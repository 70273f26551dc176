/*
 * Draws a device card's preview area and turns a release inside it into a play request or a push
 * of the sub-device page. The picture lives in m_image, sized by setPlaceholder to the widget's
 * size at the moment it is set. paintEvent draws it 1:1 while the widget keeps that size and
 * stretched otherwise, then draws the play icon centred over it and the signal icon at the top
 * right. setPicture and setCardPicture both start from the grey placeholder, and setCardPicture
 * then waits on CardPicture. setImage and each new placeholder cancel that wait. The icons come
 * from SharedPictures, already scaled to the rectangle they fill.
 */
#include "devices/VideoPreviewItem.h"

#include "comm/CommWidget.h"
#include "comm/SharedPictures.h"
#include "ctrl/LogTag.h"
#include "sys/CardPicture.h"
#include "sys/CommHander.h"
#include "sys/GlobalStackedWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {
const QColor kPlaceholder(62, 62, 62, 255);
constexpr int kAddPictureSide = 100;

// Read and scaled once for every card and paint (each card paints several times a show).
QImage picture(const QString &name, int w, int h)
{
    // A card not yet laid out has a zero size: the null image returned here is skipped by every
    // caller.
    if (w <= 0 || h <= 0)
        return QImage();
    return SharedPictures::scaledImage(QString::fromLocal8Bit(getPicPath(name)), QSize(w, h),
                                       Qt::IgnoreAspectRatio);
}
} // namespace

VideoPreviewItem::VideoPreviewItem(int, QWidget *parent)
    : QWidget(parent)
{
    // Read once; signalRect compares the card's width with half of it.
    m_screenWidth = CommHander::getInstance()->m_screenWidth;
    setAttribute(Qt::WA_StyledBackground);
}

void VideoPreviewItem::setSignal(int level)
{
    m_signal = level;
    update();
}

void VideoPreviewItem::setImage(const QImage &image)
{
    CardPicture::cancel(this);
    m_image = image;
    update();
}

void VideoPreviewItem::setPlaceholder()
{
    CardPicture::cancel(this);
    // The placeholder takes the card's size now; if the card is resized later, drawPicture
    // stretches the image instead of drawing it 1:1.
    m_imageWidth = width();
    m_imageHeight = height();
    m_image = QImage(m_imageWidth, m_imageHeight, QImage::Format_RGB888);
    m_image.fill(kPlaceholder);
}

void VideoPreviewItem::setPicture(const char *path)
{
    // The placeholder also cancels a pending card picture, so a slower decode cannot replace this
    // file's picture.
    setPlaceholder();
    if (!path)
        return;
    const QPixmap pixmap(QString::fromLocal8Bit(path));
    if (!pixmap.isNull())
        m_image = pixmap.scaled(m_imageWidth, m_imageHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
}

void VideoPreviewItem::setCardPicture(const QString &devicePath)
{
    setPlaceholder();
    const QSize size(m_imageWidth, m_imageHeight);
    // Before the first layout the size may be 0 by 0: no request is made and the empty placeholder
    // stays.
    if (size.isEmpty())
        return;
    // Dropped by CardPicture when another picture or image is set before it comes.
    CardPicture::request(this, devicePath, size, [this](const QImage &image) {
        // An undecodable or refused picture keeps the grey placeholder.
        if (image.isNull())
            return;
        m_image = image;
        update();
    });
}

QRect VideoPreviewItem::playIconRect() const
{
    // A square half the card's height, centred: a 400 x 300 card gives side 150 at (125, 75).
    const int s = height() / 2;
    return QRect((width() - s) / 2, (height() - s) / 2, s, s);
}

QRect VideoPreviewItem::signalRect() const
{
    const int w = width();
    const int h = height();
    // A card of the 2 x 2 grid is narrower than half the screen.
    const bool quarter = w - 1 < m_screenWidth / 2;
    const int a = quarter ? w / 12 : w / 16;
    const int b = quarter ? h / 8 : h / 13;
    // The icon sits 1.2 icon widths in from the right edge and 1 pixel below the top.
    return QRect(int(w - 1.2 * a), 1, a, b);
}

void VideoPreviewItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (m_devExist) {
        drawPicture(p);
        drawSignal(p);
    } else {
        drawNoDevice(p);
    }
}

void VideoPreviewItem::drawPicture(QPainter &p)
{
    p.save();
    if (!m_image.isNull()) {
        // Same size as when it was set: drawn without scaling on every paint.
        if (m_imageWidth == width() && m_imageHeight == height())
            p.drawImage(0, 0, m_image);
        else
            p.drawImage(rect(), m_image);
    }
    const QRect r = playIconRect();
    const QImage icon = picture(QStringLiteral("/device/play_icon.png"), r.width(), r.height());
    if (!icon.isNull())
        p.drawImage(r.topLeft(), icon);
    p.restore();
}

void VideoPreviewItem::drawSignal(QPainter &p)
{
    p.save();
    const QRect r = signalRect();
    // The picture name carries the level from setSignal, e.g. level 3 reads signal_3.png.
    const QImage icon = picture(QStringLiteral("/comm/signal_%1.png").arg(m_signal), r.width(), r.height());
    if (!icon.isNull())
        p.drawImage(r.topLeft(), icon);
    p.restore();
}

void VideoPreviewItem::drawNoDevice(QPainter &p)
{
    p.save();
    p.setFont(CommHander::getInstance()->m_font);
    p.setPen(QPen(Qt::white, 1));
    const QString text = tr("No device,please add device");
    // The text's height, used both as the gap under the picture and as the text box height.
    const int t = p.fontMetrics().boundingRect(rect(), Qt::AlignCenter, text).height();
    // Centres a block two pictures high: on a 300-high card the picture spans 50 to 150 and the
    // text starts at 150 + t.
    const int y = (height() - 2 * kAddPictureSide) / 2;
    const QImage add = picture(QStringLiteral("/device/emtpy.png"), kAddPictureSide, kAddPictureSide);
    if (!add.isNull())
        p.drawImage((width() - kAddPictureSide) / 2, y, add);
    p.drawText(QRect(0, y + kAddPictureSide + t, width(), t), Qt::AlignCenter, text);
    p.restore();
}

void VideoPreviewItem::mouseReleaseEvent(QMouseEvent *event)
{
    // Rounded to whole pixels before the margin test.
    const int x = int(std::lround(event->localPos().x()));
    const int y = int(std::lround(event->localPos().y()));
    // On a 400-wide card only x from 10 to 390 counts; releases nearer an edge are dropped.
    if (x < kEdgeMargin || x > width() - kEdgeMargin || y < kEdgeMargin || y > height() - kEdgeMargin)
        return;
    if (m_devExist) {
        emit sigPlayVideo();
        return;
    }
    // Emitted before the page lookup, so it goes out even when no sub-device page exists.
    emit sigChangeRefreshFlag(true);
    QWidget *admin = CommHander::getInstance()->m_devAdminPage;
    if (!admin) {
        UI_LOG("DevCard") << "no sub-device page yet: nothing opened";
        return;
    }
    GlobalStackedWidget::pushWidget(admin);
}
