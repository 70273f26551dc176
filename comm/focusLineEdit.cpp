/*
 * Takes the keyboard focus back whenever the field is shown, enabling it first. After every
 * focus-in that QLineEdit has handled, it emits focusIn().
 */
#include "comm/focusLineEdit.h"

focusLineEdit::focusLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void focusLineEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    setFocus(Qt::OtherFocusReason);
    emit focusIn();
}

void focusLineEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
}

void focusLineEdit::showEvent(QShowEvent *e)
{
    QLineEdit::showEvent(e);
    setEnabled(true);
    setFocus(Qt::OtherFocusReason);
}
