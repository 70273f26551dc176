#ifndef PLATELABEL_H
#define PLATELABEL_H

#include <QLabel>
#include <QString>

// A label whose text stands on a picture stretched over the whole label (the plate), as a
// style sheet's border-image would draw it. Drawn here instead: the style sheet engine looks a
// border-image's file up again for every rule and state it resolves, thousands of times for
// the panels built at start-up. The picture is read at the first paint, once for all labels
// (SharedPictures).
class PlateLabel : public QLabel
{
public:
    explicit PlateLabel(QWidget *parent = nullptr);

    void setPlate(const QString &file);
    QString plate() const { return m_plate; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_plate;
};

#endif // PLATELABEL_H
