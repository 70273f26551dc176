/*
 * Draws a round action button itself: a filled circle in the style's colour with the style's icon,
 * clipped to a circle, on top. Every state change passes through refreshLook, which derives
 * geometry, object name, colour and icon path from lookOf; a new path or an enabled change goes to
 * reloadIcon, which only records the request, and makePendingIcon builds the image from a
 * process-wide cache on the next paint or iconImage call. Mouse and touch events reach pressed(),
 * which turns them into sigClicked.
 */
#include "comm/CommCircleButton.h"

#include "comm/CommWidget.h"
#include "comm/SharedPictures.h"
#include "sys/GlobalStackedWidget.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace {
// One look: object name, circle colour while enabled and while disabled, and the icon's path under
// the picture directory.
struct CircleLook
{
    const char *name;
    QColor enabled;
    QColor disabled;
    const char *picture;
};

const QColor kActive(9, 89, 166, 150);
const QColor kDim(0, 0, 0, 100);
const QColor kGrey(128, 128, 128, 255);
const QColor kRed(255, 0, 0, 150);
const QColor kLight(245, 245, 245, 255);
const QColor kLightDisabled(209, 209, 209, 200);

// The look of a style in a checked state. Styles outside 1 to 8 look like the talk button.
CircleLook lookOf(int style, bool checked)
{
    switch (style) {
    case 1:
        return checked ? CircleLook{"circle_btn_call", kActive, kActive, "/device/phone.png"}
                       : CircleLook{"circle_btn_call", kDim, kGrey, "/device/phone.png"};
    case 2:
        // The lock style is inverted: unchecked shows the red closed lock, checked the dim open
        // one.
        return checked ? CircleLook{"circle_btn_lock", kDim, kGrey, "/device/unlock.png"}
                       : CircleLook{"circle_btn_lock", kRed, kGrey, "/device/lock.png"};
    case 3:
        return {"circle_btn_hangup", kRed, kRed, "/device/hangup.png"};
    case 4:
        return {"circle_btn_msg_first_index", kLight, kLightDisabled, "/device/btn_first.png"};
    case 5:
        return {"circle_btn_msg_pre_index", kLight, kLightDisabled, "/device/btn_pre.png"};
    case 6:
        return {"circle_btn_msg_next_index", kLight, kLightDisabled, "/device/btn_next.png"};
    case 7:
        return {"circle_btn_msg_end_index", kLight, kLightDisabled, "/device/btn_end.png"};
    case 8:
        return {"circle_btn_msg_lock", kLight, kLight, "/device/btn_lock.png"};
    default:
        return checked ? CircleLook{"circle_btn_talk", kActive, kActive, "/device/mike.png"}
                       : CircleLook{"circle_btn_talk", kDim, kGrey, "/device/mike.png"};
    }
}

bool isRecordStyle(int style)
{
    return style >= 4 && style <= 8;
}

// Grey of the disabled icon: the mean of red, green and blue; alpha kept.
QImage toGrey(const QImage &source)
{
    QImage img = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = line[x];
            // Example: red 200, green 100, blue 30 become grey 110.
            const int g = (qRed(p) + qGreen(p) + qBlue(p)) / 3;
            line[x] = qRgba(g, g, g, qAlpha(p));
        }
    }
    return img;
}
} // namespace

CommCircleButton::CommCircleButton(int style, int size, QWidget *parent)
    : QWidget(parent)
    , m_style(style)
    , m_size(size)
{
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    // Touches come as touch events (and keep the page from timing out), not as mouse events.
    setAttribute(Qt::WA_AcceptTouchEvents);
    m_checked = false;
    resize(size, size);
    m_lastPressed = false;
    m_background = m_grey;
    m_clipPending = true;
    refreshLook();
    show();
}

QString CommCircleButton::getStyleName(int style)
{
    return QLatin1String(lookOf(style, false).name);
}

void CommCircleButton::setStyle(int style)
{
    // A new style may bring a new icon geometry, so the icon is clipped again on the next paint.
    if (style != m_style)
        m_clipPending = true;
    m_style = style;
    // A style change always unchecks the button; pages set the checked state after the style.
    m_checked = false;
    refreshLook();
}

void CommCircleButton::setChecked(bool checked)
{
    m_checked = checked;
    refreshLook();
}

void CommCircleButton::setEnabled(bool enabled)
{
    if (enabled == isEnabled())
        return;
    QWidget::setEnabled(enabled);
    // reloadIcon reads the new enabled state for its grey flag; refreshLook then picks the enabled
    // or disabled colour.
    reloadIcon();
    refreshLook();
}

