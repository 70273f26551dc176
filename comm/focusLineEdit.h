#ifndef FOCUSLINEEDIT_H
#define FOCUSLINEEDIT_H

#include <QLineEdit>

// The text field of the on-screen keyboard: it keeps the focus whenever it is shown or gets it,
// and reports gaining it with focusIn().
class focusLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit focusLineEdit(QWidget *parent = nullptr);

signals:
    void focusIn();

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void showEvent(QShowEvent *e) override;
};

#endif // FOCUSLINEEDIT_H
