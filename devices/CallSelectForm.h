#ifndef CALLSELECTFORM_H
#define CALLSELECTFORM_H

#include <QRect>
#include <QWidget>

class QLabel;
class QPushButton;

// The incoming-call prompt the live view lays over the lower middle of the screen while the
// selected channel carries a call nobody has answered yet: a call picture, the question and
// Reject / Accept. It only closes itself and reports the choice; the live view places it,
// shows it and acts on the two signals. Each button closes the prompt before its signal goes
// out, so the page's handling (talk on, or hang-up) runs with the prompt already hidden.
class CallSelectForm : public QWidget
{
    Q_OBJECT
public:
    explicit CallSelectForm(QWidget *parent = nullptr);

    void retranslateUi();

    // Where the owner places the prompt on a page of the given size: 0.2 of the width from the
    // left, 0.65 of the height from the top, 0.6 of the width wide and 0.3 of the height high.
    static QRect placement(int pageWidth, int pageHeight);

    QLabel *textLabel() const { return m_textLabel; }
    QPushButton *rejectButton() const { return m_rejectBtn; }
    QPushButton *acceptButton() const { return m_acceptBtn; }

signals:
    void sigAcceptClicked();
    void sigRejectClicked();

public slots:
    void slotAcceptClicked();
    void slotRejectClicked();

private:
    QLabel *m_textLabel = nullptr;
    QPushButton *m_rejectBtn = nullptr;
    QPushButton *m_acceptBtn = nullptr;
};

#endif // CALLSELECTFORM_H
