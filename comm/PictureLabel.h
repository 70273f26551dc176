#ifndef PICTURELABEL_H
#define PICTURELABEL_H

#include <QLabel>
#include <QPixmap>

#include <functional>

// A label whose picture is read when it is first needed: when the label is shown, painted or
// asked for its size. Every page is built at start-up while most of them stay hidden until
// they are opened; reading and scaling their pictures then would spend the start-up on what
// nobody sees yet. Size hints read the picture first, so a layout made before the first show
// is the same as with the picture set at once; a label of fixed size, which a layout gives
// that size anyway, keeps waiting. A label on screen takes its picture at once.
class PictureLabel : public QLabel
{
public:
    // Puts the picture on the label (setPixmap, or clear when there is none).
    using Show = std::function<void()>;

    explicit PictureLabel(QWidget *parent = nullptr);

    // Runs `show` now when the label is visible, else when it is first needed; replaces a
    // picture still waiting.
    void showWhenNeeded(Show show);
    // The picture file scaled to `size` as QPixmap::scaled does with `aspect` and `transform`,
    // read when first needed as above; a file that cannot be read leaves the label empty.
    void showFileWhenNeeded(const QString &file, const QSize &size, Qt::AspectRatioMode aspect,
                            Qt::TransformationMode transform = Qt::SmoothTransformation);
    // Shows `picture` now, dropping a picture still waiting.
    void setPictureNow(const QPixmap &picture);
    // Shows a waiting picture now; a label without one stays as it is.
    void loadPicture();
    bool picturePending() const { return bool(m_show); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *e) override;

private:
    void loadForHint() const;

    Show m_show;
};

#endif // PICTURELABEL_H
