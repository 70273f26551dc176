#include "settings/SwLanguage.h"

#include "comm/CommCenterMessageBox.h"
#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "comm/CommScrollArea.h"
#include "settings/SwLanguageList.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

#include <QLabel>

SwLanguage::SwLanguage(QWidget *parent)
    : CommRequestPage(parent)
{
    setObjectName(QStringLiteral("SwLanguage"));
    // The controller's answers come as the facade's settings signal.
    setRespRoute(true);
    setStyleSheet(QStringLiteral("background-color:#ffffff"));
    initTopBar();
    auto *scroll = new CommScrollArea(this);
    // The list is made in the scroll area's viewport (and rows in the list): adopting a built
    // list would make the toolkit resolve the style sheets of all its rows again.
    auto *list = new CommListWidget(scroll->viewport());

    m_item = new CommListItem(list);
    m_label = new QLabel;
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFont(CommHander::getInstance()->m_font);
    m_item->addWidget(m_label);
    m_item->setNextOption();
    list->addItem(m_item);
    scroll->raise(); // above the page's children made before it, as when it was made here
    scroll->setWidget(list);
    setContentWidget(scroll);
    connect(m_item, &CommListItem::nextOptionSignal, this, &SwLanguage::nextOptionEvent);

    retranslateUi();
}

CommCenterMessageBox *SwLanguage::chooser() const
{
    return m_chooser;
}

SwLanguageList *SwLanguage::chooserList() const
{
    return m_chooserList;
}

void SwLanguage::showEvent(QShowEvent *event)
{
    m_label->setText(CommHander::getInstance()->getLanguageName());
    m_item->updateLayout();
    CommRequestPage::showEvent(event);
}

void SwLanguage::hideEvent(QHideEvent *event)
{
    CommRequestPage::hideEvent(event);
}

void SwLanguage::nextOptionEvent()
{
    CommHander *hander = CommHander::getInstance();
    const bool profile1 = hander->m_screenType == 1;
    const QSize size = profile1 ? QSize(370, 375) : QSize(480, 500);

    const QStringList names = hander->getLanguageNameList();
    QList<QFont> fonts;
    for (const QString &family : hander->getLanguageFontList()) {
        QFont font = hander->m_font;
        font.setFamily(family);
        fonts.append(font);
    }

    auto *list = new SwLanguageList(this);
    list->setFixedSize(size);
    list->setList(names, fonts);
    list->setSelectIcon(hander->getLanguageIndex());

    auto *box = new CommCenterMessageBox(this);
    box->setContentWidget(list);
    // The list goes with the box; OK takes the row that is current then.
    connect(box, &CommMessageBox::okSignal, this, [this, list] { chooseLanguage(list->currentRow()); });
    m_chooser = box;
    m_chooserList = list;
    box->show();
}

void SwLanguage::chooseLanguage(int row)
{
    // The facade switches at once (the page is translated again before any reply) and tells
    // the controller only when the language changes: no row (-1) or the active language sends
    // nothing, and then no reply is awaited either.
    CommHander *hander = CommHander::getInstance();
    const int before = hander->getLanguage();
    hander->setLanguageByIndex(row);
    if (hander->getLanguage() != before)
        expectReply(SET_LANGUAGE_REQ);
}

void SwLanguage::updateFont()
{
    CommWidget::updateFont();
    m_label->setFont(CommHander::getInstance()->m_font);
    m_item->updateLayout();
}

void SwLanguage::retranslateUi()
{
    setTitle(tr("LanguageSettings"));
    m_item->setName(tr("Language"));
    m_label->setText(CommHander::getInstance()->getLanguageName());
    m_item->updateLayout();
}
