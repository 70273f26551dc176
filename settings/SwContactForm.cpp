/*
 * Builds the "Contact us" page and fills it once, in the constructor. The e-mail address and
 * website are read from CommHander, and the page uses one of two size-and-style profiles, picked
 * by the screen type. The website is encoded into a QR label whose side comes from that profile.
 * The constructor's order matters: buildContent creates the labels that the profile then styles,
 * and m_qrSize has to be set before setQrText draws the code. The page's background is painted
 * plain white.
 */
#include "settings/SwContactForm.h"

#include "comm/CommQrCode.h"
#include "comm/CommTopBar.h"
#include "sys/CommHander.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
// The QR code's error correction (H), 8-bit data, case kept.
constexpr int kContactQrLevel = 3;
constexpr int kContactQrHint = 2;
constexpr int kContactQrCaseSensitive = 1;

// Sizes and label style sheets for one class of screen: the QR side and its column margin, the
// e-mail icon side, and the four label styles.
struct Profile
{
    int qrSize;
    int qrMargin;
    int iconSize;
    const char *welcomeStyle;
    const char *tutorialStyle;
    const char *emailStyle;
    const char *websiteStyle;
};

// Entry 0 is the default and entry 1 is used when the screen type is 1; the second scales the
// first down by about three quarters, so the QR side goes from 200 to 150 px.
const Profile kProfiles[] = {
    {200, 30, 70, "QLabel{font:35px;color:#000000;font-weight:bold;}", "QLabel{font:30px;color:#000000;font-weight:bold;}",
     "QLabel{font:38px;color:#0000ff;font-weight:bold;}", "QLabel{font:25px;color:#000000}"},
    {150, 23, 53, "QLabel{font:26px;color:#000000;font-weight:bold;}", "QLabel{font:23px;color:#000000;font-weight:bold;}",
     "QLabel{font:29px;color:#0000ff;font-weight:bold;}", "QLabel{font:19px;color:#000000}"},
};

// The Label template lets the PictureLabel icon get the same name, alignment and plain-text setup
// as the QLabels; the label has no parent until a layout places it in the content widget.
template <class Label = QLabel>
Label *label(const QString &name, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto *l = new Label;
    l->setObjectName(name);
    l->setAlignment(alignment);
    // Contact texts come from a file on the device: never read as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A spacer that grows only along `direction` and keeps its minimum across it; w and h are its size
// hints.
QSpacerItem *growing(int w, int h, Qt::Orientation direction)
{
    return direction == Qt::Vertical ? new QSpacerItem(w, h, QSizePolicy::Minimum, QSizePolicy::Expanding)
                                     : new QSpacerItem(w, h, QSizePolicy::Expanding, QSizePolicy::Minimum);
}
} // namespace

SwContactForm::SwContactForm(QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("SwContactForm"));
    initTopBar(CommTopBar::Look::White);
    topBar()->setObjectName(QStringLiteral("topbar"));
    buildContent();

    CommHander::getContactInfo(m_emailText, m_websiteText);
    // Any screen type other than 1 falls back to the larger profile 0.
    const Profile &p = kProfiles[CommHander::getInstance()->m_screenType == 1 ? 1 : 0];
    m_qrSize = p.qrSize;
    // Margins are set only on the left and top, which pushes the QR column away from the e-mail
    // column and from the invitation lines.
    m_qrColumn->setContentsMargins(p.qrMargin, p.qrMargin, 0, 0);
    // Read when the page is first shown.
    m_icon->showFileWhenNeeded(QString::fromLocal8Bit(getPicPath(QStringLiteral("/settings/icon_E_mail.png"))),
                               QSize(p.iconSize, p.iconSize), Qt::KeepAspectRatio);
    m_welcome->setStyleSheet(QLatin1String(p.welcomeStyle));
    m_tutorial->setStyleSheet(QLatin1String(p.tutorialStyle));
    m_email->setStyleSheet(QLatin1String(p.emailStyle));
    m_website->setStyleSheet(QLatin1String(p.websiteStyle));

    // This must come after m_qrSize is set: otherwise updateQrCode would draw and fix the label at
    // the default 350 px instead of 200 or 150.
    setQrText(m_websiteText);
    m_email->setText(m_emailText);
    m_website->setText(m_websiteText);
    // Only the title and the two invitation lines are translated; the e-mail and website texts are
    // device data and stay as they were read.
    retranslateUi();
}

