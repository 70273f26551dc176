/*
 * Builds the screen-test page's three buttons and runs the chosen colour pattern. A button's
 * object name selects the dialog mode. slotActionShowTest disables the button that sent the click
 * and creates a ScreenFullFillColorTestForm sized to the screen size held by CommHander. It starts
 * the pattern and waits in exec until the dialog's own timer closes it, then deletes the dialog
 * and enables the button again.
 */
#include "systest/ScreenTestForm.h"

#include "sys/CommHander.h"
#include "systest/ScreenFullFillColorTestForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// These names also select the mode: slotActionShowTest compares the sender's object name with
// them, so renaming one changes the pattern its button runs.
const char *const kButtonNames[3] = {"ScreenTestForm_btn_1", "ScreenTestForm_btn_2",
                                     "ScreenTestForm_btn_3"};
const char *const kButtonTexts[3] = {"块填充纯色测试", "竖填充彩虹色测试", "横填充彩虹色测试"};
// Grid cells of the three buttons, below the title.
const int kButtonCells[3][2] = {{1, 0}, {1, 1}, {2, 0}};
} // namespace

ScreenTestForm::ScreenTestForm(QWidget *parent)
    : SysTestPage(parent)
{
    setObjectName(QStringLiteral("ScreenTestForm"));
    QGridLayout *grid = buildGrid(2);
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = new QPushButton(this);
        m_buttons[i]->setObjectName(QLatin1String(kButtonNames[i]));
        m_buttons[i]->setStyleSheet(
            QStringLiteral("QPushButton{background-color:blue;color:white;padding:10px 25px}"));
        connect(m_buttons[i], &QPushButton::clicked, this, &ScreenTestForm::slotActionShowTest);
        grid->addWidget(m_buttons[i], kButtonCells[i][0], kButtonCells[i][1]);
    }
    retranslateUi();
}

void ScreenTestForm::retranslateUi()
{
    instructionLabel()->setText(QStringLiteral("请点击如下按钮,检查屏幕是否有黑点或者色差！"));
    for (int i = 0; i < 3; ++i)
        m_buttons[i]->setText(QString::fromUtf8(kButtonTexts[i]));
}

void ScreenTestForm::slotActionShowTest()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (button)
        button->setEnabled(false);

    const QString name = sender() ? sender()->objectName() : QString();
    // Any other sender, including none, falls back to the full-colour mode, the first button's
    // pattern.
    int mode = ScreenFullFillColorTestForm::FullColours;
    if (name == QLatin1String(kButtonNames[1]))
        mode = ScreenFullFillColorTestForm::Columns;
    else if (name == QLatin1String(kButtonNames[2]))
        mode = ScreenFullFillColorTestForm::Rows;

    const CommHander *hander = CommHander::getInstance();
    auto *dialog = new ScreenFullFillColorTestForm;
    dialog->resize(hander->m_screenWidth, hander->m_screenHeight);
    dialog->startTest(mode);
    // exec returns only after timeUpdate closes the dialog: eight one-second steps for the colours
    // (0 to 7, closing at 8), three for the bars (closing at step 3).
    dialog->exec();
    delete dialog;

    if (button)
        button->setEnabled(true);
}
