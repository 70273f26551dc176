#ifndef DRUMSETBOX_H
#define DRUMSETBOX_H

#include "comm/CommCenterMessageBox.h"

#include <QList>
#include <QStringList>

class QLabel;
class RollingWidget;

// What the date box and the time box share: a confirmation box whose content is three drum
// pickers side by side, each under its caption. The boxes give the captions, each drum's range
// and start value; the owner reads the drums' values in its okSignal handler (the box deletes
// itself when it closes).
class DrumSetBox : public CommCenterMessageBox
{
    Q_OBJECT
public:
    struct Column
    {
        QString caption;
        int min;
        int max;
        int value;
    };

    QList<QLabel *> labels() const { return m_labels; }
    QList<RollingWidget *> drums() const { return m_drums; }

protected:
    // `framed`: the date box's look (spaced grid, captions underlined); the time box keeps the
    // layout's defaults.
    DrumSetBox(const QList<Column> &columns, bool framed, QWidget *owner);

    // The drum's value as the user sees it (within its range).
    int drumValue(int column) const;

private:
    QList<QLabel *> m_labels;
    QList<RollingWidget *> m_drums;
};

#endif // DRUMSETBOX_H
