#ifndef VIDEOPREVIEWITEM_H
#define VIDEOPREVIEWITEM_H

#include <QImage>
#include <QWidget>

// The preview area of a device card: in the device state the device's last recorded picture
// (scaled once when it is set), a play icon and the signal icon; in the no-device state the
// "add device" picture and text. A release away from the edges opens the live view (device
// state) or the sub-device page (no-device state).
class VideoPreviewItem : public QWidget
{
    Q_OBJECT
public:
    // A release closer than this to an edge does nothing: a touch sliding off the card.
    static constexpr int kEdgeMargin = 10;

    VideoPreviewItem(int dev_no, QWidget *parent = nullptr);

    void setSignal(int level);
    int signal() const { return m_signal; }
    void setImage(const QImage &image);
    QImage image() const { return m_image; }
    void setDevExist(bool exist) { m_devExist = exist; }
    bool devExist() const { return m_devExist; }
    // Loads and scales the picture file (local 8-bit path) to the current size; without a path,
    // or when the file does not decode, the grey placeholder. No repaint: the grid shows the
    // card right after.
    void setPicture(const char *path);
    // The grey placeholder now, and the card picture at `devicePath` once it is decoded (off the
    // GUI thread); a picture refused or undecodable leaves the placeholder. A later picture or
    // image set in between wins.
    void setCardPicture(const QString &devicePath);

    // The rectangle of the signal icon for the current size.
    QRect signalRect() const;
    // The rectangle of the play icon for the current size.
    QRect playIconRect() const;

signals:
    void sigPlayVideo();
    void sigChangeRefreshFlag(bool flag);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawPicture(QPainter &p);
    void drawSignal(QPainter &p);
    void drawNoDevice(QPainter &p);

    void setPlaceholder();

    QImage m_image;
    int m_signal = 3;
    int m_screenWidth = 0;
    bool m_devExist = true;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
};

#endif // VIDEOPREVIEWITEM_H
