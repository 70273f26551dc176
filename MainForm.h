#ifndef MAINFORM_H
#define MAINFORM_H

#include "comm/CommWidget.h"

#include <QImage>
#include <QMutex>
#include <QVector>

#include <memory>

class AdcRead;
class DevicesWidget;
class GpioInterrupt;
class MainFormUi;
class QDialog;
class QLabel;
class QTimer;
class SysSettings;

// The home page: clock and date over the background picture, the buttons to the device grid,
// the settings and the pairing QR page, the mute switch and, on battery, the power-supply panel.
//
// It owns the screen on/off logic of the interface: the screen-off timer, the wake-up by a touch
// anywhere (touches stay blocked for 200 ms after the screen comes on), the power key on GPIO 113
// (short press toggles the screen, a long press shows a countdown), the external-power line on
// GPIO 115 and the battery level from the ADC reader, with the power-off request on a battery
// that stays low. It creates the pages reached from it.
//
// MainForm.cpp holds the home screen and the screen on/off logic, MainFormPower.cpp the power
// key, the external power and the battery.
class MainForm : public CommWidget
{
    Q_OBJECT
public:
    // Battery figures (the reader's scaled ADC values).
    static constexpr int kBatchSize = 16;
    static constexpr int kScreenOnCorrection = 340;
    static constexpr int kElectricMinReset = 16391;
    static constexpr int kEmptyLevel = 14170;
    static constexpr int kFullLevel = 16389;
    static constexpr int kLowLevel = 13999;
    static constexpr int kLowRepeats = 4;

    static constexpr int kPowerKeyGpio = 113;
    static constexpr int kExternalPowerGpio = 115;
    static constexpr int kOpenTouchMs = 200;
    static constexpr int kPressTickMs = 1000;
    static constexpr int kKeyDebounceMs = 50;
    static constexpr int kPowerBackDebounceMs = 50;
    static constexpr int kPowerLostDebounceMs = 1050;

    explicit MainForm(QWidget *parent = nullptr);
    ~MainForm() override;

    void retranslateUi() override;

    // Starts the screen-off timer with the screen-saver time while the page is visible (0
    // leaves it as it is); stops it otherwise.
    void startScreenOffTimer();
    // The translated weekday name of a day of week 1 (Monday) to 7; empty otherwise.
    static QString weekDayText(int dayOfWeek);

    // Battery: one sample in the buffer of the current screen state (dropped while external
    // power is present); a buffer of 16 is reduced at once.
    void addBatterySample(int value);
    // Reduces the current buffer (or the reader's value when it is empty) to a level, shows it
    // and asks for the power-off when the battery stays low.
    void calcElectric();
    // The shown percentage of a corrected battery value.
    static int batteryPercent(int value);

    void usbInEvent();
    void usbOutEvent();

    // State, for the owner and for tests.
    bool isScreenOn() const { return m_screenOn; }
    bool isUsbIn() const { return m_usbIn; }
    int screenSaverSec() const { return m_screenSaverSec; }
    int pressSec() const { return m_pressSec; }
    int electricMin() const { return m_electricMin; }
    quint8 lowCount() const { return m_lowCount; }
    bool hasBatterySample() const { return m_batterySampled; }
    QDialog *countDownDialog() const { return m_countDownDialog; }
    const QImage &backgroundImage() const { return m_bgImage; }
    GpioInterrupt *powerKeyWatcher() const { return m_pwrKeyGpio.get(); }
    GpioInterrupt *externalPowerWatcher() const { return m_usbGpio.get(); }
    AdcRead *adcReader() const { return m_adc; }
    DevicesWidget *devicesWidget() const { return m_devicesWidget; }
    SysSettings *sysSettings() const { return m_sysSettings; }

public slots:
    void aTouchEvent();
    void updateTime();
    void screenOnEvent();
    void screenOffEvent();
    void screenStateChange(bool bOnOff);
    void syncMute();
    void PwronPressEvent();
    void PwronReleasedEvent();
    void PwronPressTmrEvent();
    void PwronPressDebounce();
    void PwronReleasedDebounce();
    void UsbFallingDebounce();
    void UsbRisingDebounce();
    void ElectricChange();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void applyProfile();
    void setupButton(QLabel *button, QLabel *caption, const char *picture, const char *name);
    void setupQrButton();
    void setupMute();
    void loadBackground();
    void createTimersAndWatchers();
    void createPages();

    void showCountDownDialog();
    void setCountDown(int n);
    void closeCountDownDialog();

    std::unique_ptr<MainFormUi> m_ui;
    QDialog *m_countDownDialog = nullptr;
    QLabel *m_countDownLabel = nullptr;
    QImage m_bgImage;
    QTimer *m_screenOffTmr = nullptr;
    QTimer *m_openTouchTmr = nullptr;
    int m_screenSaverSec = 30;
    bool m_screenOn = true;
    // The process's watchers of the two lines, shared with the factory power-key test.
    std::shared_ptr<GpioInterrupt> m_pwrKeyGpio;
    std::shared_ptr<GpioInterrupt> m_usbGpio;
    AdcRead *m_adc = nullptr;
    QTimer *m_gpioPressTmr = nullptr;
    int m_pressSec = 0;
    QTimer *m_pwronDebounceTmr = nullptr;
    QTimer *m_usbDebounceTmr = nullptr;
    bool m_keyPressed = false;
    bool m_usbIn = true;
    QVector<int> m_onSamples;
    QVector<int> m_offSamples;
    QMutex m_sampleMutex;
    int m_electricMin = kElectricMinReset;
    quint8 m_lowCount = 0;
    // Set by the first sample the reader delivers. Until then the reader's value is only its
    // initial 0, which must not be taken for an empty battery.
    bool m_batterySampled = false;
    SysSettings *m_sysSettings = nullptr;
    DevicesWidget *m_devicesWidget = nullptr;
};

#endif // MAINFORM_H
