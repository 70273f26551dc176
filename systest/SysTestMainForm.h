#ifndef SYSTESTMAINFORM_H
#define SYSTESTMAINFORM_H

#include "comm/CommWidget.h"

#include <QList>

class HugeicTestForm;
class QGroupBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class SysTestPage;

// The factory test menu ("系统测试"): eight test items on the left, the unit's versions and
// installed identity on the right above the selected test's page. Built once, by the first
// accepted system-test prompt, and pushed on the inner page stack by every accepted prompt.
//
// While shown it is pinned against the idle return to the home page, and each show switches the
// Wi-Fi chip to its test public code. It stays the top page of the inner stack while its test
// pages are shown, so it takes the controller's replies to their requests (code switch,
// motion-sensor sensitivity) and shows the outcome as toasts; a confirmed code switch is also
// written back to the card's test configuration. Its texts are fixed Chinese texts, not
// translated.
class SysTestMainForm : public CommWidget
{
    Q_OBJECT
public:
    static constexpr int kPageCount = 8;

    explicit SysTestMainForm(QWidget *parent = nullptr);
    ~SysTestMainForm() override;

    void recvMsgEvent(unsigned int cmd, const char *data, int len) override;
    void retranslateUi() override;

    // True from a show to the next hide; the system-test check prompts only while it is false.
    bool isShownFlag() const { return m_isShown; }

    QRadioButton *itemButton(int index) const { return m_buttons.value(index); }
    SysTestPage *testPage(int index) const { return m_pages.value(index); }
    HugeicTestForm *hugeicPage() const;
    QStackedWidget *pageStack() const { return m_stack; }
    QLabel *valueLabel(int index) const { return m_values.value(index); }
    QLabel *captionLabel(int index) const { return m_captions.value(index); }

public slots:
    void OnToggled(bool flag);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildItemBox();
    QWidget *buildInfoBox();
    void buildPages();
    void switchToTestCode();
    void setCaptions();
    void showVersionsAndIdentity();
    void codeSwitchReply(const char *data, int len);
    void pirSensitivityReply(const char *data, int len);

    QGroupBox *m_itemBox = nullptr;
    QGroupBox *m_infoBox = nullptr;
    QList<QRadioButton *> m_buttons;
    QList<QLabel *> m_values;
    QList<QLabel *> m_captions;
    QStackedWidget *m_stack = nullptr;
    QList<SysTestPage *> m_pages;
    bool m_isShown = false;
};

#endif // SYSTESTMAINFORM_H
