#ifndef SWSYSSETTINGS_H
#define SWSYSSETTINGS_H

#include <QPair>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

#include <array>
#include <memory>

class CommWidget;
class QLabel;
class SwSysSettingsUi;

// The settings menu: a grid of up to ten entries, each a picture with its caption beneath,
// that opens the system settings pages. It builds those ten pages itself, once, as pages of the
// inner page stack; an entry's picture pushes its page when it is pressed and released on it
// (a finger that slides off before it lifts opens nothing; the stack refuses a switch within
// 500 ms of the last one, and then nothing opens either).
//
// The layout is settled at construction: without Wi-Fi ("/tmp/wifi/wpa_supplicant" missing)
// there is no Wi-Fi entry and the entries after it move up one cell; without usable contact
// texts the contact entry's cell is hidden.
class SwSysSettings : public QWidget
{
    Q_OBJECT
public:
    // The entries in the order of the grid's cells when the device has Wi-Fi.
    enum Entry { Volume, DeviceSettings, Ring, Time, Display, Wifi, Language, TFCard, DevInfo, Contact, EntryCount };

    explicit SwSysSettings(QWidget *parent = nullptr);
    ~SwSysSettings() override;

    // Sets the captions (again, after a language change); the Wi-Fi caption only with Wi-Fi.
    void retranslateUi();
    // Prepares one cell: picture scaled to the icon size (read when the menu is first shown),
    // opened by a press and a release on it; caption cleared.
    void initItem(QLabel *picture, QLabel *caption, const QString &picPath);

    QSize iconSize() const { return m_iconSize; }
    // The entry's picture and caption labels; null for the Wi-Fi entry without Wi-Fi.
    QLabel *picture(Entry e) const { return m_slots[e].picture; }
    QLabel *caption(Entry e) const { return m_slots[e].caption; }
    // The page the entry opens.
    CommWidget *page(Entry e) const { return m_pages[e]; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Slot
    {
        QLabel *picture = nullptr;
        QLabel *caption = nullptr;
    };

    // The entry whose picture `object` is, -1 for none.
    int entryOfPicture(const QObject *object) const;
    void assignCells();
    void buildPages();
    // Reads and scales the cells' pictures once: the menu is built at start-up but seldom
    // shown, and its large pictures cost more to decode than the rest of it to build.
    void loadPictures();

    std::unique_ptr<SwSysSettingsUi> m_ui;
    QSize m_iconSize{-1, -1};
    std::array<Slot, EntryCount> m_slots{};
    std::array<CommWidget *, EntryCount> m_pages{};
    // The picture the current press went to, none after its release.
    QLabel *m_pressedPicture = nullptr;
    // The cells whose pictures are read at the first show, with their files.
    QVector<QPair<QLabel *, QString>> m_pendingPictures;
};

#endif // SWSYSSETTINGS_H
