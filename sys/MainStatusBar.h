#ifndef MAINSTATUSBAR_H
#define MAINSTATUSBAR_H

#include <QVector>
#include <QWidget>

#include <functional>

class ElectricIcon;
class WifiIcon;
class MissIcon;
class TimeIcon;
class TFIcon;
class MuteIcon;

// The strip across the top of the root widget: the clock at the left end (only away from the
// home page) and, right-aligned, the battery, Wi-Fi, SD-card, mute and missed-event icons.
// Others decide what is shown; the bar places the visible icons. Inserting an SD card (its icon
// going from hidden to shown) runs the checks that react to a card.
class MainStatusBar : public QWidget
{
    Q_OBJECT
public:
    // screenType 1 selects the sizes of the 1024x600 profile, anything else those of 1280x800.
    static MainStatusBar *getInstance(int screenType = 0, QWidget *parent = nullptr);

    explicit MainStatusBar(int screenType, QWidget *parent = nullptr);

    void setElectric(int percent);
    void setElectricShow(bool show);

    bool isWifiShow() const;
    void setWifiShow(bool show);
    void setWifiLevel(int level);
    void setWifiConnecting();
    void setWifiDisconnect();

    bool isTFShow() const;
    void setTFCardShow(bool present, bool hasCapacity);

    bool isMuteShow() const;
    void setMuteShow(bool show);

    void setMissPirShow(bool show);
    void setMissCallShow(bool show);
    void setMissMessageShow(bool show);

    void showTimeIcon();
    void hideTimeIcon();
    bool isTimeMode() const { return m_timeMode; }

    void updateLayout();
    void showIcon(QWidget *icon);
    void hideIcon(QWidget *icon);

    // One check that reacts to an inserted card. `run` returns the check's own result;
    // `endsInsertion`, where given, decides from that result that the checks after it must not
    // run for this insertion (for example because the card is being unmounted under them).
    struct CardCheck
    {
        std::function<int()> run;
        std::function<bool(int)> endsInsertion;
    };
    // What runs, in order, when a card is inserted. The bar knows none of the checks itself:
    // the start-up code hands them in (the identity, update and factory-test checks live on
    // the pages' floor). None by default.
    void setCardInsertChecks(const QVector<CardCheck> &checks) { m_cardChecks = checks; }
    const QVector<CardCheck> &cardInsertChecks() const { return m_cardChecks; }

    ElectricIcon *electricIcon() const { return m_electric; }
    WifiIcon *wifiIcon() const { return m_wifi; }
    MissIcon *missPirIcon() const { return m_missPir; }
    MissIcon *missCallIcon() const { return m_missCall; }
    MissIcon *missMessageIcon() const { return m_missMessage; }
    TimeIcon *timeIcon() const { return m_time; }
    TFIcon *tfIcon() const { return m_tf; }
    MuteIcon *muteIcon() const { return m_mute; }
    // The right-aligned icons in placement order, right to left.
    const QVector<QWidget *> &icons() const { return m_icons; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool isShown(const QWidget *icon) const;
    static QSize placedSize(const QWidget *widget);

    static MainStatusBar *_instance;

    ElectricIcon *m_electric = nullptr;
    WifiIcon *m_wifi = nullptr;
    MissIcon *m_missPir = nullptr;
    MissIcon *m_missCall = nullptr;
    MissIcon *m_missMessage = nullptr;
    TimeIcon *m_time = nullptr;
    TFIcon *m_tf = nullptr;
    MuteIcon *m_mute = nullptr;
    bool m_timeMode = false;
    QVector<QWidget *> m_icons;
    QVector<CardCheck> m_cardChecks;
};

#endif // MAINSTATUSBAR_H
