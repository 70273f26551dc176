#include "comm/CommTopBar.h"

#include "comm/CommWidget.h"
#include "comm/SharedPictures.h"
#include "sys/CommHander.h"
#include "sys/GlobalStackedWidget.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QTimer>

namespace {
QPixmap scaledPicture(const QString &name, int side)
{
    // Every page has a top bar: the arrow is read and scaled once and shared.
    return SharedPictures::scaledPixmap(QString::fromLocal8Bit(getPicPath(name)), QSize(side, side),
                                        Qt::KeepAspectRatio);
}

// The band's and the title's sheets of each look.
struct LookSheets
{
    const char *band;
    const char *title;
};

LookSheets sheets(CommTopBar::Look look)
{
    if (look == CommTopBar::Look::White)
        return {"background-color:#ffffff", "color:#000000"};
    if (look == CommTopBar::Look::Transparent)
        return {"background-color:rgba(0,0,0,50);",
                "color:rgba(255,255,255);background-color:rgba(0,0,0,0)"};
    return {"background-color:#464A55", "color:#ffffff"};
}

const char kClearBack[] = "background-color:rgba(0,0,0,0)";
} // namespace

CommTopBar::CommTopBar(QWidget *parent, Look look)
    : QWidget(parent)
{
    const CommHander *hander = CommHander::getInstance();
    const int w = hander->m_screenWidth;
    const int h = hander->m_screenHeight / 10;
    const int titleWidth = static_cast<int>(w / 1.3);

    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(sheets(look).band));
    setFixedSize(w, h);

    m_back = new QLabel(this);
    if (look == Look::Transparent)
        m_back->setStyleSheet(QLatin1String(kClearBack));
    showBackPicture(look);
    m_back->installEventFilter(this);
    m_back->setAttribute(Qt::WA_AcceptTouchEvents);
    m_back->setObjectName(QStringLiteral("TLabel_CTopBar"));

    m_title = new QLabel(this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QLatin1String(sheets(look).title));

    m_back->setGeometry(0, 0, h, h);
    m_title->setGeometry((w - titleWidth) / 2, 0, titleWidth, h);
    setGeometry(0, 0, w, h);

    m_armed = false;
    m_armTimer = new QTimer(this);
    m_armTimer->setObjectName(QStringLiteral("CTBarTmr"));
    m_armTimer->setSingleShot(true);
    m_armTimer->setInterval(kArmMs);
    connect(m_armTimer, &QTimer::timeout, this, [this] { m_armed = true; });
}

void CommTopBar::setTitle(const QString &title)
{
    m_title->setText(title);
}

void CommTopBar::setTitleFont(const QFont &font)
{
    m_title->setFont(font);
}

void CommTopBar::setTransparentStyle()
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(sheets(Look::Transparent).band));
    m_back->setStyleSheet(QLatin1String(kClearBack));
    m_title->setStyleSheet(QLatin1String(sheets(Look::Transparent).title));
    restyle();
}

void CommTopBar::setWhiteStyle()
{
    showBackPicture(Look::White);
    m_title->setStyleSheet(QLatin1String(sheets(Look::White).title));
    setStyleSheet(QLatin1String(sheets(Look::White).band));
    restyle();
}

void CommTopBar::showBackPicture(Look look)
{
    if (look != Look::White) {
        m_back->setPixmap(scaledPicture(QStringLiteral("/comm/back.png"), height()));
        return;
    }
    // A dark arrow, 7/10 of the bar high, centred in its square.
    m_back->setPixmap(scaledPicture(QStringLiteral("/comm/LastOption.png"), height() * 7 / 10));
    m_back->setAlignment(Qt::AlignCenter);
}

void CommTopBar::restyle()
{
    // Qt reads a changed style sheet again only for a widget it has already polished; before the
    // first show it keeps the sheets it parsed while the labels were built (the dark band and
    // white title). Polishing again makes a style chosen at construction take effect.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_back),
                       static_cast<QWidget *>(m_title)}) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
    update();
}

void CommTopBar::showEvent(QShowEvent *event)
{
    m_armed = false;
    m_armTimer->start(kArmMs);
    m_back->raise();
    QWidget::showEvent(event);
}

void CommTopBar::hideEvent(QHideEvent *event)
{
    m_armTimer->stop();
    m_armed = false;
    QWidget::hideEvent(event);
}

void CommTopBar::goBack()
{
    CommHander::getInstance()->keyClickReq(0, 1);
    emit backSignal();
    GlobalStackedWidget::popWidget();
}

bool CommTopBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_back) {
        switch (event->type()) {
        case QEvent::TouchBegin:
            // Taking the touch begin brings the rest of the touch to the arrow.
            GlobalStackedWidget::startIdleTimer(kIdleMs);
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
            if (m_armed)
                goBack();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
