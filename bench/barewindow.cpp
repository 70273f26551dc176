// barewindow: the smallest Qt window of the interface's size, the yardstick of
// bench/startup.sh. It logs "shown" once the window has been shown and then idles.
#include <QApplication>
#include <QDebug>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setFixedSize(1280, 800);
    window.show();
    qDebug() << "shown";
    return app.exec();
}
