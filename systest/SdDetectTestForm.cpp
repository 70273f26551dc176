/*
 * Shows the SD-card test's three rows (state, free and total capacity) and refreshes them from
 * CommHander's sdCardChange signal, which the constructor connects once. The SdRow values index
 * both the caption and the value label lists, in the order addValueRow created them for grid rows
 * 1 to 3.
 */
#include "systest/SdDetectTestForm.h"

#include "comm/CapacityText.h"
#include "sys/CommHander.h"

#include <QLabel>

namespace {
enum SdRow { SdRowState = 0, SdRowFree = 1, SdRowTotal = 2 };
}

SdDetectTestForm::SdDetectTestForm(QWidget *parent)
    : SysTestPage(parent)
{
    setObjectName(QStringLiteral("SdDetectTestForm"));
    buildGrid(2);
    for (int row = 1; row <= 3; ++row)
        addValueRow(row, QStringLiteral("-"));
    retranslateUi();
    connect(CommHander::getInstance(), &CommHander::sdCardChange, this,
            &SdDetectTestForm::slotSdChange);
}

void SdDetectTestForm::retranslateUi()
{
    instructionLabel()->setText(QStringLiteral("请插拔SD卡多次,查看SD卡信息是否正确!"));
    captionLabels().at(SdRowState)->setText(QStringLiteral("SD卡状态:"));
    captionLabels().at(SdRowFree)->setText(QStringLiteral("剩余容量:"));
    captionLabels().at(SdRowTotal)->setText(QStringLiteral("总容量:"));
}

// Each report rewrites all three rows; getCapacityText formats the capacities even when the report
// says the card is out.
void SdDetectTestForm::slotSdChange(bool isExist, double totalCapacity, double freeCapacity)
{
    QLabel *state = valueLabels().at(SdRowState);
    if (isExist) {
        state->setText(QStringLiteral("已插入"));
        state->setStyleSheet(QStringLiteral("color:green"));
    } else {
        state->setText(QStringLiteral("已拔出"));
        state->setStyleSheet(QStringLiteral("color:red"));
    }
    valueLabels().at(SdRowFree)->setText(getCapacityText(freeCapacity));
    valueLabels().at(SdRowTotal)->setText(getCapacityText(totalCapacity));
}
