#ifndef SNBURNFORMUI_H
#define SNBURNFORMUI_H

class QDialog;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// The widgets and layouts of the identity-burning page: on the left the identity label, the
// result box and the exit button one above the other; on the right the log box. Sizes, fonts
// and styles that depend on the screen are set afterwards by the page.
class SNBurnFormUi
{
public:
    void setupUi(QDialog *form);

    QGridLayout *gridLayout = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lbSN = nullptr;
    QPlainTextEdit *pteText = nullptr;
    QPushButton *btnExit = nullptr;
    QPlainTextEdit *pteDebug = nullptr;
};

#endif // SNBURNFORMUI_H
