#ifndef BOXANSWERER_H
#define BOXANSWERER_H

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class CommCenterMessageBox;

// Answers the confirmation boxes a page runs modally: while it lives, every new visible
// CommCenterMessageBox of the full-screen window is answered with Ok or Cancel (a click on the
// button, as the user would) and its title and text are kept.
class BoxAnswerer : public QObject
{
    Q_OBJECT
public:
    explicit BoxAnswerer(bool ok);

    void setOk(bool ok) { m_ok = ok; }
    int count() const { return m_texts.size(); }
    QStringList titles() const { return m_titles; }
    QStringList texts() const { return m_texts; }

private:
    void look();

    bool m_ok;
    QTimer m_timer;
    QPointer<CommCenterMessageBox> m_last;
    QStringList m_titles;
    QStringList m_texts;
};

#endif // BOXANSWERER_H
