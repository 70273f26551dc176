#ifndef FILEICONENGINE_H
#define FILEICONENGINE_H

#include <QIcon>
#include <QIconEngine>
#include <QString>

// An icon whose picture file is read when the icon is first drawn. Buttons on pages built at
// start-up but opened later would otherwise read their pictures at start-up. Once read it
// draws exactly as QIcon(QPixmap(file)) (read through SharedPictures); before that it is
// already a non-null icon, so a button's size hint is the same. A file that does not exist
// gives a null icon, as QIcon(QPixmap(file)) does.
class FileIconEngine : public QIconEngine
{
public:
    static QIcon icon(const QString &file);

    explicit FileIconEngine(const QString &file);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    QIconEngine *clone() const override;
    QString key() const override;

    bool isRead() const { return m_read; }

private:
    const QIcon &read() const;

    QString m_file;
    mutable QIcon m_icon;
    mutable bool m_read = false;
};

#endif // FILEICONENGINE_H
