#ifndef SWIMAGESET_H
#define SWIMAGESET_H

#include "comm/CommRequestPage.h"

#include <QPointer>

class CommCenterMessageBox;
class CommListItem;
class CommSlider;
class QLabel;
class SwBacklightList;

// The display page of the system settings: the panel's backlight (a slider, sent on every
// release) and the screen-saver time (seven fixed entries in a chooser box, sent on Ok). Both
// settings are the controller's: the page reads them from the settings file, sends each change
// at once and toasts the controller's answer, which comes as a settings reply while the page is
// shown (no busy panel, no time-out). After a refusal it shows the stored values again.
//
// The screen-saver time is read signed, as the home page reads it: 0 or less is "never", the
// same on both pages.
class SwImageSet : public CommRequestPage
{
    Q_OBJECT
public:
    static constexpr int kEntryCount = 7;
    static constexpr int kNeverIndex = 6;

    explicit SwImageSet(QWidget *parent = nullptr);

    void refreshViewData() override;
    void retranslateUi() override;

    // The screen-saver table: seconds sent for an entry (-1 for never), its text, and the
    // entry of a stored value (0 or less and above 600 give never).
    static int screenSaverSeconds(int index);
    QString screenSaverText(int index) const;
    static int screenSaverIndex(int seconds);

    CommSlider *backlightSlider() const { return m_backlightSlider; }
    QLabel *screenSaverLabel() const { return m_screenSaverLabel; }
    CommListItem *screenSaverItem() const { return m_screenSaverItem; }
    // The chooser box while it is open (out of line: users need not know the chooser's classes).
    CommCenterMessageBox *chooser() const;
    SwBacklightList *chooserList() const;
    int screenSaver() const { return m_screenSaver; }

public slots:
    void backlightEvent(int value);
    void screenSaverSlot();

private:
    CommListItem *createScreenSaverItem(QWidget *list);
    void readScreenInfo();
    void chooserAccepted();

    CommListItem *m_backlightItem = nullptr;
    CommListItem *m_screenSaverItem = nullptr;
    CommSlider *m_backlightSlider = nullptr;
    QLabel *m_screenSaverLabel = nullptr;
    int m_sliderWidth = 0;
    int m_screenSaver = 0;
    int m_backlight = 0;
    QPointer<CommCenterMessageBox> m_chooser;
    QPointer<SwBacklightList> m_chooserList;
};

#endif // SWIMAGESET_H
