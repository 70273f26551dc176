/*
 * Builds the home screen's widgets and layouts onto a given form in one pass and keeps a pointer
 * to each in the public fields, so the page can resize or restyle them later. The form gets a
 * zero-margin row of three columns: the left and right columns have stretch 1 and the centre
 * column has none. Small helpers make the spacers, named rows and labelled widgets that setupUi
 * assembles. setupUi ends with balanceColumns. balanceColumns reads fields that only setupUi
 * fills, so it must not run before setupUi.
 */
#include "MainFormUi.h"

#include "PlugInWidget.h"
#include "comm/CommSwitchButton.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace {
// Each call makes a new item, because a layout takes ownership of what it is given. Its Expanding
// width soaks up the row's leftover space and pushes the other items aside.
QSpacerItem *hSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// `height` is only the preferred height. The Expanding vertical policy lets the spacer grow to
// fill what the column leaves over.
QSpacerItem *vSpacer(int height)
{
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// The row has no parent. Adding it to another layout with addLayout makes that layout its owner.
QHBoxLayout *row(const char *name)
{
    auto *layout = new QHBoxLayout;
    layout->setObjectName(QLatin1String(name));
    return layout;
}

// A row with the widget centred between two spacers.
QHBoxLayout *homeCentredRow(const char *name, QWidget *w)
{
    QHBoxLayout *layout = row(name);
    layout->addItem(hSpacer());
    layout->addWidget(w);
    layout->addItem(hSpacer());
    return layout;
}

// The label gets its parent at once, so it is owned by that parent even before a layout places it.
QLabel *homeLabel(QWidget *parent, const char *name, const QString &text, Qt::Alignment align)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setText(text);
    l->setAlignment(align);
    return l;
}
} // namespace

