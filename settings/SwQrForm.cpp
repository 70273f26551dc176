/*
 * Shows the unit's QR code page: the serial number drawn as a QR code beside a help picture, the
 * serial as text, an app help line, and a "CE" mark shown only when CommHander::is868MBand()
 * holds. The constructor needs its order: buildLayout creates the labels, then applyProfile sizes
 * and restyles them for the screen profile and the app family, then the texts are set. On every
 * show the QR info is read again from CommHander and passed to updateQrCode. The cloud variant
 * hides the serial text, uses its own picture and has no gap between the rows.
 */
#include "settings/SwQrForm.h"

#include "comm/CommQrCode.h"
#include "comm/CommTopBar.h"
#include "ctrl/LogTag.h"
#include "sys/CommHander.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
// Error correction H, 8-bit data, case kept: what the phone app reads.
constexpr int kQrLevel = 3;
constexpr int kQrHint = 2;
constexpr int kQrCaseSensitive = 1;

// Defaults to QLabel; the graphic is made as a PictureLabel so that showWhenNeeded is available on
// it.
template <class Label = QLabel>
Label *plainLabel(QWidget *parent, const char *name)
{
    auto *label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    // Texts from the settings file are shown as they stand, never as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

SwQrForm::SwQrForm(QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("SwQrForm"));
    m_cloud = CommHander::isTuyaApp();
    initTopBar();
    topBar()->setObjectName(QStringLiteral("topbar"));
    buildLayout();
    applyProfile();
    // Checked once here, so the mark stays shown or hidden for the page's whole life.
    m_lbCE->setVisible(CommHander::is868MBand());
    retranslateUi();
}

QString SwQrForm::noSerialText()
{
    return QStringLiteral("No serial number found!");
}

void SwQrForm::buildLayout()
{
    auto *content = new QWidget(this);
    auto *page = new QVBoxLayout(content);
    page->setObjectName(QStringLiteral("verticalLayout_2"));
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);

    auto *ceRow = new QHBoxLayout;
    ceRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    ceRow->setContentsMargins(10, 10, 0, 0);
    m_lbCE = plainLabel(content, "lbCE");
    m_lbCE->setText(QStringLiteral("CE"));
    m_lbCE->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lbCE->setStyleSheet(QStringLiteral("QLabel{font:bold 36px;color:#000000}"));
    ceRow->addWidget(m_lbCE);
    ceRow->addStretch(1);
    page->addLayout(ceRow);

    m_verticalLayout = new QVBoxLayout;
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(40);
    m_lbSnStr = plainLabel(content, "lbSnStr");
    m_lbSnStr->setAlignment(Qt::AlignCenter);
    m_lbSnStr->setStyleSheet(QStringLiteral("QLabel{font:42px;color:#000000}"));
    m_verticalLayout->addWidget(m_lbSnStr);

    auto *pictures = new QHBoxLayout;
    pictures->setObjectName(QStringLiteral("horizontalLayout"));
    pictures->setSpacing(60);
    m_lbQr = plainLabel(content, "lbQr");
    m_lbQr->setAlignment(Qt::AlignCenter);
    // A fixed size policy lets the setFixedSize calls in applyProfile decide both areas, and the
    // stretches on either side keep the pair centred.
    m_lbQr->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_lbGraphic = plainLabel<PictureLabel>(content, "lbGraphic");
    m_lbGraphic->setAlignment(Qt::AlignCenter);
    m_lbGraphic->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pictures->addStretch(1);
    pictures->addWidget(m_lbQr);
    pictures->addWidget(m_lbGraphic);
    pictures->addStretch(1);
    m_verticalLayout->addLayout(pictures);

    m_label = plainLabel(content, "label");
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setStyleSheet(QStringLiteral("QLabel{font:30px;color:#000000;padding:25px 20px;}"));
    m_verticalLayout->addWidget(m_label);

    page->addLayout(m_verticalLayout);
    page->addStretch(1);
    setContentWidget(content);
}

