#ifndef FAKEVIDEO_H
#define FAKEVIDEO_H

#include <QWidget>

// Stands for the controller's video under the transparent video widgets of a screenshot or a
// pixel test: a diagonal gradient with faint stripes, so that what an overlay leaves
// unpainted is visible as video.
class FakeVideo : public QWidget
{
public:
    explicit FakeVideo(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // FAKEVIDEO_H
