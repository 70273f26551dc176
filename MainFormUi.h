#ifndef MAINFORMUI_H
#define MAINFORMUI_H

class CommSwitchButton;
class PlugInWidget;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// The widgets and layouts of the home screen, built on the page itself: three columns (QR
// button and CE mark; clock, date, the two big buttons and the power-supply panel; the mute
// switch). Sizes that depend on the screen profile are set afterwards by the page.
class MainFormUi
{
public:
    void setupUi(QWidget *form);
    // Gives both side columns the width of the wider one, so that the centre column sits in the
    // middle of the screen whatever the language of the mute switch's caption. Run after every
    // change of the side columns' texts or styles.
    void balanceColumns();

    QHBoxLayout *horizontalLayout_11 = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout_10 = nullptr;
    QLabel *lbQr = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QLabel *lbCE = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *lbTime = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *lbDate = nullptr;
    QHBoxLayout *horizontalLayout_12 = nullptr;
    QWidget *btmWidget = nullptr;
    QGridLayout *gridLayout = nullptr;
    QHBoxLayout *horizontalLayout_6 = nullptr;
    QLabel *mLbBtnDevice = nullptr;
    QHBoxLayout *horizontalLayout_7 = nullptr;
    QLabel *mLbBtnSetting = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QLabel *mLbDevice = nullptr;
    QHBoxLayout *horizontalLayout_8 = nullptr;
    QLabel *mLbSetting = nullptr;
    QHBoxLayout *horizontalLayout_9 = nullptr;
    PlugInWidget *widgetPlugIn = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *lbMute = nullptr;
    CommSwitchButton *mute_switchbuttom = nullptr;
    // Fixed-width struts that make the side columns equally wide.
    QSpacerItem *leftStrut = nullptr;
    QSpacerItem *rightStrut = nullptr;
};

#endif // MAINFORMUI_H
