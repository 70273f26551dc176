#ifndef MESSAGELINEEDIT_H
#define MESSAGELINEEDIT_H

#include <QLineEdit>

// The read-only line edit that shows the chosen kind inside the message centre's kind list.
// It selects nothing: select-all, copy and paste keys are dropped, a press only moves the
// cursor one character towards the press, moves and double clicks are ignored.
class MessageLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit MessageLineEdit(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

#endif // MESSAGELINEEDIT_H
