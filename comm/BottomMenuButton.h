#ifndef BOTTOMMENUBUTTON_H
#define BOTTOMMENUBUTTON_H

#include <QWidget>

class QLabel;
class QPushButton;

// An icon button with a white caption under it (the bottom menu of the device cards). A click
// on the icon or a release on the caption emits released().
class BottomMenuButton : public QWidget
{
    Q_OBJECT
public:
    BottomMenuButton(const QString &text, QWidget *parent);

    void setText(const QString &text);
    // `path` is a full file path, as getPicPath gives it.
    void setIcon(const char *path);

    QLabel *caption() const { return m_caption; }
    QPushButton *iconButton() const { return m_button; }
    QSize iconSize() const { return QSize(m_iconWidth, m_iconHeight); }

signals:
    void released();

public slots:
    void releasedEvent();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepCaptionSize();

    QLabel *m_caption = nullptr;
    QPushButton *m_button = nullptr;
    int m_iconWidth = 0;
    int m_iconHeight = 0;
    int m_captionPt = 0;
};

#endif // BOTTOMMENUBUTTON_H
