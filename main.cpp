#include <QApplication>
#include <QDebug>

int main(int argc, char *argv[])
{
    qDebug() << "******************** main ********************";
    QApplication app(argc, argv);
    return app.exec();
}
