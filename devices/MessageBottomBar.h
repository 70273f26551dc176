#ifndef MESSAGEBOTTOMBAR_H
#define MESSAGEBOTTOMBAR_H

#include <QWidget>

class CommCircleButton;
class QLabel;

// The bar under the message centre's tiles: the unlock-record entry on the left and the first,
// previous, next and last page buttons. It keeps the page counters (records of the day, records
// per page, page shown, last page) and enables the page buttons from them. It reports the page
// to show, or -100 for the unlock records, through changeCurrentPage.
class MessageBottomBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kUnlockRecords = -100;
    static constexpr int kDefaultPageCount = 6;

    // `size`: the side of each round button in pixels.
    MessageBottomBar(int size, QWidget *parent = nullptr);

    void setTotalCount(int n);
    void setOnePageCount(int count);
    void setCurrentPage(int page);
    void setLockHidden(bool hidden);
    void retranslateUi();

    int totalCount() const { return m_totalCount; }
    int onePageCount() const { return m_onePageCount; }
    int currentPage() const { return m_currentPage; }
    int totalPage() const { return m_totalPage; }
    CommCircleButton *button(int style) const;
    QLabel *lockLabel() const { return m_lockLabel; }

signals:
    void changeCurrentPage(int index);

public slots:
    void slotBtnClicked(int style, bool flag);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void computeTotalPage();
    void updateButtons();

    int m_totalCount = 0;
    int m_onePageCount = kDefaultPageCount;
    int m_currentPage = 0;
    int m_totalPage = 0;
    CommCircleButton *m_lockButton = nullptr;
    QLabel *m_lockLabel = nullptr;
    CommCircleButton *m_firstButton = nullptr;
    CommCircleButton *m_preButton = nullptr;
    CommCircleButton *m_nextButton = nullptr;
    CommCircleButton *m_endButton = nullptr;
};

#endif // MESSAGEBOTTOMBAR_H
