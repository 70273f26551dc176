#include "settings/SwTFCard.h"

#include "comm/CapacityText.h"
#include "comm/CommCenterMessageBox.h"
#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "comm/CommScrollArea.h"
#include "comm/CommTopBar.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

#include <QDebug>
#include <QLabel>
#include <QProgressBar>

#include <cmath>

namespace {
constexpr int kCapacityLabelWidth = 200;
constexpr int kCardBoxWidth = 480;
constexpr int kCardBoxHeight = 252;
} // namespace

SwTFCard::SwTFCard(QWidget *parent)
    : CommRequestPage(parent)
{
    setObjectName(QStringLiteral("SwTFCard"));
    setBusyPanelUsed(true);
    // The format wait goes on when the page is left, and so does the visit that asked.
    setBusyKeptOnHide(true);
    CommHander *hander = CommHander::getInstance();

    m_capacityLabel = new QLabel(this);
    m_capacityLabel->setMinimumWidth(kCapacityLabelWidth);
    m_capacityLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_capacityLabel->setFont(hander->m_font);

    initTopBar();
    auto *scroll = new CommScrollArea(this);
    // The list is made in the scroll area's viewport (and rows in the list): adopting a built
    // list would make the toolkit resolve the style sheets of all its rows again.
    auto *list = new CommListWidget(scroll->viewport());
    m_capacityItem = new CommListItem(list);
    m_usageBar = m_capacityItem->addProgressBar(0);
    // Narrower than a slider: the name and the capacity text share the row with it.
    m_usageBar->setMinimumWidth(hander->m_screenWidth / 4);
    m_capacityItem->addWidget(m_capacityLabel);
    m_formatItem = new CommListItem(list);
    m_formatItem->setNextOption();
    list->addItem(m_capacityItem);
    list->addItem(m_formatItem);
    scroll->raise(); // above the page's children made before it, as when it was made here
    scroll->setWidget(list);
    setContentWidget(scroll);

    connect(m_formatItem, &CommListItem::nextOptionSignal, this, &SwTFCard::formatEvent);
    changeSdInfo(false, 0, 0);
    connect(hander, &CommHander::sdCardChange, this, &SwTFCard::changeSdInfo);
    retranslateUi();
}

void SwTFCard::retranslateUi()
{
    setTitle(tr("TFCardSettings"));
    m_capacityItem->setName(tr("Capacity"));
    m_formatItem->setName(tr("Format"));
    changeSdInfo(true, m_total, m_free);
}

int SwTFCard::usedPercent(double totalCapacity, double freeCapacity)
{
    if (!(totalCapacity > 0))
        return 0;
    // The controller's figures may be anything: the percentage is bounded while it is still a
    // double (a value outside int's range does not convert), NaN drawing an empty bar.
    const double freePercent = freeCapacity / totalCapacity * 100;
    if (!(freePercent < 100))
        return 0;
    if (freePercent < 0)
        return 100;
    return 100 - static_cast<int>(freePercent);
}

void SwTFCard::changeSdInfo(bool exists, double totalCapacity, double currentCapacity)
{
    // A card pulled while the user is asked whether to format it: the question is gone too.
    if (!exists && m_formatBox)
        m_formatBox->dismiss();
    m_total = totalCapacity;
    m_free = currentCapacity;
    if (totalCapacity > 0) {
        m_capacityLabel->setText(tr("Available") + QStringLiteral(": ") + getCapacityText(currentCapacity)
                                 + QLatin1Char('/') + getCapacityText(totalCapacity));
    } else {
        m_capacityLabel->setText(tr("Available") + QStringLiteral(": -- / --"));
    }
    m_usageBar->setValue(usedPercent(totalCapacity, currentCapacity));
    m_capacityItem->updateLayout();
}

void SwTFCard::formatEvent()
{
    // The box does not block: Ok formats, Cancel (or leaving the page) closes it.
    auto *box = new CommCenterMessageBox(this);
    m_formatBox = box;
    box->setObjectName(QStringLiteral("SwTFCardFormatBox"));
    box->setOptionWidgetMinimumSize(kCardBoxWidth, kCardBoxHeight);
    box->setMessage(tr("Information"), tr("Please confirm whether to format the TF card or not ?"), Qt::AlignLeft);
    connect(box, &CommMessageBox::okSignal, this, &SwTFCard::startFormat);
    box->show();
}

void SwTFCard::startFormat()
{
    sendRequest(FORMAT_TF_CARD_REQ, [] { CommHander::getInstance()->actionFormatTFCard(); });
    qDebug() << "格式化";
}

CommRequestPage::Texts SwTFCard::requestTexts(quint32 requestId) const
{
    Texts t = CommRequestPage::requestTexts(requestId);
    t.busy = tr("Format sd card,please wait");
    t.busyMs = m_formatWaitMs;
    t.timeout = tr("Format sd card timeout");
    return t;
}
