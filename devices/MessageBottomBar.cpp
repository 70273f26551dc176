/*
 * Shows the bar below the message tiles: a lock entry (round button plus label) on the left and
 * four round page buttons, all built with the same size and wired to one click slot. The page
 * counters live here: setTotalCount and setOnePageCount recompute the last page index,
 * setCurrentPage and every accepted click re-enable the buttons from it. A click that moves the
 * page emits changeCurrentPage with the new zero-based index, and the lock button or a release on
 * the lock label emits kUnlockRecords. The page-changing setters emit nothing.
 */
#include "devices/MessageBottomBar.h"

#include "comm/CommCircleButton.h"
#include "sys/GlobalStackedWidget.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int kBarIdleMs = 30000;
// Style numbers passed to each CommCircleButton and reported back by sigClicked; button() maps the
// same numbers back to the widgets.
enum Style { First = 4, Previous = 5, Next = 6, Last = 7, Lock = 8 };
} // namespace

MessageBottomBar::MessageBottomBar(int size, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MessageBottomBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QWidget#MessageBottomBar{background-color:#F5F5F5;border-top:3px solid #2AD1E2;}"));
    auto *layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignRight);
    layout->setContentsMargins(60, 4, 60, 4);
    layout->setSpacing(60);

    auto circle = [this, size](int style) {
        auto *b = new CommCircleButton(style, size, this);
        b->setFixedSize(size, size);
        connect(b, &CommCircleButton::sigClicked, this, &MessageBottomBar::slotBtnClicked);
        return b;
    };
    m_lockButton = circle(Lock);
    m_lockLabel = new QLabel(this);
    m_lockLabel->setObjectName(QStringLiteral("TLabel_MBBar_Lock"));
    m_lockLabel->setStyleSheet(QStringLiteral("background-color:#F5F5F5;"));
    // The label is not a button, so its releases are caught in eventFilter to act like the lock
    // button.
    m_lockLabel->installEventFilter(this);
    m_firstButton = circle(First);
    m_preButton = circle(Previous);
    m_nextButton = circle(Next);
    m_endButton = circle(Last);

    layout->addWidget(m_lockButton);
    layout->addWidget(m_lockLabel, 1);
    layout->addWidget(m_firstButton);
    layout->addWidget(m_preButton);
    layout->addWidget(m_nextButton);
    layout->addWidget(m_endButton);
    retranslateUi();
    updateButtons();
}

CommCircleButton *MessageBottomBar::button(int style) const
{
    switch (style) {
    case First:
        return m_firstButton;
    case Previous:
        return m_preButton;
    case Next:
        return m_nextButton;
    case Last:
        return m_endButton;
    case Lock:
        return m_lockButton;
    default:
        return nullptr;
    }
}

void MessageBottomBar::retranslateUi()
{
    m_lockLabel->setText(tr("Unlock record"));
}

void MessageBottomBar::computeTotalPage()
{
    // A page size that is not positive falls back to the default. setOnePageCount already refuses
    // such values.
    const int p = m_onePageCount > 0 ? m_onePageCount : kDefaultPageCount;
    const int n = m_totalCount;
    // Gives the zero-based index of the last page, not a page count. For example, with p = 6: n =
    // 12 gives 12 / 6 - 1 = 1 (pages 0 and 1), n = 13 gives 2, and n = 0 gives 0, so an empty list
    // still has page 0.
    m_totalPage = (n > 0 && n % p == 0) ? n / p - 1 : n / p;
}

void MessageBottomBar::setTotalCount(int n)
{
    m_totalCount = n;
    computeTotalPage();
    qDebug().noquote() << QStringLiteral("m_totalCount:%1,m_totalPage:%2").arg(n).arg(m_totalPage);
}

void MessageBottomBar::setOnePageCount(int count)
{
    if (count <= 0)
        return;
    m_onePageCount = count;
    computeTotalPage();
}

void MessageBottomBar::setCurrentPage(int page)
{
    // The page is taken as given, without clamping to 0..m_totalPage.
    m_currentPage = page;
    updateButtons();
}

void MessageBottomBar::setLockHidden(bool hidden)
{
    m_lockButton->setHidden(hidden);
    m_lockLabel->setHidden(hidden);
}

void MessageBottomBar::updateButtons()
{
    // First and previous work only off page 0, and next and last only before the last page. When
    // m_totalPage is 0, all four are disabled.
    m_firstButton->setEnabled(m_currentPage > 0);
    m_preButton->setEnabled(m_currentPage > 0);
    m_nextButton->setEnabled(m_currentPage < m_totalPage);
    m_endButton->setEnabled(m_currentPage < m_totalPage);
}

void MessageBottomBar::slotBtnClicked(int style, bool)
{
    // Every click restarts the stack's idle timer with 30 s, including clicks that move no page.
    GlobalStackedWidget::startIdleTimer(kBarIdleMs);
    const int before = m_currentPage;
    switch (style) {
    case First:
        qDebug() << "first btn clicked";
        if (m_currentPage != 0)
            m_currentPage = 0;
        break;
    case Previous:
        qDebug() << "pre btn clicked";
        if (m_currentPage > 0)
            --m_currentPage;
        break;
    case Next:
        qDebug().noquote() << QStringLiteral("next btn clicked,m_currentPage:%1,m_totalPage:%2")
                                  .arg(m_currentPage)
                                  .arg(m_totalPage);
        if (m_currentPage < m_totalPage)
            ++m_currentPage;
        break;
    case Last:
        qDebug().noquote() << QStringLiteral("end btn clicked,m_currentPage:%1,m_totalPage:%2")
                                  .arg(m_currentPage)
                                  .arg(m_totalPage);
        if (m_currentPage != m_totalPage)
            m_currentPage = m_totalPage;
        break;
    case Lock:
        emit changeCurrentPage(kUnlockRecords);
        // The lock entry skips the page bookkeeping and leaves the current page as it was.
        return;
    default:
        return;
    }
    // Clicking first on page 0, or next on the last page, changes nothing, so nothing is emitted.
    if (m_currentPage == before)
        return;
    updateButtons();
    emit changeCurrentPage(m_currentPage);
}

bool MessageBottomBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lockLabel && event->type() == QEvent::MouseButtonRelease)
        emit changeCurrentPage(kUnlockRecords);
    // The release is still passed on to the base filter, so the label gets it as usual.
    return QWidget::eventFilter(watched, event);
}
