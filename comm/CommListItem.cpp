/*
 * Builds and lays out one settings row. The constructor and the add methods create the name label,
 * optional icon, arrow and controls as children of the row. Each layout pass has two steps:
 * advanceInset for the widths that carry over, and placeChildren for the geometry. updateLayout
 * places at once only on a visible row; otherwise it sets m_placePending, which the next Show
 * event or resize clears by placing. A release inside a row with an arrow schedules nextOption,
 * which requests the key click before emitting nextOptionSignal.
 */
#include "comm/CommListItem.h"

#include "comm/CommSlider.h"
#include "comm/CommSwitchButton.h"
#include "comm/SharedPictures.h"
#include "sys/CommHander.h"

#include <QEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>

namespace {
// The size a control asks for: the larger of its minimum size and its minimum size hint.
QSize neededSize(const QWidget *w)
{
    // expandedTo takes the larger width and the larger height separately, so a 120x20 minimum with
    // an 80x30 hint gives 120x30.
    return w->minimumSize().expandedTo(w->minimumSizeHint());
}
} // namespace

// The first inset comes from the screen width (800 gives 40) because the row has no real width
// yet; advanceInset later replaces it with a twentieth of the row's own width.
CommListItem::CommListItem(QWidget *list)
    : CommWidget(nullptr)
    , m_inset(CommHander::getInstance()->m_screenWidth / 20)
{
    if (list)
        setParent(list);
    setStyleSheet(QStringLiteral("background-color:#ffffff"));
    m_name = new QLabel(this);
    // Plain text keeps a name containing markup characters from being read as rich text.
    m_name->setTextFormat(Qt::PlainText);
    m_name->setObjectName(QStringLiteral("TLabel_CListItemName"));
    m_name->setFocusPolicy(Qt::NoFocus);
}

void CommListItem::setName(const QString &name)
{
    m_name->setFont(CommHander::getInstance()->m_font);
    m_name->setText(name);
}

