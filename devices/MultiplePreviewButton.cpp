/*
 * Builds a collapsible side panel: a toggle button alone when folded, and when unfolded a preview
 * picture and a vertical caption button beneath it, both of which emit sigShowMultiplePreviewPage.
 * setExpand takes the panel's fixed size and what it shows from the caption height that
 * retranslateUi measures, so the caption must be set before it is measured. Each toggle also
 * restarts the global idle timer.
 */
#include "devices/MultiplePreviewButton.h"

#include "comm/PictureLabel.h"
#include "sys/GlobalStackedWidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
constexpr int kPreviewPictureHeight = 60;
constexpr int kCaptionMinHeight = 220;
// Room around the caption, and the toggle and picture rows of the unfolded panel.
constexpr int kCaptionMargin = 60;
constexpr int kExpandedExtra = 120;
} // namespace

MultiplePreviewButton::MultiplePreviewButton(QWidget *parent)
    : CommWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background-color:#0d0d0d"));
    auto *layout = new QGridLayout;

    m_expandBtn = new QPushButton(this);
    m_expandBtn->setFocusPolicy(Qt::NoFocus);
    m_expandBtn->setText(QStringLiteral("<<"));
    m_expandBtn->setStyleSheet(QStringLiteral("color:white;"));
    m_expandBtn->setMinimumSize(kWidth, kCollapsedHeight);
    connect(m_expandBtn, &QPushButton::clicked, this, &MultiplePreviewButton::slotActionShow);

    auto *picLabel = new PictureLabel(this);
    m_picLabel = picLabel;
    m_picLabel->setMinimumHeight(kPreviewPictureHeight);
    // Read when the device list is first shown.
    const int side = m_picLabel->height();
    picLabel->showFileWhenNeeded(QString::fromLocal8Bit(getPicPath(QStringLiteral("/device/mult_preview.png"))),
                                 QSize(side, side), Qt::IgnoreAspectRatio);
    m_picLabel->setAlignment(Qt::AlignCenter);
    // Lets eventFilter turn a release on the picture into the same signal the caption button
    // gives.
    m_picLabel->installEventFilter(this);
    m_picLabel->setObjectName(QStringLiteral("TLabel_Multiple"));

    m_textBtn = new QPushButton(this);
    m_textBtn->setFocusPolicy(Qt::NoFocus);
    m_textBtn->setMinimumSize(kWidth, kCaptionMinHeight);
    m_textBtn->setStyleSheet(QStringLiteral("color:white;text-align:center"));
    m_textBtn->setFont(m_font);
    connect(m_textBtn, &QPushButton::clicked, this, &MultiplePreviewButton::slotActionGoPreview);
    // Kept hidden until unfolded; the setExpand call in retranslateUi hides the picture as well.
    m_textBtn->hide();

    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignTop);
    layout->addWidget(m_expandBtn, 0, 0);
    layout->addWidget(m_picLabel, 1, 0);
    layout->addWidget(m_textBtn, 2, 0);
    setLayout(layout);

    // Applies the folded state, so the panel starts at 80 x 60 with only the toggle shown.
    retranslateUi();
}

QString MultiplePreviewButton::getVerticalText() const
{
    const QString word = tr("MULTIPLE");
    QString vertical;
    // A four-letter word gives four lines, each character followed by a line feed.
    for (const QChar c : word) {
        vertical += c;
        vertical += QLatin1Char('\n');
    }
    return vertical;
}

int MultiplePreviewButton::getTextHeight() const
{
    if (!m_textBtn)
        return 0;
    const QFontMetrics metrics(m_font);
    return metrics.boundingRect(m_textBtn->rect(), Qt::AlignCenter, getVerticalText()).height() + kCaptionMargin;
}

void MultiplePreviewButton::retranslateUi()
{
    // Set before measuring: the height comes from the current translation, so a longer word makes
    // the unfolded panel taller.
    m_textBtn->setText(getVerticalText());
    m_textHeight = getTextHeight();
    m_textBtn->setMinimumSize(kWidth, m_textHeight);
    // Reapplies the current state so an unfolded panel takes the new height at once.
    setExpand(m_isExpand);
}

void MultiplePreviewButton::setExpand(bool on)
{
    m_isExpand = on;
    if (on) {
        // A caption box 240 high gives m_textHeight 300 and an unfolded panel of 80 x 420.
        setFixedSize(kWidth, m_textHeight + kExpandedExtra);
        m_expandBtn->setText(QStringLiteral(">>"));
    } else {
        setFixedSize(kWidth, kCollapsedHeight);
        m_expandBtn->setText(QStringLiteral("<<"));
    }
    m_picLabel->setVisible(on);
    m_textBtn->setVisible(on);
}

void MultiplePreviewButton::slotActionShow()
{
    // A tap on the toggle counts as activity and restarts the idle countdown.
    GlobalStackedWidget::startIdleTimer(GlobalStackedWidget::kIdleMs);
    setExpand(!m_isExpand);
}

void MultiplePreviewButton::slotActionGoPreview()
{
    emit sigShowMultiplePreviewPage();
}

bool MultiplePreviewButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picLabel && event->type() == QEvent::MouseButtonRelease)
        emit sigShowMultiplePreviewPage();
    // The event is handed on to the base filter, not consumed here.
    return CommWidget::eventFilter(watched, event);
}
