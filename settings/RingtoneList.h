#ifndef RINGTONELIST_H
#define RINGTONELIST_H

#include "comm/CommChoiceList.h"

// The list of the ring-tone chooser: one row per catalogue entry (row 0 is mute), the stored
// tone checked, and a play button in the current row (never in the mute row) that asks for a
// preview of that tone.
class RingtoneList : public CommChoiceList
{
    Q_OBJECT
public:
    static constexpr int kButtonColumn = 1;

    explicit RingtoneList(QWidget *parent = nullptr);

    // The play button of a row, null when the row has none.
    QWidget *playButton(int row) const;

signals:
    // The play button of the current row was released; `value` is that row.
    void play(int value);

public slots:
    // Moves the highlight and the play button to the current row.
    void currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn) override;

private:
    QWidget *createPlayButton();
};

#endif // RINGTONELIST_H
