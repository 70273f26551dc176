#ifndef PICTURECHECKBUTTON_H
#define PICTURECHECKBUTTON_H

#include <QPushButton>
#include <QString>

// A checkable button drawn as one of two picture files stretched over it, the second while it
// is checked, as a style sheet's border-image would draw them. Drawn here instead: the style
// sheet engine looks a border-image's file up again for every rule and state it resolves, which
// for a page of such buttons built at start-up cost thousands of file look-ups. The pictures are
// read at the first paint, once for all buttons (SharedPictures).
class PictureCheckButton : public QPushButton
{
public:
    PictureCheckButton(const QString &offFile, const QString &onFile, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_offFile;
    QString m_onFile;
};

#endif // PICTURECHECKBUTTON_H
