/*
 * Answers update requests and console commands with 32-byte UPDATE_SYS_RESP replies built by
 * reply. answer depends only on the request's first byte, m_newer and m_downloadFails. command
 * sets those two values or pushes a reply with any state at once.
 */
#include "SimUpdateModel.h"

#include "sys/CommCmdIds.h"
#include "sys/PayloadView.h"

namespace {
constexpr int kSize = 32;
constexpr int kUpdateVersionAt = 1;
constexpr int kVersionMax = 29;
constexpr int kUpdateStateAt = 30;
constexpr int kResultAt = 31;
} // namespace

QByteArray SimUpdateModel::reply(quint8 state, quint8 ret, const QByteArray &version)
{
    QByteArray b(kSize, '\0');
    // At most 28 version bytes are copied from byte 1, so byte 29 stays zero before the state at
    // 30.
    const QByteArray v = version.left(kVersionMax - 1);
    b.replace(kUpdateVersionAt, v.size(), v);
    PayloadView::putU8(b, kUpdateStateAt, state);
    PayloadView::putU8(b, kResultAt, ret);
    return b;
}

SimMessageList SimUpdateModel::answer(const QByteArray &request) const
{
    // Any first byte other than 1, or an empty request, counts as a check.
    const bool update = !request.isEmpty() && request.at(0) == 1;
    if (!update) {
        if (m_newer.isEmpty())
            return {{UPDATE_SYS_RESP, reply(0, 0)}};
        return {{UPDATE_SYS_RESP, reply(1, 0, m_newer)}};
    }
    // An update gets two replies in this order: state 2 first, then 3 or 4.
    return {{UPDATE_SYS_RESP, reply(2, 0)}, {UPDATE_SYS_RESP, reply(m_downloadFails ? 4 : 3, 0)}};
}

QString SimUpdateModel::command(const QStringList &words, SimMessageList *push)
{
    const QString usage = QStringLiteral(
        "!! update newer VERSION | update latest | update download ok|fail | update state N [RET] [VERSION]");
    if (words.isEmpty())
        return usage;
    const QString &w = words.first();
    if (w == QLatin1String("newer") && words.size() == 2) {
        m_newer = words.at(1).toUtf8();
        return QStringLiteral("update: a check finds %1").arg(words.at(1));
    }
    if (w == QLatin1String("latest") && words.size() == 1) {
        m_newer.clear();
        return QStringLiteral("update: a check finds nothing newer");
    }
    if (w == QLatin1String("download") && words.size() == 2
        && (words.at(1) == QLatin1String("ok") || words.at(1) == QLatin1String("fail"))) {
        m_downloadFails = words.at(1) == QLatin1String("fail");
        return QStringLiteral("update: downloads %1").arg(m_downloadFails ? "fail" : "succeed");
    }
    // N and RET must parse as unsigned numbers up to 255, and a version needs RET before it. For
    // example, "state 3 0 1.2.3" pushes state 3, result 0 and version 1.2.3, while -1 or 256 gives
    // the usage text.
    if (w == QLatin1String("state") && words.size() >= 2 && words.size() <= 4) {
        bool ok = false;
        const uint state = words.at(1).toUInt(&ok);
        uint ret = 0;
        if (ok && words.size() >= 3)
            ret = words.at(2).toUInt(&ok);
        if (!ok || state > 255 || ret > 255)
            return usage;
        const QByteArray version = words.size() == 4 ? words.at(3).toUtf8() : QByteArray();
        push->append({UPDATE_SYS_RESP, reply(quint8(state), quint8(ret), version)});
        return QStringLiteral("update: state %1, result %2 sent").arg(state).arg(ret);
    }
    return usage;
}
