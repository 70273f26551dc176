/*
 * Replaces QLineEdit's mouse and key handling so the field never gets a selection; Home and End
 * set the cursor directly instead of going through the base handler.
 */
#include "devices/MessageLineEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>

MessageLineEdit::MessageLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void MessageLineEdit::mousePressEvent(QMouseEvent *event)
{
    const int target = cursorPositionAt(event->pos());
    // Moves one character whatever the distance, and the base handler never sees the press, so no
    // selection or drag begins.
    if (target > cursorPosition())
        cursorForward(false, 1);
    else if (target < cursorPosition())
        cursorBackward(false, 1);
}

void MessageLineEdit::mouseDoubleClickEvent(QMouseEvent *)
{
}

void MessageLineEdit::mouseMoveEvent(QMouseEvent *)
{
}

void MessageLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy)
        || event->matches(QKeySequence::Paste))
        return;
    if (event->key() == Qt::Key_Home) {
        setCursorPosition(0);
        return;
    }
    if (event->key() == Qt::Key_End) {
        setCursorPosition(text().size());
        return;
    }
    QLineEdit::keyPressEvent(event);
}
