#ifndef DAYLABEL_H
#define DAYLABEL_H

#include <QLabel>
#include <QString>

// One day cell of the month calendar. Its dynamic property "type" says what the cell shows
// and whether it can be picked: 1 today, 2 a day of the previous month, 3 a day of the next
// month, 4 a weekday, 5 a weekend day, 6 a day with records. Cells of the neighbouring months
// take no hover mark and are drawn in the cell background colour, so they look empty.
class DayLabel : public QLabel
{
    Q_OBJECT
public:
    enum Type { Today = 1, PrevMonth = 2, NextMonth = 3, Weekday = 4, Weekend = 5, RecordDay = 6 };

    explicit DayLabel(QWidget *parent = nullptr);

    void setDay(int day);
    int day() const { return m_day; }
    QString dayText() const { return m_dayText; }
    // Both repaint the cell.
    void setType(int type);
    int type() const;
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    bool isHovered() const { return m_hovered; }

    // The colour the day text is drawn in while neither hovered nor selected; invalid for a
    // type that draws no text.
    static QColor textColor(int type);

signals:
    void signalClicked(int ntype, int day);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool isNeighbourDay() const;

    int m_day = 0;
    QString m_dayText;
    bool m_hovered = false;
    bool m_selected = false;
};

#endif // DAYLABEL_H
