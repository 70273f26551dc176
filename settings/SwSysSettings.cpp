/*
 * Builds the settings menu from the form's ten cells, maps each Entry to a cell and a page, and
 * turns a press and release on a picture into a page switch on the global page stack. The
 * constructor runs in a fixed order: form, icon size, cell assignment, cell preparation, then
 * pages, since initItem and retranslateUi reach cells only through m_slots. At construction the
 * pictures are only queued; loadPictures reads them at the first show. The event filter on each
 * picture shares m_pressedPicture between a press and its release.
 */
#include "settings/SwSysSettings.h"

#include "comm/CommWidget.h"
#include "ctrl/LogTag.h"
#include "settings/SwContactForm.h"
#include "settings/SwDevAdmin.h"
#include "settings/SwDevInfo.h"
#include "settings/SwImageSet.h"
#include "settings/SwLanguage.h"
#include "settings/SwRing.h"
#include "settings/SwSysSettingsUi.h"
#include "settings/SwTFCard.h"
#include "settings/SwTimeSet.h"
#include "settings/SwVolume.h"
#include "settings/SwWifi.h"
#include "sys/CommHander.h"
#include "sys/GlobalStackedWidget.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace {
constexpr int kIconSize = 162;
constexpr int kIconSizeProfile1 = 121;

// The entries' pictures, in the order of SwSysSettings::Entry.
const char *const kPictures[] = {
    "/settings/icon_Volume.png",   "/settings/icon_Camera.png", "/settings/icon_Ring.png",
    "/settings/icon_Time.png",     "/settings/icon_Display.png", "/settings/icon_WLAN.png",
    "/settings/icon_Language.png", "/settings/icon_TF.png",      "/settings/icon_DevInfo.png",
    "/settings/icon_Contact.png",
};
} // namespace

SwSysSettings::SwSysSettings(QWidget *parent)
    : QWidget(parent)
    , m_ui(new SwSysSettingsUi)
{
    m_ui->setupUi(this);
    // Screen type 1 uses 121 by 121 icons, every other type 162 by 162.
    const int side = CommHander::getInstance()->m_screenType == 1 ? kIconSizeProfile1 : kIconSize;
    m_iconSize = QSize(side, side);

    assignCells();

    QString email;
    QString website;
    // The contact cell is hidden when the lookup fails or either text is empty; its page is still
    // built and its cell still prepared.
    if (!CommHander::getContactInfo(email, website) || email.isEmpty() || website.isEmpty()) {
        m_slots[Contact].picture->hide();
        m_slots[Contact].caption->hide();
    }

    // The cells are prepared in this order of entries.
    for (Entry e : {TFCard, DeviceSettings, Wifi, Ring, Time, Display, Volume, DevInfo, Contact, Language}) {
        const QString picture = QString::fromLocal8Bit(getPicPath(QLatin1String(kPictures[e])));
        // Without Wi-Fi the Wi-Fi slot is null, and initItem returns at once for it.
        initItem(m_slots[e].picture, m_slots[e].caption, picture);
    }
    buildPages();
}

SwSysSettings::~SwSysSettings() = default;

void SwSysSettings::assignCells()
{
    // With Wi-Fi each entry takes the cell of its own number.
    for (int e = 0; e < EntryCount; ++e)
        m_slots[e] = {m_ui->pictures[e], m_ui->captions[e]};
    if (CommHander::isWifiExist())
        return;
    // No Wi-Fi: the entries after it take one cell less, the last cell stays empty.
    m_slots[Wifi] = Slot();
    // Worked: Language (6) moves to cell 5, the former Wi-Fi cell; TFCard moves to 6, DevInfo to 7
    // and Contact to 8. Cell 9 (lbBtn10 and lb10) is hidden, and entries before Wi-Fi keep cells 0
    // to 4.
    for (int e = Language; e < EntryCount; ++e)
        m_slots[e] = {m_ui->pictures[e - 1], m_ui->captions[e - 1]};
    m_ui->pictures[EntryCount - 1]->hide();
    m_ui->captions[EntryCount - 1]->hide();
}

