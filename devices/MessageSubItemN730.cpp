/*
 * Draws one record tile and loads its picture. setRecord stores the record, setShowData sizes the
 * picture from the tile's current size and runs loadPicture, and setEmpty switches to the
 * quiet-day view; setRecord, setShowData and setEmpty(true) all cancel a CardPicture request still
 * owed to this tile. paintEvent draws the texts and then the picture, and only paintTexts sets
 * m_painted, which a release needs before it emits sigActionGoPlayback. Lines too long for the
 * tile go through paintWrapped, fitText and wrapText, which shrink and wrap them.
 */
#include "devices/MessageSubItemN730.h"

#include "comm/SharedPictures.h"
#include "sys/CardFile.h"
#include "sys/CardPicture.h"
#include "sys/CommHander.h"
#include "sys/FieldText.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>
#include <cstring>

namespace {
constexpr int kLowBattery = 5;
constexpr int kEmptyPicture = 100;
const QColor kItemMarkColour(255, 255, 255, 200);

QString itemTwoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// One of the application's pictures at the size it is drawn (read and scaled once per process).
QImage itemPicture(const QString &name, const QSize &size)
{
    return SharedPictures::scaledImage(QString::fromLocal8Bit(getPicPath(name)), size, Qt::IgnoreAspectRatio);
}
} // namespace

