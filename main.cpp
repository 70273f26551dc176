#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"

#include <QApplication>
#include <QDebug>

// A first main: opens the controller link and runs the start-up handshake. The application
// shell takes this over.
int main(int argc, char *argv[])
{
    qDebug() << "******************** main ********************";
    QApplication app(argc, argv);

    CommMsgHander *link = CommMsgHander::getInstance();
    QObject::connect(CommHander::getInstance(), &CommHander::startupShowSignal,
                     [] { qDebug() << "----------- show ------------"; });
    link->sendSetUiStateReq(0);
    link->sendSetUiStateReq(0);
    link->startThreads();

    qDebug() << "----------- all init ------------";
    link->sendSetUiStateReq(1);
    qDebug() << "----------- waitStartupResp ------------";
    return app.exec();
}
