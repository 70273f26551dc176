#ifndef COMMLISTITEM_H
#define COMMLISTITEM_H

#include "comm/CommWidget.h"
#include "comm/PictureLabel.h"

#include <QPixmap>
#include <QVector>

class CommSlider;
class CommSwitchButton;
class QLabel;
class QProgressBar;

// One white row of a settings list: an optional icon and the name at the left, an optional
// arrow at the right end, and controls (switch, slider, progress bar, value text) lined up
// right-aligned from the arrow towards the name, half an inset apart; the first control added
// sits leftmost. The row lays its children out on every resize. A row with an arrow reacts to
// a release anywhere on it: shortly after, it sends the key click and emits nextOptionSignal.
//
// Rows are mostly built on pages nobody sees yet: while a row is not visible, a layout pass
// (updateLayout, and so addWidget and setNextOption) only notes the inset it changes and the
// children are placed once, at the row's next resize or show, where they would have been after
// the same passes. Asking every control for its size hint (which loads its font) at each pass
// was most of what building a row cost.
class CommListItem : public CommWidget
{
    Q_OBJECT
public:
    static constexpr int kIconSize = 50;
    static constexpr int kIconGap = 20;
    static constexpr int kNextOptionDelayMs = 5;

    // A row given its list here is adopted before it has a style sheet or children: adopting a
    // finished row (addItem does that for a row made without one) resolves them all again.
    explicit CommListItem(QWidget *list = nullptr);

    void setName(const QString &name);
    // Adds the arrow that leads to a sub-page; once per row.
    void setNextOption();
    // The icon takes its place at the row's next layout.
    void setIcon(const QPixmap &picture);
    // A picture file, as made with getPicPath; read when the row is first shown.
    void setIcon(const char *path);

    // Appends a control that is already a child of the row; it is placed at the next layout.
    void appendWidget(QWidget *w);
    // Makes the row the control's parent, appends it and lays the row out.
    void addWidget(QWidget *w);

    // Row controls, created as children of the row and placed at its next layout.
    CommSlider *addSlider(int value);
    QProgressBar *addProgressBar(int value);
    CommSwitchButton *addSwitchButton();

    // Places the children now on a visible row; on a hidden one at its next resize or show.
    void updateLayout();
    // True while a layout pass of a hidden row still has its children to place.
    bool layoutPending() const { return m_placePending; }

    QLabel *nameLabel() const { return m_name; }
    QLabel *nextOptionLabel() const { return m_nextOption; }
    PictureLabel *iconLabel() const { return m_icon; }
    int inset() const { return m_inset; }
    int nameWidth() const { return m_nameWidth; }
    QVector<QWidget *> extraWidgets() const { return m_widgets; }

signals:
    void nextOptionSignal();

public slots:
    void nextOption();

protected:
    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The part of a pass that carries over to the next one: the name width from the old inset.
    void advanceInset();
    void placeChildren();
    PictureLabel *makeIconLabel();

    QLabel *m_name = nullptr;
    QLabel *m_nextOption = nullptr;
    PictureLabel *m_icon = nullptr;
    int m_inset = 0;
    int m_nameWidth = 0;
    int m_iconSize = 0;
    QVector<QWidget *> m_widgets;
    bool m_placePending = false;
};

#endif // COMMLISTITEM_H