MessageSubItemN730::MessageSubItemN730(CommWidget *parent)
    : CommWidget(parent)
{
    // Zeroed so that lines(), the event type and the picture path read zeros until setRecord runs.
    std::memset(&m_info, 0, sizeof(m_info));
    setObjectName(QStringLiteral("MessageSubItemN730"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#MessageSubItemN730{background-color:#F5F5F5;}"));
}

void MessageSubItemN730::setRecord(const RECORD_EVENT &info)
{
    m_info = info;
    CardPicture::cancel(this); // a picture still to come was another record's
}

void MessageSubItemN730::setShowData(bool show)
{
    if (!show) {
        // The image is dropped only when the tile had data; hiding an already hidden tile still
        // cancels a pending picture.
        if (m_hasData)
            m_image = QImage();
        m_hasData = false;
        CardPicture::cancel(this);
        return;
    }
    m_hasData = true;
    // The picture size is fixed here from the current tile size; paintPicture scales the image
    // instead if the tile has since been resized.
    m_picWidth = int(width() * 0.45);
    m_picHeight = int(height() * 0.8);
    loadPicture();
}

void MessageSubItemN730::loadPicture()
{
    const QSize size(m_picWidth, m_picHeight);
    CardPicture::cancel(this);
    if (m_info.eventType == kLowBattery) {
        m_image = itemPicture(QStringLiteral("/device/low_power.png"), size);
        return;
    }
    // The database names the file: only a regular file on the card is opened.
    const QString devicePath = fieldText(m_info.picPath, int(sizeof(m_info.picPath)));
    if (!CardFile::pictureFile(devicePath).isEmpty() && !size.isEmpty()) {
        // Decoded off the GUI thread (a page shows six). Until then, and for a file that is
        // refused or does not decode, no picture: the grey background shows.
        // A tile shown again, emptied or given another record before it comes drops it.
        m_image = QImage();
        CardPicture::request(this, devicePath, size, [this](const QImage &image) {
            m_image = image;
            update();
        });
        return;
    }
    // With no usable card file, or a zero-sized tile, the picture is a black image of the drawn
    // size; with an empty size the image is null and nothing is drawn.
    m_image = QImage(size, QImage::Format_RGB888);
    m_image.fill(Qt::black);
}

void MessageSubItemN730::setEmpty(bool empty)
{
    // Repeating the current state does nothing, and leaving the empty state clears nothing either,
    // so data shows again only after setShowData(true).
    if (m_empty == empty)
        return;
    m_empty = empty;
    if (!empty)
        return;
    m_hasData = false;
    m_image = QImage();
    CardPicture::cancel(this);
    update();
}

void MessageSubItemN730::retranslateUi()
{
    update();
}

QString MessageSubItemN730::eventText(int eventType)
{
    switch (eventType) {
    case 0:
        return tr("Someone rings the doorbell");
    case 1:
        return tr("Movement detected");
    case 2:
        return tr("Someone left a message");
    case 5:
        return tr("Low battery warning");
    case 6:
        return tr("Someone monitor");
    default:
        return QString();
    }
}

QStringList MessageSubItemN730::lines() const
{
    const STR_REC_TM &t = m_info.recTime;
    // Each field is zero-padded, e.g. an hour of 9 gives 09. The first line joins the fields
    // without separators and ends in .mp4, and the second formats them as a date and time.
    const QString year = QStringLiteral("%1").arg(t.tm_year, 4, 10, QLatin1Char('0'));
    return {QStringLiteral("%1%2%3%4%5%6.mp4")
                .arg(year, itemTwoDigits(t.tm_mon), itemTwoDigits(t.tm_mday),
                     itemTwoDigits(t.tm_hour), itemTwoDigits(t.tm_min), itemTwoDigits(t.tm_sec)),
            QStringLiteral("%1-%2-%3 %4:%5:%6")
                .arg(year, itemTwoDigits(t.tm_mon), itemTwoDigits(t.tm_mday),
                     itemTwoDigits(t.tm_hour), itemTwoDigits(t.tm_min), itemTwoDigits(t.tm_sec)),
            eventText(m_info.eventType)};
}

QRect MessageSubItemN730::pictureRect() const
{
    const int w = width();
    const int h = height();
    // The left edge sits at 5% of the width, the picture is 45% wide, and 80% of the height is
    // centred vertically: a 200 by 100 tile gives QRect(10, 10, 90, 80).
    return QRect(int(w * 0.05), (h - int(h * 0.8)) / 2, int(w * 0.45), int(h * 0.8));
}

void MessageSubItemN730::paintEvent(QPaintEvent *event)
{
    CommWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Cleared on every paint and set only at the end of paintTexts, so an empty or dataless tile
    // never accepts a tap.
    m_painted = false;
    if (m_empty) {
        paintEmpty(painter);
        return;
    }
    if (!m_hasData)
        return;
    paintTexts(painter);
    paintPicture(painter);
}

void MessageSubItemN730::paintTexts(QPainter &painter)
{
    const CommHander *hander = CommHander::getInstance();
    const QFont base = hander->m_font;
    QFont drawn = base;
    // The drawn font is one point smaller on screen type 1 and two smaller otherwise, unless that
    // would reach zero or below. Measurements use the larger base font, so the widths come out
    // generous.
    const int reduce = hander->m_screenType == 1 ? 1 : 2;
    if (drawn.pointSize() > reduce)
        drawn.setPointSize(drawn.pointSize() - reduce);
    const QFontMetrics metrics(base);
    painter.setFont(drawn);
    painter.setPen(QPen(Qt::black, 1));

    const int w = width();
    const int h = height();
    const int x = int(w * 0.54);
    const QStringList texts = lines();
    // Lines start at 12% of the height and advance 1.8 line heights: with h 100 and th 20 they sit
    // at 12, 48 and 84.
    int y = int(h * 0.2 * 0.6);
    m_eventLines.clear();
    for (int i = 0; i < texts.size(); ++i) {
        const QRect measured = metrics.boundingRect(QRect(0, 0, w, h), Qt::AlignCenter, texts.at(i));
        const int tw = measured.width();
        const int th = measured.height();
        // Boxes are two measured lines high, or three for the event text, which is the only line
        // kept in m_eventLines.
        const int boxHeight = th * (i == 2 ? 3 : 2);
        QStringList shown(texts.at(i));
        if (x + tw <= w)
            painter.drawText(QRect(x, y, tw, boxHeight), Qt::AlignLeft, texts.at(i));
        else
            shown = paintWrapped(painter, QRect(x, y, w - x, boxHeight), texts.at(i));
        if (i == 2)
            m_eventLines = shown;
        y = int(y + 1.8 * th);
    }
    m_painted = true;
}

QStringList MessageSubItemN730::paintWrapped(QPainter &painter, const QRect &box, const QString &text)
{
    // The tile's bottom edge may cut the box short (long translations, the small screen): the
    // text is fitted to what is seen rather than cut mid-line.
    const QRect seen = box.intersected(rect());
    const QFont font = painter.font();
    const FittedText fitted = fitText(text, font, seen.size(), this);
    const QFontMetrics metrics(fitted.font, this);
    painter.setFont(fitted.font);
    for (int l = 0; l < fitted.lines.size(); ++l)
        painter.drawText(QRect(seen.left(), seen.top() + l * metrics.lineSpacing(), seen.width(), metrics.height()),
                         Qt::AlignLeft, fitted.lines.at(l));
    // The painter's font is restored so that the following lines keep the reduced size.
    painter.setFont(font);
    return fitted.lines;
}

MessageSubItemN730::FittedText MessageSubItemN730::fitText(const QString &text, const QFont &font,
                                                          const QSize &box, QPaintDevice *device)
{
    FittedText fitted{font, {}};
    const int size = font.pointSize();
    // Shrinking stops at three quarters of the size and never goes below 1: 12 points tries 12,
    // 11, 10 and 9. A font whose pointSize is not above 0 is tried once, unchanged.
    const int smallest = size > 0 ? qMax(1, size * 3 / 4) : size;
    for (int s = size;; --s) {
        if (s > 0)
            fitted.font.setPointSize(s);
        bool whole = false;
        fitted.lines = wrapText(text, fitted.font, box, device, &whole);
        if (whole || s <= smallest)
            return fitted;
    }
}

QStringList MessageSubItemN730::wrapText(const QString &text, const QFont &font, const QSize &box,
                                         QPaintDevice *device, bool *whole)
{
    const QFontMetrics metrics(font, device);
    const int room = qMax(1, 1 + (box.height() - metrics.height()) / qMax(1, metrics.lineSpacing()));
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        starts << line.textStart();
    }
    layout.endLayout();
    QStringList lines;
    for (int i = 0; i < starts.size() && i < room; ++i) {
        const int end = i + 1 < starts.size() ? starts.at(i + 1) : text.size();
        lines << text.mid(starts.at(i), end - starts.at(i)).trimmed();
    }
    *whole = starts.size() <= room;
    // When lines are cut, the last kept line is replaced by all the remaining text from its start,
    // collapsed to single spaces and elided to the box width.
    if (!*whole)
        lines.last() = metrics.elidedText(text.mid(starts.at(room - 1)).simplified(), Qt::ElideRight, box.width());
    return lines;
}

void MessageSubItemN730::paintPicture(QPainter &painter)
{
    const QRect box = pictureRect();
    if (!m_image.isNull()) {
        // Drawn unscaled when the box still has the size the image was made for, and scaled into
        // the box otherwise.
        if (box.size() == QSize(m_picWidth, m_picHeight))
            painter.drawImage(box.topLeft(), m_image);
        else
            painter.drawImage(box, m_image);
    }
    if (m_info.eventType == kLowBattery)
        return;
    // The play mark is a ring a third of the picture height across, centred horizontally on the
    // picture and vertically on the tile, with a triangle inside pointing right.
    const int d = int(height() * 0.8) / 3;
    const int cx = box.left() + (box.width() - d) / 2;
    const int cy = (height() - d) / 2;
    painter.setPen(QPen(kItemMarkColour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(cx, cy, d, d));
    QPainterPath triangle;
    triangle.moveTo(cx + int(0.3 * d), cy + int(0.25 * d));
    triangle.lineTo(cx + int(0.3 * d), cy + int(0.25 * d) + 0.5 * d);
    triangle.lineTo(cx + 0.8 * d, cy + 0.5 * d);
    triangle.closeSubpath();
    painter.fillPath(triangle, kItemMarkColour);
}

void MessageSubItemN730::paintEmpty(QPainter &painter)
{
    const int w = width();
    const int h = height();
    const QImage picture = itemPicture(QStringLiteral("/device/emtpy_black.png"), QSize(kEmptyPicture, kEmptyPicture));
    // The picture and text are centred as a 120 px block; e.g. a 400 px tile puts the picture at
    // 140 and the text one line height below the picture's bottom, at 240 + th.
    const int top = (h - 120) / 2;
    if (!picture.isNull())
        painter.drawImage(QPoint((w - kEmptyPicture) / 2, top), picture);
    painter.setFont(CommHander::getInstance()->m_font);
    painter.setPen(Qt::black);
    const int th = QFontMetrics(CommHander::getInstance()->m_font).height();
    painter.drawText(QRect(0, top + kEmptyPicture + th, w, th), Qt::AlignHCenter,
                     tr("It's a quiet day, no information"));
}

void MessageSubItemN730::mouseReleaseEvent(QMouseEvent *event)
{
    // The position is rounded to whole pixels before the picture rectangle is tested; the base
    // handler runs whether or not the tap counted.
    const QPoint at(int(std::lround(event->localPos().x())), int(std::lround(event->localPos().y())));
    // Taps count on the picture where it is drawn.
    if (m_painted && m_hasData && m_touchEnabled && m_info.eventType != kLowBattery
        && pictureRect().contains(at)) {
        qDebug() << "sigActionGoPlayback";
        emit sigActionGoPlayback(m_info);
    }
    CommWidget::mouseReleaseEvent(event);
}
