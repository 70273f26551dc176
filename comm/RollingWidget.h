#ifndef ROLLINGWIDGET_H
#define ROLLINGWIDGET_H

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QVector>
#include <QWidget>

// The drum picker: a column of values with the current one in the middle between two thin
// lines and its neighbours above and below in smaller, dimmed type. The finger drags the
// column; on release it snaps to the nearest value and the next paint emits
// currentValueChange. Works on a numeric range or on a list of texts (the index is the value).
class RollingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RollingWidget(Qt::Orientation orientation, QWidget *parent = nullptr);

    // Stores the value as given; it is brought into the range where it is used, so it may be
    // set before or after the range or the text list.
    void setCurrentValue(int value);
    void setRange(int min, int max);
    // An empty list changes nothing.
    void setTextList(const QStringList &texts);

    // The value the picker shows: the stored value within the current range.
    int currentValue() const;
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    bool isTextMode() const { return m_textMode; }
    int offset() const { return m_offset; }
    int itemLength() const;

    int m_showCount = 5; // visible item count

signals:
    void currentValueChange(int value);

protected:
    bool event(QEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    struct Bounds {
        int low;
        int high;
    };
    // The range the value may take; in text mode never beyond the list.
    Bounds bounds() const;
    void pointerMoved(int y);
    void pointerReleased();
    void paintValue(QPainter &painter, int value, int displacement);

    int m_orientation;
    bool m_textMode = false;
    QStringList m_texts;
    QVector<QFont> m_fonts;
    int m_currentValue = 0;
    int m_offset = 0;
    int m_max = 0;
    int m_min = 0;
    int m_pressPos = 0;
    int m_step = 1;
    QColor m_backgroundColor{255, 255, 255};
    QColor m_middleColor{0, 0, 255};
    QColor m_dimColor{0, 0, 0, 150};
    QColor m_lineColor{0, 0, 0};
    QFont m_font;
    bool m_changePending = false;
    bool m_pressed = false;
};

#endif // ROLLINGWIDGET_H
