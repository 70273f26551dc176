#include "comm/BottomMenuButton.h"

#include "comm/FileIconEngine.h"
#include "sys/CommHander.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kIconHeight = 40;
constexpr int kIconHeightSmall = 30;
constexpr int kCaptionPt = 12;
constexpr int kCaptionPtSmall = 9;
} // namespace

BottomMenuButton::BottomMenuButton(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_iconWidth(width())
    , m_iconHeight(kIconHeight)
{
    // The picture button and its caption are made in this widget, in their layout's order:
    // adopting them later would resolve their style sheets again.
    m_button = new QPushButton(this);
    m_caption = new QLabel(this);
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setText(text);
    m_caption->setAlignment(Qt::AlignCenter);
    m_captionPt = CommHander::getInstance()->m_screenType == 1 ? kCaptionPtSmall : kCaptionPt;
    keepCaptionSize();
    m_caption->setStyleSheet(QStringLiteral("color:#ffffff"));
    m_caption->setMinimumHeight(8);

    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setMinimumSize(m_iconWidth, m_iconHeight);
    m_button->setStyleSheet(QStringLiteral("border:0px;text-align:center;"));
    connect(m_button, &QPushButton::clicked, this, &BottomMenuButton::releasedEvent);

    auto *layout = new QVBoxLayout;
    layout->addWidget(m_button);
    layout->addWidget(m_caption);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);

    if (CommHander::getInstance()->m_screenType == 1) {
        m_iconWidth = width();
        m_iconHeight = kIconHeightSmall;
        m_button->setMinimumSize(m_iconWidth, m_iconHeight);
    }

    m_caption->installEventFilter(this);
    m_caption->setObjectName(QStringLiteral("TLabel_BMenuButton"));
}

void BottomMenuButton::setText(const QString &text)
{
    m_caption->setText(text);
}

void BottomMenuButton::setIcon(const char *path)
{
    // Read when the button is first drawn: most bars sit on pages opened later.
    m_button->setIcon(FileIconEngine::icon(QString::fromLocal8Bit(path)));
    m_button->setIconSize(QSize(m_iconWidth, m_iconHeight));
}

void BottomMenuButton::releasedEvent()
{
    emit released();
}

void BottomMenuButton::keepCaptionSize()
{
    QFont font = m_caption->font();
    if (font.pointSize() == m_captionPt)
        return;
    font.setPointSize(m_captionPt);
    m_caption->setFont(font);
}

bool BottomMenuButton::eventFilter(QObject *watched, QEvent *event)
{
    // A language switch gives every widget of the window the language's font; the caption takes
    // its family but keeps its own size, as on a start in that language.
    if (watched == m_caption && event->type() == QEvent::FontChange)
        keepCaptionSize();
    if (watched == m_caption && event->type() == QEvent::MouseButtonRelease)
        emit released();
    return false;
}
