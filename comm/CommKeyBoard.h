#ifndef COMMKEYBOARD_H
#define COMMKEYBOARD_H

#include <QDialog>
#include <QPointer>
#include <QVector>

class QHBoxLayout;
class QPushButton;
class QSignalMapper;
class QVBoxLayout;
class TranslucentWidget;
class focusLineEdit;

// The touch keyboard for one line of text: a modal, frameless dialog with an English QWERTY
// layout above the screen's lower part and a text field of its own. A page creates it for one
// entry, seeds it with setText, runs exec() and takes text() when the result is Enter (1024);
// Close, or the page being hidden, gives 4194304 and the edit is discarded. A dark backdrop
// covers the full-screen window for the keyboard's whole life.
//
// In password mode, chosen by the page before exec(), the field shows the usual password echo
// instead of the typed characters. The keyboard never logs what is typed.
class CommKeyBoard : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kResultEnter = 1024;
    static constexpr int kResultClose = 4194304;
    static constexpr int kKeyCount = 49;

    explicit CommKeyBoard(QWidget *parent = nullptr);
    ~CommKeyBoard() override;

    void setText(const QString &text);
    QString text() const;

    void setPasswordMode(bool on);
    bool passwordMode() const;

    focusLineEdit *lineEdit() const { return m_wordShow; }
    // The key of the table at an index (0 to 48), or null.
    QPushButton *tableKey(int index) const;
    bool shiftOn() const { return m_shift; }
    bool capsLockOn() const { return m_capsLock; }

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void OnfocusIn();
    void saveFocusWidget(QWidget *oldFocus, QWidget *newFocus);
    void buttonClicked(QWidget *w);
    void on_btn_backspace__clicked();
    void on_btn_close__clicked();
    void on_btn_enter__clicked();
    void on_btn_shift__clicked(bool checked);
    void on_btn_caplock__clicked(bool checked);

private:
    void buildForm();
    QPushButton *makeKey(QHBoxLayout *row, const char *name, const QString &label);
    QHBoxLayout *makeRow(const char *name);
    void fillKeyTable();
    void applyProfile();
    QString insertionFor(QWidget *w) const;

    QVBoxLayout *m_verticalLayout = nullptr;
    QVector<QHBoxLayout *> m_rows; // text row first, then the five key rows
    focusLineEdit *m_wordShow = nullptr;
    QPointer<QWidget> m_lastFocus;
    QSignalMapper *m_mapper = nullptr;
    QVector<QPushButton *> m_keyTable;
    bool m_capsLock = false;
    bool m_shift = false;
    QPointer<TranslucentWidget> m_backdrop;
    QPointer<QWidget> m_parent;

    QPushButton *m_backspace = nullptr;
    QPushButton *m_caplock = nullptr;
    QPushButton *m_shiftKey = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_space = nullptr;
    QPushButton *m_enter = nullptr;
};

#endif // COMMKEYBOARD_H
