#include "systest/OnOffSwTestForm.h"

#include "ctrl/GpioWatchers.h"

#include <QLabel>

OnOffSwTestForm::OnOffSwTestForm(QWidget *parent)
    : SysTestPage(parent)
{
    setObjectName(QStringLiteral("OnOffSwTestForm"));
    buildGrid(2);
    addValueRow(1, QStringLiteral("0"));
    retranslateUi();

    m_gpio = GpioWatchers::acquire(kPowerKeyGpio);
    // The watcher's thread emits; the label changes in the GUI thread.
    QLabel *value = valueLabels().first();
    connect(m_gpio.get(), &GpioInterrupt::pressed, value,
            [value] { value->setText(QString::number(1)); }, Qt::QueuedConnection);
    connect(m_gpio.get(), &GpioInterrupt::released, value,
            [value] { value->setText(QString::number(0)); }, Qt::QueuedConnection);
}

// The watcher stops with its last holder (the home screen may still hold it).
OnOffSwTestForm::~OnOffSwTestForm() = default;

void OnOffSwTestForm::retranslateUi()
{
    instructionLabel()->setText(QStringLiteral("请多次按下开关机键,检查返回的状态的是否正确!"));
    captionLabels().first()->setText(QStringLiteral("开关机键状态:"));
}
