#ifndef ERRDIALOG_H
#define ERRDIALOG_H

#include <QDialog>

class QLabel;
class QPushButton;

// A modal full-screen dialog with a warning picture, a message and one "Ok" button. What Ok
// does is left to a subclass (okEvent, run when the button is let go); the dialog itself never
// closes. Its first paint starts the display thread, which in the update start modes nothing
// else does.
class ErrDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ErrDialog(QWidget *parent = nullptr);

    // Logs the text and shows it beside the picture, word-wrapped.
    void setMessage(const QString &text);

protected:
    virtual void okEvent();
    void paintEvent(QPaintEvent *event) override;

    QLabel *m_lbpic = nullptr;
    QLabel *m_lbtext = nullptr;
    QPushButton *m_pushButton = nullptr;
};

#endif // ERRDIALOG_H
