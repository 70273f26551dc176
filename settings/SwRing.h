#ifndef SWRING_H
#define SWRING_H

#include "comm/CommRequestPage.h"

#include <QPointer>
#include <QSize>
#include <QVector>

class CommCenterMessageBox;
class CommListItem;
class CommSlider;
class QLabel;
class RingtoneList;

// The ring-tone page of the system settings: ring-tone volume, call time, and the tones of a
// motion (PIR) event and of a call, chosen from the catalogues beside the program
// ("ringtone/pir/info.ini", "ringtone/call/info.ini"; entry 0 is mute, stored as "No", the
// others as full paths). Every change sends one SET_TONE_RING_REQ with all four values; the
// chooser lets the controller play a preview of a tone, and closing it (Ok, Cancel, the page
// hidden) or going back stops the preview. Answers come as settings replies while the page is
// shown; after a refusal the stored values are shown again.
//
// Values outside a slider's range (a missing call time reads 0) are sent clamped to it.
class SwRing : public CommRequestPage
{
    Q_OBJECT
public:
    static constexpr int kCallTimeMin = 10;
    static constexpr int kCallTimeMax = 30;

    explicit SwRing(QWidget *parent = nullptr);

    void refreshViewData() override;
    void retranslateUi() override;

    CommSlider *volumeSlider() const { return m_volumeSlider; }
    CommSlider *callTimeSlider() const { return m_callTimeSlider; }
    QLabel *callRingtoneLabel() const { return m_callRingtoneLabel; }
    QLabel *pirRingtoneLabel() const { return m_pirRingtoneLabel; }
    CommListItem *callRingtoneItem() const { return m_callRingtoneItem; }
    CommListItem *pirRingtoneItem() const { return m_pirRingtoneItem; }
    // The chooser box while it is open (out of line: users need not know the chooser's classes).
    CommCenterMessageBox *chooser() const;
    RingtoneList *chooserList() const;
    QSize listSize() const { return m_listSize; }

public slots:
    void callRingtoneSlot();
    void pirRingtoneSlot();
    void backEvent();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Which catalogue a chooser works on.
    struct Catalogue
    {
        QVector<QString> *files;
        QVector<QString> *names;
        QString *chosen;
        QLabel *label;
        CommListItem *item;
    };

    void loadToneRingInfo();
    static int ringtoneIndex(const QString &stored, const QVector<QString> &files);
    int callRingtoneIndex() const { return ringtoneIndex(m_callToneRing, m_callFileList); }
    int pirRingtoneIndex() const { return ringtoneIndex(m_pirToneRing, m_pirFileList); }
    void selectRingtone(const Catalogue &c, int index);
    void selectCallRingtone(int index);
    void selectPirRingtone(int index);
    Catalogue callCatalogue();
    Catalogue pirCatalogue();
    void openChooser(const Catalogue &c);
    // Sends the four values; `awaited` false for the default choice made while building,
    // whose answer no one is shown.
    void sendToneRing(bool awaited = true);
    // Rows are made in `list`.
    CommSlider *createSliderItem(QWidget *list, CommListItem *&item, int value, int minimum,
                                 int maximum);
    CommListItem *createToneItem(QWidget *list, QLabel *&label);

    CommListItem *m_volumeItem = nullptr;
    CommListItem *m_callTimeItem = nullptr;
    CommListItem *m_pirRingtoneItem = nullptr;
    CommListItem *m_callRingtoneItem = nullptr;
    QLabel *m_callRingtoneLabel = nullptr;
    QLabel *m_pirRingtoneLabel = nullptr;
    CommSlider *m_volumeSlider = nullptr;
    CommSlider *m_callTimeSlider = nullptr;
    QSize m_listSize;
    int m_sliderWidth = 0;
    int m_volume = 0;
    QVector<QString> m_pirFileList;
    QVector<QString> m_pirNameList;
    QString m_pirToneRing;
    QVector<QString> m_callFileList;
    QVector<QString> m_callNameList;
    QString m_callToneRing;
    int m_callTime = 0;
    QPointer<CommCenterMessageBox> m_chooser;
    QPointer<RingtoneList> m_chooserList;
};

#endif // SWRING_H
