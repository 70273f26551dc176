#ifndef MULTIPLEPREVIEWBUTTON_H
#define MULTIPLEPREVIEWBUTTON_H

#include "comm/CommWidget.h"

#include <QFont>

class QLabel;
class QPushButton;

// The small panel floating at the right edge of the device grid when two or more devices are
// paired. Collapsed it is an 80 x 60 "<<" button; unfolded it adds a multi-preview picture and
// the word "MULTIPLE" written downwards, both of which ask the grid for the live view of all
// paired devices. The grid places, shows and hides it; the panel only toggles and signals.
class MultiplePreviewButton : public CommWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 80;
    static constexpr int kCollapsedHeight = 60;

    explicit MultiplePreviewButton(QWidget *parent = nullptr);

    void setExpand(bool on);
    bool isExpand() const { return m_isExpand; }
    // The translated word with a line feed after every character.
    QString getVerticalText() const;
    // The caption's laid-out height plus 60; 0 before the caption exists.
    int getTextHeight() const;
    void retranslateUi() override;

    QPushButton *expandButton() const { return m_expandBtn; }
    QLabel *pictureLabel() const { return m_picLabel; }
    QPushButton *textButton() const { return m_textBtn; }

signals:
    void sigShowMultiplePreviewPage();

public slots:
    void slotActionShow();
    void slotActionGoPreview();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *m_expandBtn = nullptr;
    QLabel *m_picLabel = nullptr;
    QPushButton *m_textBtn = nullptr;
    bool m_isExpand = false;
    int m_textHeight = 0;
    QFont m_font;
};

#endif // MULTIPLEPREVIEWBUTTON_H
