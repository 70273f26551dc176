#ifndef COMMWTRANSITION_H
#define COMMWTRANSITION_H

#include "comm/CommWidget.h"
#include "comm/PlateLabel.h"

class QLabel;
class QTimer;

// The notice panel a page lays over itself while it waits for a reply: a dimmed veil with a
// centred message plate. A message stays until hidden (style 0), or counts whole seconds up
// (style 1) or down (style 2) and then hides itself, emitting sigTimeout() when asked to; while
// it counts with the time-out on, one to three dots follow the text. Pages hide it with an
// empty text or 0 ms.
class CommWTransition : public CommWidget
{
    Q_OBJECT
public:
    static constexpr int kTickMs = 1000;
    static constexpr int kIdleMs = 30000;

    explicit CommWTransition(QWidget *parent = nullptr);

    void setFontSize(int px);

    PlateLabel *label() const { return m_label; }
    QTimer *closeTimer() const { return m_closeTimer; }
    // The dot counter shared by every panel of the process.
    static int dotCounter() { return s_dots; }

public slots:
    void showMessage(QString text, int showMillsec = 1000, int showStyle = 0,
                     bool enTimeout = false);
    void countDown();

signals:
    void sigTimeout();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void finishCount();

    PlateLabel *m_label = nullptr;
    QTimer *m_closeTimer = nullptr;
    int m_counter = 0;
    int m_total = 0;
    QString m_text;
    int m_style = 0;
    bool m_enTimeout = false;

    static int s_dots;
};

#endif // COMMWTRANSITION_H
