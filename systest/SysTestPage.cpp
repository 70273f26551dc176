/*
 * Shared building blocks of the system-test pages. buildGrid creates the page's grid with the
 * instruction in row 0, and it must run before addValueRow. addValueRow places caption and value
 * rows beneath it and records both labels in row order. showMessage and hideMessage keep at most
 * one toast referenced per page.
 */
#include "systest/SysTestPage.h"

#include "comm/CommMessageLabel.h"

#include <QGridLayout>
#include <QLabel>

namespace {
constexpr int kPageToastFadeMs = 500;
}

SysTestPage::SysTestPage(QWidget *parent)
    : QWidget(parent)
{
}

QGridLayout *SysTestPage::buildGrid(int span)
{
    m_grid = new QGridLayout(this);
    m_grid->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignTop);
    m_grid->setSpacing(20);
    m_instruction = new QLabel(this);
    m_instruction->setStyleSheet(QStringLiteral("QLabel{color:red;}"));
    m_instruction->setWordWrap(true);
    // The instruction spans `span` columns so that it sits above every column of the rows added
    // later.
    m_grid->addWidget(m_instruction, 0, 0, 1, span);
    return m_grid;
}

QLabel *SysTestPage::addValueRow(int row, const QString &initial)
{
    auto *caption = new QLabel(this);
    auto *value = new QLabel(initial, this);
    value->setTextFormat(Qt::PlainText);
    m_grid->addWidget(caption, row, 0);
    m_grid->addWidget(value, row, 1);
    m_captions << caption;
    m_values << value;
    return value;
}

CommMessageLabel *SysTestPage::message() const
{
    return m_message;
}

void SysTestPage::showMessage(const QString &text, int fontPx, int fadeInMs, int showMs,
                              int fadeOutMs)
{
    // Any toast still referenced is released first, so message() only ever returns the newest one.
    hideMessage(kPageToastFadeMs);
    m_message = new CommMessageLabel(text, this, fontPx, QRectF(0, 0, width(), height()), fadeInMs,
                                     showMs, fadeOutMs);
    m_message->show();
    m_message->raise();
}

void SysTestPage::hideMessage(int fadeOutMs)
{
    if (!m_message)
        return;
    // The pointer is cleared before the fade starts, so message() never returns this toast while
    // it fades out.
    CommMessageLabel *toast = m_message;
    m_message = nullptr;
    toast->hide();
    toast->fadeOut(fadeOutMs);
}
