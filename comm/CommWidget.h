#ifndef COMMWIDGET_H
#define COMMWIDGET_H

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "comm/CommTopBar.h"

class CommMessageLabel;
class QVBoxLayout;

// The base of every page and of the kit's composite widgets. A page gets controller messages
// through recvMsgEvent (handed to the top page of each stack by the dispatcher), an optional
// title bar above an optional content widget, a toast over itself (showMessage), and is
// re-translated on a language change and re-fonted on a font change.
//
// A page's constructor runs: CommWidget(parent), initTopBar(), setContentWidget(its content),
// retranslateUi() (which sets the translated title with setTitle).
class CommWidget : public QWidget
{
    Q_OBJECT
public:
    // With a parent, the widget takes the parent's current size for good (setFixedSize); pages
    // made without one get their size from the stack or layout that adopts them.
    explicit CommWidget(QWidget *parent = nullptr);
    ~CommWidget() override;

    // A message of the controller for this page. `data` is the dispatcher's zero-filled copy of
    // the payload and lives only for the call; `len` is the payload length for the replies that
    // carry it, 4 for every other message. The base ignores every message.
    virtual void recvMsgEvent(unsigned int cmd, const char *data, int len);
    // Builds the layout (no margins, no spacing) with the top bar, in `look`, as its first item.
    // Once only.
    virtual void initTopBar(CommTopBar::Look look = CommTopBar::Look::Dark);
    // Puts `w` under the top bar in place of the previous content widget (which is left as it
    // is). Does nothing before initTopBar.
    virtual void setContentWidget(QWidget *w);
    // The title in the interface font; only with a top bar.
    virtual void setTitle(const QString &title);
    // Sets the page's translated texts; run at construction and on every language change.
    virtual void retranslateUi();
    // Applies the interface font; run on every font change.
    virtual void updateFont();

    // Shows a toast over the whole page: rise and fade in, stand, fade out (milliseconds).
    // A toast still shown fades out within 500 ms beside the new one.
    void showMessage(const QString &text, int fadeInMs, int showMs, int fadeOutMs);
    // Hides the toast at once and lets it finish (and delete itself) within `fadeOutMs`.
    void hideMessage(int fadeOutMs);

    CommTopBar *topBar() const { return m_topBar; }
    QWidget *contentWidget() const { return m_content; }
    CommMessageLabel *message() const;

public slots:
    void fontChangeEvent();

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    CommTopBar *m_topBar = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QWidget *m_content = nullptr;
    QPointer<CommMessageLabel> m_message;
};

// The file path of a picture beside the program: the picture folder's parent (the application
// directory unless setPicRoot chose another), "/pic", then `name`, which begins with a slash and
// a folder ("/comm/NextOption.png"). Local 8-bit encoding, ready for QPixmap or the C library.
QByteArray getPicPath(const QString &name);
// The folder that holds "pic/"; the application directory by default.
QString picRoot();
// Points every picture lookup at another folder (a desktop run, a test); empty restores the
// application directory.
void setPicRoot(const QString &dir);

// Style sheets of the kit's standard controls: each builds the sheet, sets it on `w` and
// returns it.
QString getProgressBarStyle(QWidget *w, int maxHeight, int radius, int fontPx,
                            const QString &background, const QString &chunk);
// One sheet for both orientations; `size` is the groove thickness.
QString getSliderStyle(QWidget *w, int size, const QString &groove, const QString &filled,
                       const QString &handleRing, const QString &handleCentre);
QString getRadioButtonStyle(QWidget *w, int radius, const QString &unchecked,
                            const QString &checked);
QString getLineEditStyle(QWidget *w, int radius, int borderWidth, const QString &border,
                         const QString &focusBorder);

#endif // COMMWIDGET_H