void SwContactForm::buildContent()
{
    auto *content = new QWidget;
    auto *page = new QVBoxLayout(content);
    page->setObjectName(QStringLiteral("verticalLayout_3"));
    page->setContentsMargins(0, 0, 0, 0);
    m_welcome = label(QStringLiteral("lbSnStr"));
    m_tutorial = label(QStringLiteral("lbSnStr_2"));
    m_welcome->setWordWrap(true);
    m_tutorial->setWordWrap(true);

    // The e-mail line at the left.
    m_icon = label<PictureLabel>(QStringLiteral("lbIcon"));
    m_email = label(QStringLiteral("lbEmailStr"), Qt::AlignLeft | Qt::AlignVCenter);
    auto *emailRow = new QHBoxLayout;
    emailRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    emailRow->setSpacing(5);
    emailRow->addWidget(m_icon);
    emailRow->addWidget(m_email);
    emailRow->addItem(growing(40, 20, Qt::Horizontal));
    auto *emailColumn = new QVBoxLayout;
    emailColumn->setObjectName(QStringLiteral("verticalLayout"));
    emailColumn->addItem(growing(20, 40, Qt::Vertical));
    emailColumn->addLayout(emailRow);
    emailColumn->addItem(growing(20, 40, Qt::Vertical));

    // The QR code with the website beneath, at the right.
    m_qr = label(QStringLiteral("lbQr"));
    // Reserves 300 x 300 px until updateQrCode replaces this with the code's fixed size.
    m_qr->setMinimumSize(300, 300);
    m_website = label(QStringLiteral("lbOfficialWebsite"));
    auto *qrRow = new QHBoxLayout;
    qrRow->setObjectName(QStringLiteral("hLayoutQr"));
    qrRow->addItem(growing(40, 20, Qt::Horizontal));
    qrRow->addWidget(m_qr);
    qrRow->addItem(growing(40, 20, Qt::Horizontal));
    m_qrColumn = new QVBoxLayout;
    m_qrColumn->setObjectName(QStringLiteral("hLayoutQr2"));
    m_qrColumn->addLayout(qrRow);
    m_qrColumn->addWidget(m_website);

    auto *middle = new QHBoxLayout;
    middle->setObjectName(QStringLiteral("horizontalLayout_3"));
    middle->addItem(growing(40, 20, Qt::Horizontal));
    middle->addLayout(emailColumn);
    middle->addLayout(m_qrColumn);
    middle->addItem(growing(40, 20, Qt::Horizontal));

    // The same expanding spacer above and below keeps the text-and-code block centred vertically.
    page->addItem(growing(20, 112, Qt::Vertical));
    page->addWidget(m_welcome);
    page->addWidget(m_tutorial);
    page->addLayout(middle);
    page->addItem(growing(20, 112, Qt::Vertical));
    setContentWidget(content);
}

void SwContactForm::setQrText(const QString &text)
{
    m_qrText = text;
    updateQrCode();
}

void SwContactForm::updateQrCode()
{
    // The fallback is stored in m_qrText itself, so qrText() reports the sentence that is actually
    // encoded.
    if (m_qrText.isEmpty())
        m_qrText = QLatin1String(kNoWebsite);
    CommQrCode code(kContactQrLevel, kContactQrHint, kContactQrCaseSensitive);
    m_qr->setPixmap(QPixmap::fromImage(code.getQrImage(m_qrText, m_qrSize)));
    // Drops the 300 px minimum from buildContent before the label is pinned to the code's side,
    // for example 150 x 150 with profile 1.
    m_qr->setMinimumSize(0, 0);
    m_qr->setFixedSize(m_qrSize, m_qrSize);
}

// Resets the fixed texts; it is called from the constructor and again whenever the language
// changes.
void SwContactForm::retranslateUi()
{
    setTitle(tr("Contact us"));
    m_welcome->setText(tr("Welcome to contact us if you need help or any suggestion"));
    m_tutorial->setText(tr("Contact customer service for video tutorial"));
}

// Fills the whole page white with no outline, so nothing shows through behind the layouts.
void SwContactForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(rect());
}
