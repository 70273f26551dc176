/*
 * Builds the incoming-call prompt as a three-row grid: the call picture and the question across
 * both columns, then Reject and Accept side by side. Each button is wired to a slot that closes
 * the panel and only then emits the matching signal. retranslateUi fills all three texts; it runs
 * once at the end of construction and can run again to switch language. placement only computes
 * geometry and touches no widget.
 */
#include "devices/CallSelectForm.h"

#include "comm/CommWidget.h"
#include "comm/PictureLabel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
constexpr int kPictureHeight = 60;
}

CallSelectForm::CallSelectForm(QWidget *parent)
    : QWidget(parent)
{
    // Without this attribute a plain QWidget does not paint its style-sheet background, so the
    // rounded translucent panel would not show.
    setAttribute(Qt::WA_StyledBackground);
    // The panel's one sheet, set before its children exist: they are resolved once, under it.
    setObjectName(QStringLiteral("CallSelectForm"));
    setStyleSheet(QStringLiteral(
        "QWidget#CallSelectForm{border-radius:15px;background-color:rgba(0, 0, 0, 0.4);}"));
    auto *layout = new QGridLayout(this);

    auto *picture = new PictureLabel(this);
    picture->setAlignment(Qt::AlignCenter);
    picture->setMinimumHeight(kPictureHeight);
    // Not laid out yet: the minimum height just set is the label's height (60 pixels). The
    // picture is read when the prompt is first shown.
    const int side = picture->height();
    picture->showFileWhenNeeded(QString::fromLocal8Bit(getPicPath(QStringLiteral("/device/call_icon.png"))),
                                QSize(side, side), Qt::KeepAspectRatio, Qt::FastTransformation);

    m_textLabel = new QLabel(this);
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setWordWrap(true);
    m_textLabel->setStyleSheet(QStringLiteral("color:white;"));

    // The top border separates the button row from the text above, and the right border draws the
    // dividing line between Reject and Accept.
    m_rejectBtn = new QPushButton(this);
    m_rejectBtn->setFocusPolicy(Qt::NoFocus);
    m_rejectBtn->setStyleSheet(QStringLiteral(
        "color:rgb(255,128,128);font-weight:bold;border:0px;border-top:1px solid #eeeeee;"
        "border-right:1px solid #eeeeee;padding:20px 15px;"));
    connect(m_rejectBtn, &QPushButton::clicked, this, &CallSelectForm::slotRejectClicked);

    m_acceptBtn = new QPushButton(this);
    m_acceptBtn->setFocusPolicy(Qt::NoFocus);
    m_acceptBtn->setStyleSheet(QStringLiteral(
        "color:rgb(153,255,153);font-weight:bold;border:0px;border-top:1px solid #eeeeee;"
        "padding:20px 15px;"));
    connect(m_acceptBtn, &QPushButton::clicked, this, &CallSelectForm::slotAcceptClicked);

    // With no spacing or margins, the button borders meet the panel edges and each other.
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture, 0, 0, 1, 2);
    layout->addWidget(m_textLabel, 1, 0, 1, 2);
    layout->addWidget(m_rejectBtn, 2, 0);
    layout->addWidget(m_acceptBtn, 2, 1);

    retranslateUi();
}

void CallSelectForm::retranslateUi()
{
    m_textLabel->setText(tr("Request a call, whether to answer?"));
    m_rejectBtn->setText(tr("Reject"));
    m_acceptBtn->setText(tr("Accept"));
}

QRect CallSelectForm::placement(int pageWidth, int pageHeight)
{
    // The fractions are truncated toward zero, so an 800 x 480 page gives QRect(160, 312, 480,
    // 144).
    return QRect(int(pageWidth * 0.2), int(pageHeight * 0.65), int(pageWidth * 0.6),
                 int(pageHeight * 0.3));
}

void CallSelectForm::slotAcceptClicked()
{
    close();
    emit sigAcceptClicked();
}

void CallSelectForm::slotRejectClicked()
{
    close();
    emit sigRejectClicked();
}
