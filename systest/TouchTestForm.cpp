/*
 * Builds the touch test page, whose two buttons each open a screen-sized modal test dialog: either
 * the line-drawing check or the multi-touch target test.
 */
#include "systest/TouchTestForm.h"

#include "sys/CommHander.h"
#include "systest/TdTouch.h"
#include "systest/TouchPainterTestForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
QPushButton *makeTestButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(QStringLiteral("QPushButton{background-color:blue;color:white;padding:10px 25px}"));
    return button;
}
} // namespace

TouchTestForm::TouchTestForm(QWidget *parent)
    : SysTestPage(parent)
    , m_targetButton(makeTestButton(this, "touchTestBtn_1"))
    , m_lineButton(makeTestButton(this, "touchTestBtn_2"))
{
    setObjectName(QStringLiteral("TouchTestForm"));
    // The instruction spans both columns above the buttons in row 1, with the line test on the
    // left.
    QGridLayout *grid = buildGrid(2);
    grid->addWidget(m_lineButton, 1, 0);
    grid->addWidget(m_targetButton, 1, 1);
    connect(m_targetButton, &QPushButton::clicked, this, &TouchTestForm::slotActionShowTest);
    connect(m_lineButton, &QPushButton::clicked, this, &TouchTestForm::slotActionShowTest);
    retranslateUi();
}

void TouchTestForm::retranslateUi()
{
    instructionLabel()->setText(QStringLiteral("请点击如下按钮，按提示步骤触摸屏幕！"));
    m_targetButton->setText(QStringLiteral("多点触控测试"));
    m_lineButton->setText(QStringLiteral("触摸描线测试"));
}

void TouchTestForm::slotActionShowTest()
{
    // The pressed button stays disabled until the dialog closes, so it cannot open a second dialog
    // while exec runs its own event loop.
    auto *button = qobject_cast<QPushButton *>(sender());
    if (button)
        button->setEnabled(false);

    const CommHander *hander = CommHander::getInstance();
    const QSize screen(hander->m_screenWidth, hander->m_screenHeight);
    // Any other sender, including a call with none, opens the target test, which starts over at
    // its first step before exec.
    if (button == m_lineButton) {
        auto *dialog = new TdTouch;
        dialog->resize(screen);
        dialog->exec();
        // Dialogs have no parent and are deleted as soon as exec returns, so each press builds a
        // new one.
        delete dialog;
    } else {
        auto *dialog = new TouchPainterTestForm;
        dialog->resize(screen);
        dialog->startTest();
        dialog->exec();
        delete dialog;
    }

    if (button)
        button->setEnabled(true);
}
