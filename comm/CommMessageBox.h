#ifndef COMMMESSAGEBOX_H
#define COMMMESSAGEBOX_H

#include <QDialog>
#include <QPointer>

class QGridLayout;
class QPushButton;
class QTimer;

// The confirmation box: a white rounded box with a content area above Cancel and Ok, centred on
// a 60 % black backdrop that covers the full-screen window. It belongs to an owner page: while
// it lives the owner is pinned (no idle return to the home page), and when the owner is hidden
// the box cancels itself. Presses and drags outside the buttons make both buttons ignore the
// mouse until the release, or until 100 ms after the last press or move.
//
// Boxes that delete themselves on close (every CommCenterMessageBox) are gone once exec()
// returns: take what the box holds in a handler of okSignal/cancelSignal, never from the box
// after exec().
class CommMessageBox : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kTouchLockMs = 100;

    explicit CommMessageBox(QWidget *owner);
    ~CommMessageBox() override;

    // Places the white box centred on the backdrop at its own size.
    virtual void layoutOptionWidget();
    void setOptionWidgetMinimumSize(int width, int height);
    // Puts the page's content above the buttons; once per box.
    void setContentWidget(QWidget *w);
    void lockButtons(bool lock);
    // Keeps the box above the pages the full-screen window switches to.
    void connectFullScreenWidget();
    // Closes the box as a cancel that nobody pressed (no key click), for an owner whose
    // question no longer stands; nothing when it has been answered already.
    void dismiss();

    QWidget *owner() const { return m_owner; }
    QWidget *optionWidget() const { return m_optionWidget; }
    QWidget *contentWidget() const { return m_contentWidget; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *okButton() const { return m_okButton; }
    bool buttonsLocked() const { return m_buttonsLocked; }

signals:
    void cancelSignal();
    void okSignal();
    void closeSignal();

public slots:
    void currentWidgetChange(const QWidget *w);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool isProfile1() const;

private:
    void onCancel();
    void onOk();

    QWidget *m_optionWidget = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QGridLayout *m_grid = nullptr;
    QPointer<QWidget> m_owner;
    QWidget *m_contentWidget = nullptr;
    QTimer *m_touchTimer = nullptr;
    bool m_buttonsLocked = false;
    bool m_answered = false; // Ok, Cancel or the owner's hide has closed the box
};

#endif // COMMMESSAGEBOX_H
