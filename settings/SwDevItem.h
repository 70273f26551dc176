#ifndef SWDEVITEM_H
#define SWDEVITEM_H

#include "comm/CommListItem.h"

class QPushButton;

// One row of the sub-device page: the device's picture (monitor camera or doorbell) and name,
// "Detail", which opens the device's full-screen live view, and "Delete", which asks the page
// to remove it. The cloud variant has no "Delete": devices are removed through its app.
class SwDevItem : public CommListItem
{
    Q_OBJECT
public:
    // With `list` the row is made in the list that shows it (see CommListItem).
    explicit SwDevItem(QWidget *list = nullptr);

    // Shows settings-file slot `dev_no` (name and picture).
    void setDevNo(int dev_no);
    int devNo() const { return m_devNo; }
    // The picture shown: the monitor camera's or the doorbell's.
    QString pictureName() const { return m_picture; }
    void refreshViewData();
    void retranslateUi() override;

    QPushButton *detailButton() const { return m_detailBtn; }
    // Null in the cloud variant.
    QPushButton *deleteButton() const { return m_deleteBtn; }

signals:
    void sigActionDelete(int dev_no);

public slots:
    void slotActionDelete();
    void slotActionShowVideo();

private:
    int m_devNo = 0;
    QString m_picture;
    QPushButton *m_detailBtn = nullptr;
    QPushButton *m_deleteBtn = nullptr;
};

#endif // SWDEVITEM_H
