/*
 * Builds the menu form by hand: one grid on the form, spacer items that spread the cells, and ten
 * cells. Each cell is a vertical layout with a centred picture row above a centred caption row,
 * and its labels are stored by cell index in pictures and captions.
 */
#include "settings/SwSysSettingsUi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace {
// Preferred widths of the horizontal spacers in row 1, columns 0, 2, 4, 6, 8 and 10, and the
// heights of the vertical spacers in column 5, rows 0, 2 and 4 (as designed at 1280 by 720).
constexpr int kColumnGaps[] = {72, 73, 72, 72, 73, 72};
constexpr int kRowGaps[] = {188, 189, 188};

// A label centred between two expanding 40 by 20 spacers.
QHBoxLayout *centredRow(QLabel *label)
{
    auto *row = new QHBoxLayout;
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(label);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}
} // namespace

void SwSysSettingsUi::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("SwSysSettings"));
    // The design size; the expanding spacers spread the cells when the form gets another size.
    form->resize(1280, 720);
    form->setWindowTitle(QString());
    form->setStyleSheet(QString());

    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // Horizontal spacers go in row 1 at the even columns 0 to 10; vertical ones go in column 5 at
    // rows 0, 2 and 4.
    for (int i = 0; i < 6; ++i)
        gridLayout->addItem(new QSpacerItem(kColumnGaps[i], 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1,
                            i * 2);
    for (int i = 0; i < 3; ++i)
        gridLayout->addItem(new QSpacerItem(20, kRowGaps[i], QSizePolicy::Minimum, QSizePolicy::Expanding), i * 2,
                            5);

    // Cell indices start at 0 and names at 1: cell 0 is lbBtn1 and lb1.
    for (int cell = 0; cell < kCells; ++cell) {
        auto *column = new QVBoxLayout;
        // Cell 5 is the Wi-Fi entry's cell when the device has Wi-Fi.
        if (cell == 5)
            column->setObjectName(QStringLiteral("verticalLayout_wifi"));
        QLabel *picture = new QLabel(form);
        picture->setObjectName(QStringLiteral("lbBtn%1").arg(cell + 1));
        picture->setAlignment(Qt::AlignCenter);
        QLabel *caption = new QLabel(form);
        caption->setObjectName(QStringLiteral("lb%1").arg(cell + 1));
        caption->setAlignment(Qt::AlignCenter);
        caption->setText(QStringLiteral("TextLabel"));
        column->addLayout(centredRow(picture));
        column->addLayout(centredRow(caption));
        pictures[cell] = picture;
        captions[cell] = caption;
        // Worked: cell 3 goes to row 1, column 3 * 2 + 1 = 7; cell 7 goes to row 3, column (7 % 5)
        // * 2 + 1 = 5.
        const int row = cell < 5 ? 1 : 3;
        const int col = (cell % 5) * 2 + 1;
        gridLayout->addLayout(column, row, col);
    }
}