void CommCircleButton::refreshLook()
{
    const qreal s = m_size;
    if (isRecordStyle(m_style)) {
        // Size 100 gives a circle at (10, 10), 80 across, and a 100 by 100 icon at the origin.
        m_circleRect = QRectF(0.1 * s, 0.1 * s, 0.8 * s, 0.8 * s);
        m_iconWidth = m_iconHeight = m_size;
        m_iconPos = QPointF(0, 0);
    } else {
        m_circleRect = QRectF(0, 0, s, s);
        // Size 100 gives a circle over the whole widget and an 80 by 80 icon at (10, 10).
        m_iconWidth = m_iconHeight = static_cast<int>(0.8 * s);
        m_iconPos = QPointF(0.1 * s, 0.1 * s);
    }

    const CircleLook look = lookOf(m_style, m_checked);
    setObjectName(QLatin1String(look.name));
    m_background = isEnabled() ? look.enabled : look.disabled;

    const QString path = QString::fromLocal8Bit(getPicPath(QLatin1String(look.picture)));
    if (path != m_iconPath) {
        m_iconPath = path;
        reloadIcon();
    }
    update();
}

void CommCircleButton::reloadIcon()
{
    // Only the request is stored; makePendingIcon reads the file on the next paint or iconImage
    // call, so a button never drawn or queried loads nothing.
    m_pendingPath = m_iconPath;
    m_pendingSize = QSize(m_iconWidth, m_iconHeight);
    m_pendingGrey = !isEnabled();
    m_iconPending = true;
    m_clipPending = true;
    update();
}

void CommCircleButton::makePendingIcon() const
{
    if (!m_iconPending)
        return;
    // Cleared before loading, so a failed load is not retried on every paint.
    m_iconPending = false;
    // The buttons of a page turn grey and back with every call and every request: each look of
    // an icon is made once and shared.
    static QHash<QString, QImage> looks;
    // One cache entry per path, size and grey flag; the cache lives for the whole process and is
    // shared by all buttons.
    const QString key = QStringLiteral("%1|%2x%3|%4")
                            .arg(m_pendingPath)
                            .arg(m_pendingSize.width())
                            .arg(m_pendingSize.height())
                            .arg(m_pendingGrey);
    auto it = looks.constFind(key);
    if (it == looks.constEnd()) {
        QImage img = SharedPictures::image(m_pendingPath);
        if (!img.isNull()) {
            if (m_pendingGrey)
                img = toGrey(img);
            img = img.scaled(m_pendingSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        it = looks.insert(key, img);
    }
    // m_icon gets its own handle on the cached image; clipIcon later assigns a new image to
    // m_icon, so the cached entry stays unclipped.
    m_icon = it.value();
}

QImage CommCircleButton::iconImage() const
{
    // Clipping happens only in paintEvent, so before the first paint after a reload this returns
    // the unclipped image.
    makePendingIcon();
    return m_icon;
}

void CommCircleButton::clipIcon()
{
    // Pixels outside a circle of the widget's size, placed at the image's origin, turn
    // transparent.
    QImage clipped(m_icon.size(), QImage::Format_ARGB32_Premultiplied);
    clipped.setDevicePixelRatio(m_icon.devicePixelRatio());
    clipped.fill(Qt::transparent);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, m_size, m_size));
    QPainter p(&clipped);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(circle);
    p.drawImage(0, 0, m_icon);
    p.end();
    m_icon = clipped;
}

void CommCircleButton::paintEvent(QPaintEvent *)
{
    makePendingIcon();
    if (m_icon.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Each new image is clipped once; the flag is set by the constructor, setStyle and reloadIcon.
    if (m_clipPending) {
        m_clipPending = false;
        clipIcon();
    }
    p.setPen(m_background);
    p.setBrush(QBrush(m_background, Qt::SolidPattern));
    p.drawEllipse(m_circleRect);
    p.drawImage(m_iconPos, m_icon);
}

bool CommCircleButton::event(QEvent *event)
{
    if (!isEnabled())
        return QWidget::event(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    // A move counts as holding down; pressed() ignores repeats, so only the first one acts.
    case QEvent::MouseMove:
        pressed(true);
        break;
    case QEvent::MouseButtonRelease:
        pressed(false);
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchCancel:
        pressed(true);
        // Each touch starts the idle timer again with kIdleMs, 30 seconds.
        GlobalStackedWidget::startIdleTimer(kIdleMs);
        break;
    case QEvent::TouchEnd:
        pressed(false);
        GlobalStackedWidget::startIdleTimer(kIdleMs);
        break;
    default:
        return QWidget::event(event);
    }
    event->accept();
    return true;
}

void CommCircleButton::pressed(bool down)
{
    if (down == m_lastPressed)
        return;
    m_lastPressed = down;
    // Style 0 reports both edges, and only when the state really changes.
    if (m_style == 0) {
        if (down != m_checked) {
            m_checked = down;
            emit sigClicked(0, down);
        }
    } else if (!down) {
        // An unchecked lock button released emits (2, true); the look waits for setChecked.
        m_checked = !m_checked;
        emit sigClicked(m_style, m_checked);
    }
}
