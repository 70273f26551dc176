#include "sys/CommHander.h"

#include "sys/CommMsgHander.h"

CommHander *CommHander::_instance = nullptr;

CommHander *CommHander::getInstance(int screenType)
{
    if (!_instance)
        _instance = new CommHander(screenType);
    return _instance;
}

CommHander::CommHander(int screenType, QObject *parent)
    : QObject(parent)
    , m_screenType(screenType)
{
    if (m_screenType == 1) {
        m_screenWidth = 1024;
        m_screenHeight = 600;
    } else {
        m_screenWidth = 1280;
        m_screenHeight = 800;
    }
}

void CommHander::keyClickReq(int type, int flag)
{
    CommMsgHander::getInstance()->sendKeyClickReq(static_cast<quint8>(type), static_cast<quint8>(flag));
}
