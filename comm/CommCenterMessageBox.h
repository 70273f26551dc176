#ifndef COMMCENTERMESSAGEBOX_H
#define COMMCENTERMESSAGEBOX_H

#include "comm/CommMessageBox.h"

class QLabel;

// The usual confirmation: a bold title over a word-wrapped text, optionally with a warning icon
// left of the text. Deletes itself when it closes.
class CommCenterMessageBox : public CommMessageBox
{
    Q_OBJECT
public:
    explicit CommCenterMessageBox(QWidget *owner);

    void setMessage(const QString &title, const QString &text, int alignment);
    // Instead of setMessage, once, on a new box.
    void setWarningMessage(const QString &title, const QString &text, int alignment);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *textLabel() const { return m_textLabel; }
    QLabel *iconLabel() const { return m_iconLabel; }

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QLabel *m_iconLabel = nullptr;
};

#endif // COMMCENTERMESSAGEBOX_H
