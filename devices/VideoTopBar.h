#ifndef VIDEOTOPBAR_H
#define VIDEOTOPBAR_H

#include <QWidget>

class QLabel;
class QPushButton;

// The semi-transparent strip across the top of the live view: the selected channel's title,
// how long its tile has been playing, the device's signal level, a small talk or motion icon,
// and three buttons (settings pop-up, sound on/off, clarity). It knows nothing of channels:
// the live view pushes every value in and acts on the three signals.
//
// The arrangement follows the selected channel's mode: 1 monitor (settings, sound, clarity,
// time, signal), 2 motion and 3 call (settings, clarity always disabled, mode icon, time,
// signal), and -1 while the call prompt is shown (title only). setMode re-arranges only on a
// change of mode; resetState and changeModeView always do.
class VideoTopBar : public QWidget
{
    Q_OBJECT
public:
    VideoTopBar(int mode, QWidget *parent = nullptr);
    ~VideoTopBar() override;

    void setTitle(const QString &text);
    // "mm:ss", minutes with at least two digits (6000 s gives "100:00").
    void setPlayTime(int secs);
    void setChannelCount(int n);
    // Levels 0 to 4 show their picture; any other level empties the label.
    void setSignal(int level);
    void setModeIcon(int mode);
    void changeTalkIcon(bool show);
    void setSoundIcon(bool mute);
    void setClarityIcon(bool clarity);
    void setBtnEnabled(bool on);
    void setSingleView(int mode, bool single);
    void setMode(int mode);
    void changeModeView(int mode);
    void resetState();
    // Leaves the live view: the full-screen stack returns to its root page.
    void backEvent();

    int mode() const { return m_mode; }
    bool muteMark() const { return m_muteMark; }
    bool clarityMark() const { return m_clarityMark; }

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *backLabel() const { return m_backLabel; }
    QLabel *channelLabel() const { return m_channelLabel; }
    QLabel *signalLabel() const { return m_signalLabel; }
    QLabel *modeLabel() const { return m_modeLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QPushButton *setButton() const { return m_setBtn; }
    QPushButton *soundButton() const { return m_soundBtn; }
    QPushButton *clarityButton() const { return m_clarityBtn; }
    // The picture name each button shows now ("/device/hd.png", ...); empty before the first.
    QString soundIconName() const { return m_soundIconName; }
    QString clarityIconName() const { return m_clarityIconName; }

signals:
    void sigChangeSound(bool flag);
    void sigChangeClarity(bool flag);
    void sigConfigFormClicked();

public slots:
    void slotActionChangeSound();
    void slotActionChangeClarity();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *makeButton();
    void setButtonIcon(QPushButton *button, const QString &name);
    void setLabelPicture(QLabel *label, const QString &name);
    void arrangeEvent(int barHeight, int button);
    void arrangeMonitor(int barHeight, int button);

    QLabel *m_titleLabel = nullptr;
    QLabel *m_backLabel = nullptr;
    int m_mode = -1;
    QPushButton *m_setBtn = nullptr;
    QPushButton *m_soundBtn = nullptr;
    QPushButton *m_clarityBtn = nullptr;
    QLabel *m_channelLabel = nullptr;
    QLabel *m_signalLabel = nullptr;
    QLabel *m_modeLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    bool m_muteMark = false;
    bool m_clarityMark = false;
    QString m_soundIconName;
    QString m_clarityIconName;
};

#endif // VIDEOTOPBAR_H
