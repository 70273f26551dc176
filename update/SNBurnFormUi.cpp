/*
 * Builds the page's widgets: a column holding the label, a text box and the "退出" button between
 * stretching spacers, placed in the grid's middle cell with a second text box to its right.
 * Stretching spacers above, below and on both sides keep that group centred. Object names are set
 * on every widget before the slots are connected by name.
 */
#include "update/SNBurnFormUi.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
QSpacerItem *burnVSpacer(int height)
{
    // Expands vertically only, pushing the column's widgets apart and the grid's rows to the
    // edges.
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QSpacerItem *burnHSpacer()
{
    return new QSpacerItem(308, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QPlainTextEdit *textBox(QWidget *parent, const char *name)
{
    auto *box = new QPlainTextEdit(parent);
    // The object name is needed for connectSlotsByName and for finding the box by name.
    box->setObjectName(QLatin1String(name));
    return box;
}
} // namespace

void SNBurnFormUi::setupUi(QDialog *form)
{
    form->setObjectName(QStringLiteral("SNBurnForm"));
    form->setWindowTitle(QStringLiteral("Form"));

    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->addItem(burnVSpacer(40));
    lbSN = new QLabel(form);
    lbSN->setObjectName(QStringLiteral("lbSN"));
    lbSN->setText(QStringLiteral("TextLabel"));
    verticalLayout->addWidget(lbSN);
    verticalLayout->addItem(burnVSpacer(40));
    pteText = textBox(form, "pteText");
    verticalLayout->addWidget(pteText);
    verticalLayout->addItem(burnVSpacer(40));
    btnExit = new QPushButton(form);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    btnExit->setText(QStringLiteral("退出"));
    verticalLayout->addWidget(btnExit);

    pteDebug = textBox(form, "pteDebug");

    gridLayout->addItem(burnVSpacer(186), 0, 2);
    gridLayout->addItem(burnHSpacer(), 1, 0);
    gridLayout->addLayout(verticalLayout, 1, 1);
    gridLayout->addWidget(pteDebug, 1, 2);
    gridLayout->addItem(burnHSpacer(), 1, 3);
    gridLayout->addItem(burnVSpacer(186), 2, 2);

    // Connects each child's signals to slots named "on_<objectName>_<signal>", which links
    // btnExit's release to on_btnExit_released.
    QMetaObject::connectSlotsByName(form);
}
