#ifndef SWLANGUAGE_H
#define SWLANGUAGE_H

#include "comm/CommRequestPage.h"

#include <QPointer>

class CommCenterMessageBox;
class CommListItem;
class QLabel;
class SwLanguageList;

// The language page of the settings menu: one row with the name of the interface language.
// A tap opens the chooser, a box with every registered language written in its own font; OK
// switches the interface at once (the controller is told, the translation and font change, every
// page translates itself again) and the controller's reply only gives a toast, which therefore
// already speaks the new language.
class SwLanguage : public CommRequestPage
{
    Q_OBJECT
public:
    explicit SwLanguage(QWidget *parent = nullptr);

    void retranslateUi() override;
    // The language label keeps the interface font of the new language.
    void updateFont() override;

    CommListItem *languageItem() const { return m_item; }
    QLabel *languageLabel() const { return m_label; }
    // The chooser while it is open.
    CommCenterMessageBox *chooser() const;
    SwLanguageList *chooserList() const;

public slots:
    void nextOptionEvent();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The OK of the chooser: the language of the row, when it is another one.
    void chooseLanguage(int row);

    CommListItem *m_item = nullptr;
    QLabel *m_label = nullptr;
    QPointer<CommCenterMessageBox> m_chooser;
    QPointer<SwLanguageList> m_chooserList;
};

#endif // SWLANGUAGE_H
