/*
 * Builds a full-screen warning dialog: a vertical stack of spacer, a row with the picture and the
 * message, spacer, a row with the button, and spacer, where expanding spacers on every side keep
 * both rows centred. Releasing the button calls the virtual okEvent, which does nothing here, so a
 * subclass decides what Ok does. The screen size comes from CommHander before any layout is built.
 * Every paint calls FbioDisplay::requestRefresh and nothing else.
 */
#include "update/ErrDialog.h"

#include "comm/CommWidget.h"
#include "ctrl/FbioDisplay.h"
#include "ctrl/LogTag.h"
#include "sys/CommHander.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// Side in pixels of the picture: the label's minimum size and the square the pixmap is scaled to,
// ignoring its aspect ratio.
constexpr int kPictureSize = 150;
}

ErrDialog::ErrDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ErrDialog"));
    setWindowTitle(QStringLiteral("Dialog"));
    // The screen's own size: a 1280 by 800 dialog would hang off the 1024 by 600 panel.
    CommHander *hander = CommHander::getInstance();
    setFixedSize(hander->m_screenWidth, hander->m_screenHeight);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // This spacer and the one at the bottom have the same height hint and both expand, so the rows
    // stay in the vertical middle whatever the screen height.
    verticalLayout->addItem(new QSpacerItem(20, 241, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(10);
    // Matched by the expanding spacer after the text, so the picture and text together sit in the
    // horizontal middle.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_lbpic = new QLabel(this);
    m_lbpic->setObjectName(QStringLiteral("lbpic"));
    // Fixed horizontally, so the picture column keeps its 150-pixel minimum width and the text
    // label takes any extra width.
    m_lbpic->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_lbpic->setMinimumSize(kPictureSize, kPictureSize);
    m_lbpic->setAlignment(Qt::AlignCenter);
    const QPixmap picture(QString::fromLocal8Bit(getPicPath(QStringLiteral("/comm/warning.png"))));
    // A missing picture is only logged; the label stays empty and the dialog still shows its
    // message and button.
    if (picture.isNull())
        UI_LOG("UpdateF") << "no picture" << getPicPath(QStringLiteral("/comm/warning.png"));
    else
        m_lbpic->setPixmap(picture.scaled(kPictureSize, kPictureSize, Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation));
    horizontalLayout->addWidget(m_lbpic);
    m_lbtext = new QLabel(this);
    m_lbtext->setObjectName(QStringLiteral("lbtext"));
    m_lbtext->setStyleSheet(QStringLiteral("QLabel{font:35px;color:#000000;border:0px;padding:30px 15px;}"));
    // Placeholder text, shown until setMessage replaces it.
    m_lbtext->setText(QStringLiteral("TextLabel"));
    horizontalLayout->addWidget(m_lbtext);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout);

    verticalLayout->addItem(new QSpacerItem(20, 38, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pushButton = new QPushButton(this);
    m_pushButton->setObjectName(QStringLiteral("pushButton"));
    m_pushButton->setMinimumSize(150, 75);
    horizontalLayout_2->addWidget(m_pushButton);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout_2);

    verticalLayout->addItem(new QSpacerItem(20, 241, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_pushButton->setText(tr("Ok"));
    // Through a lambda, so that the subclass's action runs.
    connect(m_pushButton, &QPushButton::released, this, [this] { okEvent(); });
}

void ErrDialog::setMessage(const QString &text)
{
    // noquote writes the text without the quotes and escapes qDebug would add to a QString.
    qDebug().noquote() << text;
    m_lbtext->setText(text);
    // Wrapping is turned on before adjustSize, so the label takes the size of the wrapped text
    // rather than one long line.
    m_lbtext->setWordWrap(true);
    m_lbtext->adjustSize();
}

// Empty on purpose: without an override, Ok leaves the dialog open.
void ErrDialog::okEvent()
{
}

void ErrDialog::paintEvent(QPaintEvent *event)
{
    // Runs on every paint of the dialog, not only the first.
    Q_UNUSED(event)
    FbioDisplay::requestRefresh();
}
