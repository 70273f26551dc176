#include "sys/CommCmdIds.h"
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
    QObject::connect(link, &CommMsgHander::sigRecvMsg, [](uint cmd, const QByteArray &) {
        if (cmd == SET_UI_STATE_RESP)
            qDebug() << "----------- show ------------";
    });
    link->sendSetUiStateReq(0);
    link->sendSetUiStateReq(0);
    link->startThreads();

    qDebug() << "----------- all init ------------";
    link->sendSetUiStateReq(1);
    qDebug() << "----------- waitStartupResp ------------";
    return app.exec();
}
