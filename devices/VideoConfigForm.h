#ifndef VIDEOCONFIGFORM_H
#define VIDEOCONFIGFORM_H

#include <QString>
#include <QWidget>

class CommSlider;
class QGridLayout;
class QLabel;

// The semi-transparent settings panel the live view opens over the video: the indoor unit's
// talk volume, the talk volume of the outdoor device shown in the selected tile, and the
// screen backlight. Each slider sends one request when the finger is lifted; the panel writes
// nothing itself and shows what the controller stored in the settings file, re-read by
// setDevNo. The live view reports the answers to the volume requests.
class VideoConfigForm : public QWidget
{
    Q_OBJECT
public:
    explicit VideoConfigForm(QWidget *parent = nullptr);
    ~VideoConfigForm() override;

    // Points the middle row at a device and re-reads all three values.
    void setDevNo(int devNo);
    int devNo() const { return m_devNo; }
    void refreshValues();
    void retranslateUi();

    // Builds the slider's style sheet (both orientations) and sets it; returns it.
    static QString setSliderStyle(CommSlider *slider, int size, const QString &groove,
                                  const QString &subPage, const QString &handleRing,
                                  const QString &handleCentre);

    CommSlider *indoorSlider() const { return m_indoorSlider; }
    CommSlider *outdoorSlider() const { return m_outdoorSlider; }
    CommSlider *brightnessSlider() const { return m_brightnessSlider; }
    QLabel *indoorLabel() const { return m_indoorLabel; }
    QLabel *outdoorLabel() const { return m_outdoorLabel; }
    QLabel *brightnessLabel() const { return m_brightnessLabel; }

public slots:
    void slotActionIndoorVolumeChange(int volume);
    void slotActionOutdoorVolumeChange(int volume);
    void slotActionBrightnessChange(int brightness);

signals:
    // A volume request went out (the live view waits for its reply).
    void requestSent(quint32 requestId, int devNo);

private:
    CommSlider *addRow(int row, QLabel **label);

    // No device until the live view points the panel at one: the middle row then sends
    // nothing and shows 0.
    int m_devNo = -1;
    QGridLayout *m_gridLayout = nullptr;
    QLabel *m_indoorLabel = nullptr;
    QLabel *m_outdoorLabel = nullptr;
    QLabel *m_brightnessLabel = nullptr;
    CommSlider *m_indoorSlider = nullptr;
    CommSlider *m_outdoorSlider = nullptr;
    CommSlider *m_brightnessSlider = nullptr;
};

#endif // VIDEOCONFIGFORM_H
