#ifndef POWERSETFORM_H
#define POWERSETFORM_H

#include "comm/CommRequestPage.h"
#include "comm/RollingWidget.h"

#include <QPointer>

class CommListItem;
class CommSwitchButton;
class QLabel;


// The power page of one paired device: remaining battery and kind of supply, the low-battery
// alarm threshold chosen in a drum picker (5, 10, 20 or 30 %), and the device's LED switch.
// Two device models with firmware up to a fixed build cannot switch their LED; the row is
// hidden for them. The values are read when setDevNo names the device; a refused or unanswered
// change shows the stored values again. The wall penetration row exists but is never shown.
class PowerSetForm : public CommRequestPage
{
    Q_OBJECT
public:
    static constexpr int kOptionCount = 4;
    // The last firmware build of the gated models without a switchable LED.
    static constexpr quint64 kLastBuildWithoutLed = 202301040032ULL;

    explicit PowerSetForm(QWidget *parent = nullptr);

    void refreshViewData() override;
    void retranslateUi() override;

    // Whether a device of this type, client id and firmware text lacks the LED switch.
    static bool ledRowHidden(const QString &devType, const QString &clientId, const QString &firmware);
    // The picker option a stored threshold (percent) opens on, and the percent an option sends.
    static int optionForPercent(int percent);
    static int percentForOption(int index);

    CommListItem *batteryRow() const { return m_batteryRow; }
    CommListItem *supplyRow() const { return m_supplyRow; }
    CommListItem *thresholdRow() const { return m_thresholdRow; }
    CommListItem *ledRow() const { return m_ledRow; }
    CommListItem *wallRow() const { return m_wallRow; }
    QLabel *batteryLabel() const { return m_batteryLabel; }
    QLabel *supplyLabel() const { return m_supplyLabel; }
    QLabel *thresholdLabel() const { return m_thresholdLabel; }
    CommSwitchButton *ledSwitch() const { return m_ledSwitch; }
    RollingWidget *picker() const { return m_picker; }
    int optionIndex() const { return m_optionIndex; }

public slots:
    void slotActionSave();
    void nextOptionEvent();

protected:
    Texts requestTexts(quint32 requestId) const override;

private:
    void setSwitch(CommSwitchButton *button, bool value);
    void ledToggled(bool checked);
    void wallToggled(bool checked);
    void sizeLabels();

    CommListItem *m_batteryRow = nullptr;
    CommListItem *m_supplyRow = nullptr;
    CommListItem *m_thresholdRow = nullptr;
    CommListItem *m_ledRow = nullptr;
    CommListItem *m_wallRow = nullptr;
    QLabel *m_batteryLabel = nullptr;
    QLabel *m_supplyLabel = nullptr;
    QLabel *m_thresholdLabel = nullptr;
    CommSwitchButton *m_ledSwitch = nullptr;
    CommSwitchButton *m_wallSwitch = nullptr;
    // True while the page sets a switch itself: that toggle is not the user's.
    bool m_loading = false;
    QPointer<RollingWidget> m_picker;
    int m_optionIndex = 0;
};

#endif // POWERSETFORM_H