void MainFormUi::setupUi(QWidget *form)
{
    // A name the caller has already set is kept; only an unnamed form becomes "MainForm".
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("MainForm"));
    form->resize(1280, 743);
    form->setWindowTitle(QStringLiteral("Form"));

    // Installing the top layout on the form with no spacing and no margins lets the columns reach
    // the window's edges.
    horizontalLayout_11 = new QHBoxLayout(form);
    horizontalLayout_11->setObjectName(QStringLiteral("horizontalLayout_11"));
    horizontalLayout_11->setSpacing(0);
    horizontalLayout_11->setContentsMargins(0, 0, 0, 0);

    // Left column: the QR button above the CE mark.
    verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    // Setting the same minimum and maximum fixes the label at 50 by 50 whatever its text.
    lbQr = homeLabel(form, "lbQr", QStringLiteral("TextLabel"), Qt::AlignLeft | Qt::AlignVCenter);
    lbQr->setMinimumSize(50, 50);
    lbQr->setMaximumSize(50, 50);
    lbQr->setStyleSheet(QString());
    horizontalLayout_10 = row("horizontalLayout_10");
    horizontalLayout_10->setSpacing(20);
    horizontalLayout_10->setContentsMargins(20, 20, 0, 0);
    horizontalLayout_10->addWidget(lbQr);
    horizontalLayout_10->addItem(hSpacer());
    verticalLayout_2->addLayout(horizontalLayout_10);
    lbCE = homeLabel(form, "lbCE", QStringLiteral("CE"), Qt::AlignLeft | Qt::AlignTop);
    lbCE->setMinimumSize(50, 50);
    lbCE->setMaximumSize(50, 50);
    horizontalLayout_4 = row("horizontalLayout_4");
    horizontalLayout_4->setContentsMargins(20, 0, 0, 0);
    horizontalLayout_4->addWidget(lbCE);
    horizontalLayout_4->addItem(hSpacer());
    verticalLayout_2->addLayout(horizontalLayout_4);
    // This tall expanding spacer holds the QR and CE rows at the top of the column.
    verticalLayout_2->addItem(vSpacer(333));
    // The strut starts at 0 by 0. balanceColumns later gives it the width it needs, and that width
    // becomes the column's minimum width.
    leftStrut = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    verticalLayout_2->addItem(leftStrut);
    // The side columns get stretch 1 and the centre column gets 0, so spare width is split evenly
    // between the two sides.
    horizontalLayout_11->addLayout(verticalLayout_2, 1);

    // Centre column: clock, date, the two big buttons, the power-supply panel.
    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->addItem(vSpacer(40));
    lbTime = homeLabel(form, "lbTime", QStringLiteral("00:00"), Qt::AlignCenter);
    lbTime->setStyleSheet(QStringLiteral("QLabel{font:132px;color:#ffffff;padding:0px 8px;}"));
    horizontalLayout_2 = homeCentredRow("horizontalLayout_2", lbTime);
    horizontalLayout_2->setSpacing(6);
    verticalLayout->addLayout(horizontalLayout_2);
    lbDate = homeLabel(form, "lbDate", QStringLiteral("01-01 2022 Mon"), Qt::AlignCenter);
    lbDate->setStyleSheet(QStringLiteral("QLabel{font:40px;color:#ffffff}"));
    horizontalLayout_3 = homeCentredRow("horizontalLayout_3", lbDate);
    horizontalLayout_3->setSpacing(6);
    verticalLayout->addLayout(horizontalLayout_3);

    btmWidget = new QWidget(form);
    btmWidget->setObjectName(QStringLiteral("btmWidget"));
    btmWidget->setMinimumSize(441, 235);
    btmWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The object-name selector keeps the translucent background on the panel itself. A bare
    // QWidget selector would also paint every child label.
    btmWidget->setStyleSheet(
        QStringLiteral("QWidget#btmWidget{background-color:rgba(0, 0, 0, 104);}"));
    gridLayout = new QGridLayout(btmWidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    mLbBtnDevice = homeLabel(btmWidget, "mLbBtnDevice", QString(), Qt::AlignLeft | Qt::AlignVCenter);
    mLbDevice = homeLabel(btmWidget, "mLbDevice", QStringLiteral("TextLabel"), Qt::AlignCenter);
    mLbBtnSetting = homeLabel(btmWidget, "mLbBtnSetting", QString(), Qt::AlignLeft | Qt::AlignVCenter);
    mLbSetting = homeLabel(btmWidget, "mLbSetting", QStringLiteral("TextLabel"), Qt::AlignCenter);
    // The 86-pixel spacers in rows 0 and 3 frame the buttons (row 1) and their captions (row 2).
    // Device is in column 0 and setting in column 1. The spacers sit only in column 1, but they
    // set the row heights for both columns.
    gridLayout->addItem(vSpacer(86), 0, 1);
    horizontalLayout_6 = homeCentredRow("horizontalLayout_6", mLbBtnDevice);
    gridLayout->addLayout(horizontalLayout_6, 1, 0);
    horizontalLayout_7 = homeCentredRow("horizontalLayout_7", mLbBtnSetting);
    gridLayout->addLayout(horizontalLayout_7, 1, 1);
    horizontalLayout_5 = homeCentredRow("horizontalLayout_5", mLbDevice);
    gridLayout->addLayout(horizontalLayout_5, 2, 0);
    horizontalLayout_8 = homeCentredRow("horizontalLayout_8", mLbSetting);
    gridLayout->addLayout(horizontalLayout_8, 2, 1);
    gridLayout->addItem(vSpacer(86), 3, 1);
    // The fixed-size panel is centred in a row of its own, just like the clock and the date.
    horizontalLayout_12 = homeCentredRow("horizontalLayout_12", btmWidget);
    verticalLayout->addLayout(horizontalLayout_12);
    verticalLayout->addItem(vSpacer(40));

    widgetPlugIn = new PlugInWidget(form);
    widgetPlugIn->setObjectName(QStringLiteral("widgetPlugIn"));
    widgetPlugIn->setMinimumSize(441, 190);
    widgetPlugIn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    horizontalLayout_9 = homeCentredRow("horizontalLayout_9", widgetPlugIn);
    // The 20-pixel top margin keeps the power-supply panel apart from the buttons panel above it.
    horizontalLayout_9->setContentsMargins(0, 20, 0, 0);
    verticalLayout->addLayout(horizontalLayout_9);
    horizontalLayout_11->addLayout(verticalLayout);

    // Right column: the mute switch with its caption.
    verticalLayout_3 = new QVBoxLayout;
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    horizontalLayout = row("horizontalLayout");
    horizontalLayout->setSpacing(10);
    horizontalLayout->addItem(hSpacer());
    // This caption is the only translated text in the side columns. Its width changes with the
    // language, and that is what balanceColumns has to make up for.
    lbMute = homeLabel(form, "lbMute", QCoreApplication::translate("MainForm", "Mute switch"),
                   Qt::AlignRight | Qt::AlignVCenter);
    lbMute->setStyleSheet(QStringLiteral("QLabel{font:30px;color:#ffffff;padding:8px 8px;}"));
    horizontalLayout->addWidget(lbMute);
    mute_switchbuttom = new CommSwitchButton(form);
    mute_switchbuttom->setObjectName(QStringLiteral("mute_switchbuttom"));
    mute_switchbuttom->setMinimumSize(85, 0);
    horizontalLayout->addWidget(mute_switchbuttom);
    verticalLayout_3->addLayout(horizontalLayout);
    verticalLayout_3->addItem(vSpacer(320));
    rightStrut = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    verticalLayout_3->addItem(rightStrut);
    horizontalLayout_11->addLayout(verticalLayout_3, 1);
    // This runs last because it measures rows that must all be filled already.
    balanceColumns();
}

void MainFormUi::balanceColumns()
{
    // Polishing applies the style sheet's 30px font and padding now, so the row's minimum width
    // counts them rather than the default font.
    lbMute->ensurePolished();
    // The rows keep the sizes of the previous texts until the next layout pass: ask them afresh.
    // Their minimum leaves out the spacers, which only fill what is left over.
    int width = 0;
    // The left column's two rows and the right column's mute row are measured. For example, if the
    // mute row needs 300 px and the wider left row needs 90 px, both struts become 300 px wide.
    for (QHBoxLayout *sideRow : {horizontalLayout_10, horizontalLayout_4, horizontalLayout}) {
        sideRow->invalidate();
        width = qMax(width, sideRow->minimumSize().width());
    }
    // A height of 0 means the struts affect only the columns' widths. Giving both the same width
    // keeps the centre column in the middle.
    leftStrut->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    rightStrut->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Invalidating the top layout makes the next layout pass use the new strut sizes.
    horizontalLayout_11->invalidate();
}