void SwQrForm::applyProfile()
{
    const int profile = CommHander::getInstance()->m_screenType;
    // Profile 0 keeps the sizes the members start with, except that the cloud variant gets a
    // 300x521 picture. Profile 1 shrinks the code, the picture, both fonts and the spacing.
    if (profile == 0) {
        if (m_cloud)
            m_graphicSize = QSize(300, 521);
    } else if (profile == 1) {
        m_qrSize = 263;
        m_graphicSize = QSize(225, 225);
        m_lbSnStr->setStyleSheet(QStringLiteral("QLabel{font:31px;color:#000000}"));
        m_label->setStyleSheet(QStringLiteral("QLabel{font:22px;color:#000000;padding:19px 15px;}"));
        m_verticalLayout->setSpacing(30);
    }
    m_lbQr->setFixedSize(m_qrSize, m_qrSize);
    m_lbGraphic->setFixedSize(m_graphicSize);

    const char *picture = "/settings/qrGraphic.jpg";
    // This block runs after the profile block, so in the cloud variant its label style and zero
    // spacing override the values set for profile 1.
    if (m_cloud) {
        picture = "/settings/qrGraphicTuya.jpg";
        m_label->setStyleSheet(QStringLiteral("QLabel{font:28px;color:#000000;padding:19px 15px;}"));
        m_verticalLayout->setSpacing(0);
        // updateQrCode shows the serial label again when there is no serial, so that the
        // missing-serial message is visible in the cloud variant too.
        m_lbSnStr->hide();
    }
    // Read when the page is first shown; a missing picture leaves the area empty at its size.
    PictureLabel *label = m_lbGraphic;
    const QSize size = m_graphicSize;
    const QString file = QString::fromLocal8Bit(getPicPath(QLatin1String(picture)));
    m_lbGraphic->showWhenNeeded([label, picture, file, size] {
        const QPixmap graphic(file);
        if (graphic.isNull())
            UI_LOG("SwQr") << "no picture" << picture;
        else
            label->setPixmap(graphic.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    });
}

void SwQrForm::retranslateUi()
{
    setTitle(tr("Scan QR code"));
    // The app family is asked again: a marker file created meanwhile changes the help text.
    if (CommHander::isTuyaApp())
        m_label->setText(tr("Tuya App - \"Scan\" in the upper right corner of the main interface"));
    else
        m_label->setText(tr("Tessary App - Add new device"));
}

void SwQrForm::showEvent(QShowEvent *event)
{
    // Reading the info on each show lets a serial number that was written while the page was
    // hidden appear.
    setQrText(CommHander::getInstance()->getQrInfo());
    CommWidget::showEvent(event);
}

void SwQrForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Fills the whole page white underneath its children.
    painter.fillRect(rect(), Qt::white);
}

void SwQrForm::setQrText(const QString &text)
{
    m_qrText = text;
    updateQrCode();
}

void SwQrForm::updateQrCode()
{
    // With no text, the code area is cleared and the missing-serial message is shown, even where
    // the serial line is otherwise hidden.
    if (m_qrText.isEmpty()) {
        UI_LOG("SwQr") << "no serial number in the settings file, no code drawn";
        m_lbQr->clear();
        m_lbSnStr->setText(noSerialText());
        m_lbSnStr->show();
        return;
    }
    // A new encoder for every text: the symbol fits this text, not an earlier longer one.
    CommQrCode code(kQrLevel, kQrHint, kQrCaseSensitive);
    // The encoder is given m_qrSize, so the image matches the fixed size of the code label.
    const QImage &image = code.getQrImage(m_qrText, m_qrSize);
    // A failed encoding still shows the serial as text below the empty code area.
    if (image.isNull()) {
        UI_LOG("SwQr") << "the serial number cannot be encoded, no code drawn";
        m_lbQr->clear();
    } else {
        m_lbQr->setPixmap(QPixmap::fromImage(image));
    }
    m_lbSnStr->setText(m_qrText);
    m_lbSnStr->setVisible(!m_cloud);
}
