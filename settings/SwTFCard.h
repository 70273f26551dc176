#ifndef SWTFCARD_H
#define SWTFCARD_H

#include "comm/CommCenterMessageBox.h"
#include "comm/CommRequestPage.h"

#include <QPointer>

class CommListItem;
class QLabel;
class QProgressBar;

// The SD-card page of the system settings: free and total capacity as a text, the used share as
// a bar, and formatting behind a confirmation box and a 10 s busy panel. The capacities come
// from the facade (sdCardChange: the controller's card information, and a successful format
// reply, which the dispatcher caches before the page sees it); the page follows them for its
// whole life, shown or not. Leaving the page does not stop the format wait: its time-out and a
// late reply still give their toasts.
class SwTFCard : public CommRequestPage
{
    Q_OBJECT
public:
    static constexpr int kFormatWaitMs = 10000;

    explicit SwTFCard(QWidget *parent = nullptr);

    void retranslateUi() override;

    // The used share in whole percent, taken upward; 0 without a readable card.
    static int usedPercent(double totalCapacity, double freeCapacity);

    // How long the busy panel waits for the format reply (a slow controller, a test).
    void setFormatWaitMs(int ms) { m_formatWaitMs = ms; }

    QLabel *capacityLabel() const { return m_capacityLabel; }
    QProgressBar *usageBar() const { return m_usageBar; }
    CommListItem *formatItem() const { return m_formatItem; }
    // The format question while it is open, else null.
    CommCenterMessageBox *formatBox() const { return m_formatBox.data(); }

public slots:
    void formatEvent();
    void changeSdInfo(bool exists, double totalCapacity, double currentCapacity);

protected:
    Texts requestTexts(quint32 requestId) const override;

private:
    void startFormat();

    CommListItem *m_capacityItem = nullptr;
    CommListItem *m_formatItem = nullptr;
    QLabel *m_capacityLabel = nullptr;
    QProgressBar *m_usageBar = nullptr;
    double m_total = 0;
    double m_free = 0;
    int m_formatWaitMs = kFormatWaitMs;
    QPointer<CommCenterMessageBox> m_formatBox;
};

#endif // SWTFCARD_H
