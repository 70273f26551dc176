#ifndef SWSYSSETTINGSUI_H
#define SWSYSSETTINGSUI_H

#include <array>

class QGridLayout;
class QLabel;
class QWidget;

// The settings menu's form: one grid of 5 rows and 11 columns. Rows 1 and 3 hold ten cells at
// columns 1, 3, 5, 7 and 9 (cells 1 to 5 in row 1, 6 to 10 in row 3); each cell is a picture
// label ("lbBtnN") above a caption label ("lbN"), both centred; fixed spacers in row 1 and
// column 5 spread the cells over the page.
class SwSysSettingsUi
{
public:
    static constexpr int kCells = 10;

    void setupUi(QWidget *form);

    QGridLayout *gridLayout = nullptr;
    std::array<QLabel *, kCells> pictures{}; // lbBtn1 .. lbBtn10
    std::array<QLabel *, kCells> captions{}; // lb1 .. lb10
};

#endif // SWSYSSETTINGSUI_H
