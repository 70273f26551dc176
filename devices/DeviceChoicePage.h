#ifndef DEVICECHOICEPAGE_H
#define DEVICECHOICEPAGE_H

#include "comm/CommRequestPage.h"

#include <QList>

class CommListItem;
class QPushButton;

// A per-device page of mutually exclusive options (the monitor-time and motion pages): one row
// with a check mark each. A tap on a mark, or a release anywhere on its row, marks that option
// alone and sends it at once, also when it was marked already; loading the stored value marks
// it without sending. After a refusal or a time-out the base shows the stored value again.
class DeviceChoicePage : public CommRequestPage
{
    Q_OBJECT
public:
    QList<CommListItem *> rows() const { return m_rows; }
    QList<QPushButton *> buttons() const { return m_buttons; }

    // Marks `button` alone and sends its option.
    void selectChoice(QWidget *button);

protected:
    // `count` rows; the page builds and lays them out.
    DeviceChoicePage(int count, QWidget *parent);

    // Marks option `index` alone; none for an index outside the options. Sends nothing.
    void markChoice(int index);
    // Sends option `index` (the page's request).
    virtual void sendChoice(int index) = 0;

    // A release anywhere on a row chooses that row, like a tap on its mark.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void slotChoiceClicked();

    QList<CommListItem *> m_rows;
    QList<QPushButton *> m_buttons;
};

#endif // DEVICECHOICEPAGE_H
