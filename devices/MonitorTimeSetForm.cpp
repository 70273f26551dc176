#include "devices/MonitorTimeSetForm.h"

#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

#include <QEvent>
#include <QPushButton>

MonitorTimeSetForm::MonitorTimeSetForm(QWidget *parent)
    : CommRequestPage(parent)
{
    setObjectName(QStringLiteral("MonitorTimeSetForm"));
    initTopBar();
    auto *list = new CommListWidget;
    const QString style =
        QStringLiteral("QPushButton{border-image:url(%1);border:0px;} "
                       "QPushButton:checked{border-image:url(%2);border:0px;}")
            .arg(QString::fromLocal8Bit(getPicPath(QStringLiteral("/device/no_select_icon.png"))),
                 QString::fromLocal8Bit(getPicPath(QStringLiteral("/device/select_icon.jpg"))));
    const int side = height() / 10;
    for (int i = 0; i < kChoices; ++i) {
        auto *row = new CommListItem;
        row->installEventFilter(this);
        auto *button = new QPushButton;
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(side, side);
        button->setCheckable(true);
        button->setStyleSheet(style);
        connect(button, &QPushButton::clicked, this, &MonitorTimeSetForm::slotActionChangeTime);
        row->addWidget(button);
        list->addItem(row);
        m_rows.append(row);
        m_buttons.append(button);
    }
    setContentWidget(list);
    retranslateUi();
}

void MonitorTimeSetForm::refreshViewData()
{
    const int minutes = CommHander::getInstance()->getDevMonitorTime(devNo());
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setChecked(i + 1 == minutes);
}

void MonitorTimeSetForm::retranslateUi()
{
    setTitle(tr("Monitor time settings"));
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows.at(i)->setName(tr("%1 min").arg(i + 1));
    update();
}

void MonitorTimeSetForm::selectMonitorTime(QWidget *button)
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        QPushButton *b = m_buttons.at(i);
        if (b != button) {
            b->setChecked(false);
            continue;
        }
        b->setChecked(true);
        const int dev = devNo();
        const int minutes = i + 1;
        sendRequest(SET_DEV_MONITOR_TIME_REQ,
                    [dev, minutes] { CommHander::getInstance()->setDevMonitorTime(dev, minutes); });
    }
}

void MonitorTimeSetForm::slotActionChangeTime()
{
    selectMonitorTime(qobject_cast<QWidget *>(sender()));
}

bool MonitorTimeSetForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const int i = m_rows.indexOf(qobject_cast<CommListItem *>(watched));
        if (i >= 0)
            selectMonitorTime(m_buttons.at(i));
    }
    return CommRequestPage::eventFilter(watched, event);
}
