#ifndef HUGEICTESTFORM_H
#define HUGEICTESTFORM_H

#include "systest/SysTestConfig.h"
#include "systest/SysTestPage.h"

#include <QByteArray>
#include <QPointer>

class ProgramRunner;
class QPushButton;
class QTimer;
struct ProgramResult;

// Factory test of the Wi-Fi chip that the doorbells join: while shown, once a second and in a
// fixed rotation, six figures of its link (signal of the first station, connection state,
// maximum transmit rate, station count, firmware version, and the signal device 0 reports
// through the controller), from the chip driver's files, its station-list command and the
// controller's cache. One button switches the chip between the card's two public codes; the
// style shown changes only when the controller confirms the switch (the menu hands it in).
//
// The tick counter is process-wide and never reset, so the rotation goes on across hides and
// shows. The station list is asked for through the program runner, asynchronously, at most one
// query in flight, each bounded to a second: row 1 changes when the answer arrives.
class HugeicTestForm : public SysTestPage
{
    Q_OBJECT
public:
    static constexpr int kTickMs = 1000;
    static constexpr int kStationQueryMs = 1000;
    static constexpr const char *kStationCommand = "/etc/init/hugeic/iwpriv";

    explicit HugeicTestForm(QWidget *parent = nullptr);
    ~HugeicTestForm() override;

    void retranslateUi() override;
    // The style of the chip's public code now in force: 0 the test code, 1 the unit's own.
    void setHgTestStyle(int style);
    int hgTestStyle() const { return m_config.hg_test_style; }

    QPushButton *codeButton() const { return m_button; }
    QTimer *tickTimer() const { return m_timer; }
    bool isStationQueryRunning() const;
    // The process-wide tick counter: ticks done so far by every instance.
    static int tickCount();

public slots:
    void timeUpdate();
    void slotActionShowTest();

signals:
    // A station query ended and row 1 shows its result.
    void stationQueryFinished(int rssi);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void startStationQuery();
    void stationQueryDone(const ProgramResult &result);
    void showSignal(QLabel *label, int rssi);
    void showFailed(QLabel *label);
    void showNumber(QLabel *label, int value);
    void showDriverText(QLabel *label, const char *path, bool redWhenDisconnected);

    QPushButton *m_button = nullptr;
    QTimer *m_timer = nullptr;
    QPointer<ProgramRunner> m_query;
    SysTestConfig m_config = {};
};

// The rssi of station `index` of the station-list command's output: -888 when index is above
// 7 or the list holds no such station.
int getHgStaRssi(const QByteArray &output, int index);

#endif // HUGEICTESTFORM_H
