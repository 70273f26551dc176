/*
 * Paints a picture stretched to the panel's size and lays a centred label over it. Each resize
 * reloads and rescales the picture, moves the label down by a share of the height, fixes the
 * label's height, and recomputes the font through retranslateUi. paintEvent only draws the stored
 * image, and draws nothing before the first resize has loaded it.
 */
#include "PlugInWidget.h"

#include "sys/CommHander.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// The two Chinese languages get the larger text.
bool isChinese(int language)
{
    return language == 1 || language == 2;
}
} // namespace

PlugInWidget::PlugInWidget(QWidget *parent)
    : CommWidget(parent)
{
    m_label = new QLabel;
    m_label->setAlignment(Qt::AlignCenter);
    m_layout = new QVBoxLayout;
    m_layout->addWidget(m_label);
    m_layout->addSpacerItem(new QSpacerItem(5, 5));
    setLayout(m_layout);
    // Here height() is still the initial height, so the font is computed again on every resize.
    retranslateUi();
}

void PlugInWidget::retranslateUi()
{
    const int h = height();
    // The font follows the height. At h = 190, integer division gives 31 px for the two Chinese
    // languages and 15 px for every other language.
    const int fontPx = isChinese(CommHander::getInstance()->getLanguage()) ? h / 6 : h / 12;
    m_label->setText(tr("Please power supply") + QLatin1String("!"));
    m_label->setStyleSheet(
        QStringLiteral("QLabel{font:%1px;color:rgb(130, 130, 130);padding:0px 0px;}").arg(fontPx));
}

void PlugInWidget::resizeEvent(QResizeEvent *event)
{
    const QSize size = event->size();
    // The file is read again on every resize and scaled to exactly the new size, ignoring the
    // aspect ratio.
    m_image = QImage(QString::fromLocal8Bit(getPicPath(QStringLiteral("/main/PlugIn.png"))))
                  .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // At a height of 190, the top margin is 34 (34.5 truncated) and the label's height is 63.
    m_layout->setContentsMargins(0, int(size.height() / 5.5), 0, 0);
    m_label->setFixedHeight(size.height() / 3);
    retranslateUi();
    CommWidget::resizeEvent(event);
}

void PlugInWidget::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    // The image is the same size as the widget, so copying rect to rect draws it pixel for pixel.
    painter.drawImage(rect(), m_image, rect());
}
