/*
 * Polls the full-screen window every 10 ms for a visible confirmation box and clicks Ok or Cancel
 * on each new one, keeping its title and text.
 */
#include "support/BoxAnswerer.h"

#include "comm/CommCenterMessageBox.h"
#include "sys/FullScreenWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

BoxAnswerer::BoxAnswerer(bool ok)
    : m_ok(ok)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::look);
    m_timer.start();
}

void BoxAnswerer::look()
{
    CommCenterMessageBox *box = nullptr;
    for (CommCenterMessageBox *b : FullScreenWidget::getInstance()->findChildren<CommCenterMessageBox *>()) {
        // The last answered box is skipped while it stays visible; if several are new, the last
        // one found is answered this round.
        if (b->isVisible() && b != m_last)
            box = b;
    }
    if (!box)
        return;
    m_last = box;
    m_titles << (box->titleLabel() ? box->titleLabel()->text() : QString());
    m_texts << (box->textLabel() ? box->textLabel()->text() : QString());
    QTest::mouseClick(m_ok ? box->okButton() : box->cancelButton(), Qt::LeftButton);
}
