/*
 * Builds the box's content on the first setMessage call: a grid with the title across both
 * columns, the text in column 1 and, when setWarningMessage has made one, the warning icon in
 * column 0. Later calls only replace the two texts, so the alignment and the icon are fixed by the
 * first call.
 */
#include "comm/CommCenterMessageBox.h"

#include "sys/CommHander.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

CommCenterMessageBox::CommCenterMessageBox(QWidget *owner)
    : CommMessageBox(owner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    layoutOptionWidget();
}

void CommCenterMessageBox::setMessage(const QString &title, const QString &text, int alignment)
{
    // A null title label marks a box without content yet; every label is made here once.
    if (!m_titleLabel) {
        const bool p1 = isProfile1();

        m_titleLabel = new QLabel;
        m_titleLabel->setTextFormat(Qt::PlainText);
        m_titleLabel->setAlignment(Qt::AlignCenter);
        QFont bold = CommHander::getInstance()->m_font;
        bold.setWeight(75);
        m_titleLabel->setFont(bold);
        m_titleLabel->setStyleSheet(
            QStringLiteral("QLabel{border:0px;border-bottom:1px solid #B0B0B0;padding:%1px 15px %2px;}")
                .arg(p1 ? 8 : 11)
                .arg(p1 ? 20 : 26));

        m_textLabel = new QLabel;
        m_textLabel->setTextFormat(Qt::PlainText);
        m_textLabel->setAlignment(Qt::Alignment(alignment) | Qt::AlignVCenter);
        m_textLabel->setStyleSheet(p1 ? QStringLiteral("QLabel{border:0px;padding:24px 12px;}")
                                      : QStringLiteral("QLabel{border:0px;padding:30px 15px;}"));

        auto *grid = new QGridLayout;
        grid->setSpacing(0);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(m_titleLabel, 0, 0, 1, 2);
        grid->addWidget(m_textLabel, 1, 1);
        // The icon label exists at this point only when setWarningMessage made it before calling
        // here.
        if (m_iconLabel)
            grid->addWidget(m_iconLabel, 1, 0);
        // Column 1 and row 1 take all spare room, so the text widens while the icon column keeps
        // the pixmap's width.
        grid->setColumnStretch(1, 1);
        grid->setRowStretch(1, 1);

        auto *content = new QWidget;
        content->setLayout(grid);
        setContentWidget(content);
    }
    m_titleLabel->setText(title);
    m_textLabel->setText(text);
    m_textLabel->setWordWrap(true);
    m_textLabel->adjustSize();
}

void CommCenterMessageBox::setWarningMessage(const QString &title, const QString &text, int alignment)
{
    if (!m_iconLabel) {
        m_iconLabel = new QLabel;
        m_iconLabel->setAlignment(Qt::AlignCenter);
        const QPixmap pic(QCoreApplication::applicationDirPath() + QStringLiteral("/pic/comm/warning.png"));
        // A missing picture leaves an empty label that still holds column 0.
        if (!pic.isNull())
            m_iconLabel->setPixmap(pic.scaled(90, 90, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    setMessage(title, text, alignment);
}
