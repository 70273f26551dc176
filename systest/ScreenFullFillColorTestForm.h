#ifndef SCREENFULLFILLCOLORTESTFORM_H
#define SCREENFULLFILLCOLORTESTFORM_H

#include <QColor>
#include <QDialog>
#include <QString>

class QTimer;

// The frameless, screen-filling dialog of the screen colour tests. It runs one pattern and
// closes itself: the eight colours one after another, one second each, with the colour's name in
// the top tenth (mode 0), or the eight colours as bars side by side for three seconds, in columns
// (mode 1) or in rows (mode 2). Nothing on it reacts to touches; its own step timer ends it.
class ScreenFullFillColorTestForm : public QDialog
{
    Q_OBJECT
public:
    enum Mode { FullColours = 0, Columns = 1, Rows = 2 };
    static constexpr int kColourCount = 8;

    // One entry of the colour list shared by both kinds of pattern.
    struct Colour
    {
        QColor colour;
        const char *name;
        const char *code;
        bool darkText; // black text on light colours, white text on dark ones
    };
    static const Colour &colourAt(int index);

    explicit ScreenFullFillColorTestForm(QWidget *parent = nullptr);

    // Starts a pattern from its first step.
    void startTest(int mode);

    int mode() const { return m_mode; }
    int step() const { return m_step; }
    QTimer *stepTimer() const { return m_timer; }

public slots:
    // One second of the pattern: the next colour, or the end of the run.
    void timeUpdate();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintBars(class QPainter &painter);
    void paintFullColour(class QPainter &painter);

    QTimer *m_timer = nullptr;
    int m_step = 0;
    int m_mode = FullColours;
};

#endif // SCREENFULLFILLCOLORTESTFORM_H
