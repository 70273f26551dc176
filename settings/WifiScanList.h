#ifndef WIFISCANLIST_H
#define WIFISCANLIST_H

#include "comm/CommTableWidget.h"
#include "sys/CommHander.h"

#include <QVector>

// The scan page's list of networks: one row per scanned network, its signal level as a
// picture and its name as plain text (names come from the air and are never read as markup).
// The current row is marked by a bar at its left; each change of the current row to a valid
// row is reported.
class WifiScanList : public CommTableWidget
{
    Q_OBJECT
public:
    explicit WifiScanList(QWidget *parent = nullptr);

    void setWifiList(const QVector<CommHander::WifiListItem> &list);
    void clearList();
    int pictureSize() const { return m_picSize; }

signals:
    void currentRowChanged(int currentRow);

public slots:
    void currentChangedEvent(int currentRow, int currentColumn, int previousRow, int previousColumn);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void styleRow(int row, bool current);
    void fitRowHeight(int row);

    int m_picSize = 30;
};

#endif // WIFISCANLIST_H