void SwSysSettings::buildPages()
{
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    // Every page is parented to the global stack, not to this menu, and all ten exist from the
    // menu's construction on.
    auto *devInfo = new SwDevInfo(stack);
    auto *imageSet = new SwImageSet(stack);
    auto *language = new SwLanguage(stack);
    auto *ring = new SwRing(stack);
    auto *tfCard = new SwTFCard(stack);
    auto *timeSet = new SwTimeSet(stack);
    auto *wifi = new SwWifi(stack);
    auto *volume = new SwVolume(stack);
    auto *devAdmin = new SwDevAdmin(stack);
    auto *contact = new SwContactForm(stack);
    // The device-administration page is also made reachable through CommHander.
    CommHander::getInstance()->m_devAdminPage = devAdmin;

    m_pages[DevInfo] = devInfo;
    m_pages[Display] = imageSet;
    m_pages[Language] = language;
    m_pages[Ring] = ring;
    m_pages[TFCard] = tfCard;
    m_pages[Time] = timeSet;
    m_pages[Wifi] = wifi;
    m_pages[Volume] = volume;
    m_pages[DeviceSettings] = devAdmin;
    m_pages[Contact] = contact;
    for (CommWidget *page : {static_cast<CommWidget *>(devInfo), static_cast<CommWidget *>(imageSet),
                             static_cast<CommWidget *>(language), static_cast<CommWidget *>(ring),
                             static_cast<CommWidget *>(tfCard), static_cast<CommWidget *>(timeSet),
                             static_cast<CommWidget *>(wifi), static_cast<CommWidget *>(volume),
                             static_cast<CommWidget *>(devAdmin), static_cast<CommWidget *>(contact)})
        GlobalStackedWidget::addPageWidget(page);
}

void SwSysSettings::initItem(QLabel *picture, QLabel *caption, const QString &picPath)
{
    if (!picture)
        return;
    // The size is fixed before any pixmap is read, so the grid lays out the same before and after
    // the first show.
    picture->setFixedSize(m_iconSize);
    m_pendingPictures.append(qMakePair(picture, picPath));
    picture->installEventFilter(this);
    // The touch-end watchdog clicks widgets whose names hold "TLabel".
    picture->setObjectName(QStringLiteral("TLabel_") + picture->objectName());
    // Drops the form's placeholder text; the captions are set by retranslateUi.
    caption->clear();
    caption->setStyleSheet(QStringLiteral("QLabel{color:#000000;}"));
}

void SwSysSettings::loadPictures()
{
    for (const auto &cell : qAsConst(m_pendingPictures)) {
        // A file that fails to load gives a null pixmap, and the label shows no picture. Worked: a
        // 200 by 100 image becomes 162 by 81 at the larger icon size.
        const QPixmap pixmap(cell.second);
        cell.first->setPixmap(pixmap.scaled(m_iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // Emptied so later shows read nothing again.
    m_pendingPictures.clear();
}

void SwSysSettings::showEvent(QShowEvent *event)
{
    loadPictures();
    QWidget::showEvent(event);
}

void SwSysSettings::retranslateUi()
{
    m_slots[DevInfo].caption->setText(tr("DeviceInformation"));
    m_slots[TFCard].caption->setText(tr("TFCardSettings"));
    m_slots[Ring].caption->setText(tr("RingSettings"));
    m_slots[Language].caption->setText(tr("LanguageSettings"));
    m_slots[Display].caption->setText(tr("DisplaySettings"));
    m_slots[Time].caption->setText(tr("TimeSettings"));
    m_slots[DeviceSettings].caption->setText(tr("DeviceSettings"));
    m_slots[Volume].caption->setText(tr("VolumeSettings"));
    m_slots[Contact].caption->setText(tr("Contact us"));
    // Every other slot always has a caption; only the Wi-Fi slot is null, and only without Wi-Fi.
    if (m_slots[Wifi].caption)
        m_slots[Wifi].caption->setText(tr("WIFISettings"));
    update();
    UI_LOG("SysSet") << "--- lbVolume" << m_slots[Volume].caption->geometry();
}

int SwSysSettings::entryOfPicture(const QObject *object) const
{
    for (int e = 0; e < EntryCount; ++e) {
        // Null slots are skipped, so the missing Wi-Fi entry can never match.
        if (m_slots[e].picture && object == m_slots[e].picture)
            return e;
    }
    return -1;
}

bool SwSysSettings::eventFilter(QObject *watched, QEvent *event)
{
    const int entry = entryOfPicture(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press on a label that is no entry's picture clears the pressed picture.
        m_pressedPicture = entry >= 0 ? m_slots[entry].picture : nullptr;
        break;
    case QEvent::MouseButtonRelease: {
        // The pressed picture gets the release wherever the finger lifts: only a release on it
        // opens its page, as a button clicks only when let go on it.
        const bool onPressed = entry >= 0 && m_slots[entry].picture == m_pressedPicture
                               && m_pressedPicture->rect().contains(static_cast<QMouseEvent *>(event)->pos());
        // Reset on every release, so a later release without a new press opens nothing.
        m_pressedPicture = nullptr;
        if (!onPressed)
            break;
        CommHander::getInstance()->keyClickReq(0, 1);
        // A refused switch (same page, or within 500 ms of the last one) opens nothing.
        GlobalStackedWidget::pushWidget(m_pages[entry]);
        break;
    }
    default:
        break;
    }
    // The filter does not swallow events itself, so the labels still receive them.
    return QWidget::eventFilter(watched, event);
}
