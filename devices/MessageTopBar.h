#ifndef MESSAGETOPBAR_H
#define MESSAGETOPBAR_H

#include <QDate>
#include <QList>
#include <QWidget>

class DateTimeWidget;
class QComboBox;
class QLabel;
class QPushButton;

// The message centre's top bar: back arrow, title, the date field, the kind list and the
// refresh button. It reports the user's choices as sigDateChange, sigEventTypeChange (0 all,
// 1 call, 2 motion, 3 monitor) and sigRefresh; the page's own settings of the day and the kind
// emit nothing. For a device nobody can ring the list has no "Call" entry.
class MessageTopBar : public QWidget
{
    Q_OBJECT
public:
    explicit MessageTopBar(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setDate(const QDate &date);
    void resetType();
    // Shows the kind (0 all, 1 call, 2 motion, 3 monitor) without emitting.
    void setType(int kind);
    void setNoCallMode(bool noCall);
    void setDateList(const QList<QDate> &days);
    void closeCalendarWidget();
    void retranslateUi();

    int type() const { return m_type; }
    bool noCallMode() const { return m_noCall; }
    QString title() const;
    DateTimeWidget *dateWidget() const { return m_dateWidget; }
    QComboBox *typeBox() const { return m_typeBox; }
    QPushButton *refreshButton() const { return m_refreshButton; }
    QLabel *backLabel() const { return m_backLabel; }

signals:
    void sigEventTypeChange(int index);
    void sigDateChange(QDate date);
    void sigRefresh();

public slots:
    void slotActionChangeType(int index);
    void slotActionChangeDate(QDate date);
    void slotActionRefresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_backLabel = nullptr;
    DateTimeWidget *m_dateWidget = nullptr;
    QComboBox *m_typeBox = nullptr;
    QPushButton *m_refreshButton = nullptr;
    int m_type = 0;
    bool m_enabled = false;
    bool m_noCall = false;
};

#endif // MESSAGETOPBAR_H
