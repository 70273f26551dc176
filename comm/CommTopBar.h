#ifndef COMMTOPBAR_H
#define COMMTOPBAR_H

#include <QWidget>

class QLabel;
class QTimer;

// The title bar across the top of a page: a back arrow at the left and the centred title on a
// dark band, one tenth of the screen high. A release on the arrow sends the key click, emits
// backSignal() and pops the inner page stack, so pages need no code of their own to go back.
// The arrow answers only from 520 ms after the bar was shown ("CTBarTmr"), so that a touch that
// opened the page cannot close it again.
class CommTopBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kArmMs = 520;
    static constexpr int kIdleMs = 30000;

    // Dark: the dark band with a white title. White: setWhiteStyle's. Transparent:
    // setTransparentStyle's.
    enum class Look { Dark, White, Transparent };

    // Built in its look from the start, so that its style sheets are resolved once.
    explicit CommTopBar(QWidget *parent = nullptr, Look look = Look::Dark);

    void setTitle(const QString &title);
    void setTitleFont(const QFont &font);
    // Translucent band over video: clear arrow and title backgrounds. A page that knows its
    // look when it builds the bar passes it to initTopBar instead.
    void setTransparentStyle();
    // White band with a dark arrow, 7/10 of the bar high, centred in its square.
    void setWhiteStyle();

    QLabel *titleLabel() const { return m_title; }
    QLabel *backLabel() const { return m_back; }
    bool isArmed() const { return m_armed; }

signals:
    void backSignal();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void goBack();
    void showBackPicture(Look look);
    void restyle();

    QLabel *m_title = nullptr;
    QLabel *m_back = nullptr;
    QTimer *m_armTimer = nullptr;
    bool m_armed = false;
};

#endif // COMMTOPBAR_H