void CommListItem::setNextOption()
{
    if (!m_nextOption) {
        m_nextOption = new QLabel(this);
        m_nextOption->setObjectName(QStringLiteral("TLabel_CListItemOptions"));
        m_nextOption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    updateLayout();
}

PictureLabel *CommListItem::makeIconLabel()
{
    // m_iconSize stays 0 until an icon is set, so placeChildren reserves icon space only on rows
    // that have one; a second setIcon reuses the same label.
    m_iconSize = kIconSize;
    if (!m_icon)
        m_icon = new PictureLabel(this);
    m_icon->setObjectName(QStringLiteral("TLabel_CListItemIcon"));
    m_icon->setAlignment(Qt::AlignCenter);
    return m_icon;
}

void CommListItem::setIcon(const QPixmap &picture)
{
    // KeepAspectRatioByExpanding keeps the aspect and covers the whole 50 by 50 square, so a
    // 100x50 picture stays 100x50 and a 40x80 one becomes 50x100.
    makeIconLabel()->setPictureNow(picture.scaled(kIconSize, kIconSize, Qt::KeepAspectRatioByExpanding,
                                                  Qt::SmoothTransformation));
}

void CommListItem::setIcon(const char *path)
{
    PictureLabel *label = makeIconLabel();
    const QString file = QString::fromLocal8Bit(path);
    // Rows mostly sit on pages opened later: the picture is read when the row is first shown.
    label->showWhenNeeded([label, file] {
        label->setPixmap(SharedPictures::scaledPixmap(file, QSize(kIconSize, kIconSize),
                                                      Qt::KeepAspectRatioByExpanding));
    });
}

void CommListItem::appendWidget(QWidget *w)
{
    m_widgets.append(w);
}

void CommListItem::addWidget(QWidget *w)
{
    if (w->parentWidget() != this)
        w->setParent(this);
    m_widgets.append(w);
    updateLayout();
}

CommSlider *CommListItem::addSlider(int value)
{
    const CommHander *hander = CommHander::getInstance();
    auto *slider = new CommSlider(this);
    slider->setOrientation(Qt::Horizontal);
    // The slider asks for at least 1/1.6 of the screen width, 500 pixels on an 800 wide screen;
    // its place still comes from neededSize at the next pass.
    slider->setMinimumWidth(static_cast<int>(hander->m_screenWidth / 1.6));
    slider->setValue(value);
    getSliderStyle(slider, hander->m_screenHeight / 45, QStringLiteral("#E8EDF2"),
                   QStringLiteral("#1ABC9C"), QStringLiteral("#1ABC9C"), QStringLiteral("#FFFFFF"));
    // appendWidget runs no layout pass, so this slider, like the bar and switch below, stays
    // unplaced until the next updateLayout, resize or show.
    appendWidget(slider);
    return slider;
}

QProgressBar *CommListItem::addProgressBar(int value)
{
    const CommHander *hander = CommHander::getInstance();
    const int h = hander->m_screenHeight;
    auto *bar = new QProgressBar(this);
    bar->setRange(0, 100);
    bar->setValue(value);
    getProgressBarStyle(bar, static_cast<int>(h / 26.6), h / 113, h / 40, QStringLiteral("#E8EDF2"),
                        QStringLiteral("#1ABC9C"));
    bar->setMinimumWidth(hander->m_screenWidth / 2);
    appendWidget(bar);
    return bar;
}

CommSwitchButton *CommListItem::addSwitchButton()
{
    auto *sw = new CommSwitchButton(this);
    sw->setMinimumWidth(CommHander::getInstance()->m_screenWidth / 15);
    appendWidget(sw);
    return sw;
}

void CommListItem::updateLayout()
{
    // The inset advances on every call, visible or not, so passes counted on a hidden row leave
    // m_nameWidth and m_inset as placed passes would.
    advanceInset();
    if (isVisible())
        placeChildren();
    else
        m_placePending = true;
}

void CommListItem::advanceInset()
{
    // Order matters: the name width uses the inset of the previous pass before the inset is
    // refreshed; a 600 wide row with inset 40 gets name width 520 and new inset 30.
    const int w = width();
    m_nameWidth = w - 2 * m_inset;
    m_inset = w / 20;
}

void CommListItem::placeChildren()
{
    // Cleared first, so any placement, from a resize as well, settles a pending pass.
    m_placePending = false;
    const int w = width();
    const int h = height();
    int x = m_inset;
    if (m_icon) {
        // The icon column is as tall as the row and the name starts kIconGap after it: with inset
        // 40, at 40 + 50 + 20 = 110.
        m_icon->setFixedSize(m_iconSize, h);
        m_icon->move(m_inset, 0);
        x = m_inset + m_iconSize + kIconGap;
    }
    // The name gets the whole width from advanceInset; the arrow and controls at the right are not
    // subtracted from it.
    m_name->setFixedSize(m_nameWidth, h);
    m_name->move(x, 0);

    int right = w - m_inset;
    if (m_nextOption) {
        // The arrow is loaded at the row height on every pass; a null result keeps whatever pixmap
        // was set before.
        const QPixmap arrow = SharedPictures::pixmapToHeight(
            QString::fromLocal8Bit(getPicPath(QStringLiteral("/comm/NextOption.png"))), h);
        if (!arrow.isNull())
            m_nextOption->setPixmap(arrow);
        m_nextOption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // For w 800, h 60, inset 40 the arrow is a 60 square at x 700, and controls start left of
        // x 680.
        m_nextOption->setGeometry(right - h, 0, h, h);
        right = right - h - m_inset / 2;
    }

    // Walking from last to first puts the last control added nearest the arrow; each is centred
    // vertically at its needed size, half an inset before the next, so a 100 wide control after
    // the example above gets x 580.
    for (auto it = m_widgets.crbegin(); it != m_widgets.crend(); ++it) {
        QWidget *control = *it;
        const QSize size = neededSize(control);
        control->setGeometry(right - size.width(), (h - size.height()) / 2, size.width(),
                             size.height());
        right = right - size.width() - m_inset / 2;
    }
}

void CommListItem::nextOption()
{
    // Runs from the single-shot timer set in event, kNextOptionDelayMs after the release, not from
    // the release itself.
    CommHander::getInstance()->keyClickReq(0, 1);
    emit nextOptionSignal();
}

bool CommListItem::event(QEvent *e)
{
    // A pass noted while hidden: its resize pass (the first show has one) may already have run.
    if (e->type() == QEvent::Show && m_placePending)
        placeChildren();
    // A release outside the row (a press taken back by a drag of the list) opens nothing.
    if (m_nextOption && e->type() == QEvent::MouseButtonRelease
        && rect().contains(static_cast<QMouseEvent *>(e)->pos()))
        QTimer::singleShot(kNextOptionDelayMs, this, &CommListItem::nextOption);
    // The base class still sees every event, including the release that started the timer.
    return CommWidget::event(e);
}

void CommListItem::resizeEvent(QResizeEvent *event)
{
    CommWidget::resizeEvent(event);
    // Placed at once even while not visible: the resize of a first show comes before the row
    // is visible, and a hidden row drawn with render() gets only its resize.
    advanceInset();
    // advanceInset precedes placing here too, so a resize counts as one full pass and settles any
    // pending one.
    placeChildren();
}
