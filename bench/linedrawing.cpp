// Paint time of the touch test's line-drawing dialog as its point path grows: every touch
// point adds one circle that each repaint draws again, until "清除". Prints the median paint
// time of an empty dialog and after 1,000 and 10,000 points, on the 1280 by 800 screen.
#include "systest/TdTouch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double medianPaintMs(TdTouch &dialog, int rounds)
{
    QImage target(dialog.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        dialog.render(&target);
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Points along both diagonals, as a tester draws them.
void addPoints(TdTouch &dialog, int from, int to)
{
    for (int i = from; i < to; ++i) {
        const double f = (i % 2000) / 2000.0;
        const int x = int(f * dialog.width());
        const int y = i % 2 ? int(f * dialog.height()) : dialog.height() - int(f * dialog.height());
        dialog.addTouchPoint(QPoint(x, y));
    }
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TdTouch dialog;
    dialog.resize(1280, 800);
    const int rounds = 15;
    std::printf("line-drawing dialog paint, 1280x800, median of %d\n", rounds);
    std::printf("  empty dialog    %8.2f ms\n", medianPaintMs(dialog, rounds));
    addPoints(dialog, 0, 1000);
    std::printf("  1,000 points    %8.2f ms\n", medianPaintMs(dialog, rounds));
    addPoints(dialog, 1000, 10000);
    std::printf("  10,000 points   %8.2f ms\n", medianPaintMs(dialog, rounds));
    return 0;
}
