#ifndef MESSAGESUBITEMN730_H
#define MESSAGESUBITEMN730_H

#include "comm/CommWidget.h"
#include "sys/RecordEvent.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QStringList>

// One tile of the message centre: an event's picture on the left with a play mark, and three
// lines on the right (the recording's file name, the time, what happened). A tap on the
// picture asks for its recording (sigActionGoPlayback). A tile may instead show the quiet-day
// picture and text, or nothing (a blank tile at the end of the last page).
//
// The picture is read from the SD card only after the card-file check and decoded off the GUI
// thread by CardPicture, at the size it is drawn; a missing or unusable file shows black (and
// can still be tapped), a file that CardPicture refuses or that does not decode leaves the
// background.
class MessageSubItemN730 : public CommWidget
{
    Q_OBJECT
public:
    explicit MessageSubItemN730(CommWidget *parent = nullptr);

    void setRecord(const RECORD_EVENT &info);
    void setShowData(bool show);
    void setEmpty(bool empty);
    void retranslateUi() override;

    // The page enables taps 1.5 s after it showed a list.
    bool m_touchEnabled = false;

    const RECORD_EVENT &record() const { return m_info; }
    bool hasData() const { return m_hasData; }
    bool isEmpty() const { return m_empty; }
    bool isPainted() const { return m_painted; }
    QImage image() const { return m_image; }
    // Where the picture is drawn, in tile coordinates.
    QRect pictureRect() const;
    // The three lines of a record tile.
    QStringList lines() const;
    // What line 3 says for an event type (translated).
    static QString eventText(int eventType);

    // A text laid out in a box of `device`: wrapped at word boundaries (inside a word only when
    // it is wider than the box), in `font` or, where the box cannot hold all of it, in a smaller
    // size down to three quarters of it; what still does not fit ends the last line with an
    // ellipsis.
    struct FittedText
    {
        QFont font;
        QStringList lines;
    };
    static FittedText fitText(const QString &text, const QFont &font, const QSize &box, QPaintDevice *device);
    // Line 3 as the last paint drew it, one entry per line.
    QStringList shownEventLines() const { return m_eventLines; }

signals:
    void sigActionGoPlayback(RECORD_EVENT info);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void loadPicture();
    void paintTexts(QPainter &painter);
    void paintPicture(QPainter &painter);
    void paintEmpty(QPainter &painter);
    // A line too long for one row, in its box with the painter's font (fitText); the lines drawn.
    QStringList paintWrapped(QPainter &painter, const QRect &box, const QString &text);
    // `text` in lines of `font` no wider than `box`, as many as its height holds (at least one);
    // `whole` tells whether all of it is there.
    static QStringList wrapText(const QString &text, const QFont &font, const QSize &box, QPaintDevice *device,
                                bool *whole);

    RECORD_EVENT m_info;
    QImage m_image;
    bool m_hasData = false;
    bool m_painted = false;
    bool m_empty = false;
    int m_picWidth = 0;
    int m_picHeight = 0;
    QStringList m_eventLines;
};

#endif // MESSAGESUBITEMN730_H
