/*
 * Turns one console line into a SimCommand. parse() lowercases the line and collapses its blanks.
 * It hands the content commands (card, wifi, hgic, db, update) their remaining words and passes
 * other first words to helpers that check a device number, a record state, channel entries or a
 * reply-policy target. Every rejection becomes an Invalid command whose error text the controller
 * prints. Nothing here acts on a command.
 */
#include "SimCommandParser.h"

#include "sys/CommCmdNames.h"

#include <QStringList>

namespace {
SimCommand invalid(const QString &why)
{
    SimCommand c;
    c.kind = SimCommand::Invalid;
    c.error = why;
    return c;
}

SimCommand simple(SimCommand::Kind kind)
{
    SimCommand c;
    c.kind = kind;
    return c;
}
} // namespace

SimCommand SimCommandParser::parse(const QString &line)
{
    // The lowercased text picks the command; words that must keep their case are split again from
    // the original line.
    const QString text = line.simplified().toLower();
    if (text.isEmpty())
        return simple(SimCommand::None);
    // Matching "card " with its blank, or the bare word, keeps longer words such as "cards" out;
    // those end as unknown commands.
    if (text.startsWith(QLatin1String("card ")) || text == QLatin1String("card")) {
        // File names keep their case (and their inner blanks are not wanted: one name, one word).
        SimCommand c = simple(SimCommand::Card);
        c.words = line.simplified().split(QLatin1Char(' ')).mid(1);
        return c;
    }
    if (text.startsWith(QLatin1String("wifi ")) || text == QLatin1String("wifi")) {
        // A password keeps its case.
        SimCommand c = simple(SimCommand::Wifi);
        c.words = line.simplified().split(QLatin1Char(' ')).mid(1);
        return c;
    }
    if (text.startsWith(QLatin1String("hgic ")) || text == QLatin1String("hgic")) {
        SimCommand c = simple(SimCommand::Hgic);
        c.words = line.simplified().split(QLatin1Char(' ')).mid(1);
        return c;
    }
    if (text.startsWith(QLatin1String("db ")) || text == QLatin1String("db")) {
        SimCommand c = simple(SimCommand::Db);
        // Unlike the other content commands, db words come from the lowercased text.
        c.words = text.split(QLatin1Char(' ')).mid(1);
        return c;
    }
    if (text.startsWith(QLatin1String("update ")) || text == QLatin1String("update")) {
        SimCommand c = simple(SimCommand::Update);
        c.words = line.simplified().split(QLatin1Char(' ')).mid(1);
        return c;
    }
    const QStringList words = text.split(QLatin1Char(' '));
    if (words.isEmpty())
        return simple(SimCommand::None);
    const QString &w = words.first();
    if (w == QLatin1String("call"))
        return deviceCommand(SimCommand::Call, words);
    if (w == QLatin1String("motion"))
        return deviceCommand(SimCommand::Motion, words);
    if (w == QLatin1String("hangup"))
        return deviceCommand(SimCommand::Hangup, words);
    // Each of these takes exactly one device number through deviceCommand().
    static const struct
    {
        const char *word;
        SimCommand::Kind kind;
    } deviceWords[] = {{"pickup", SimCommand::Pickup},     {"unlock", SimCommand::Unlock},
                       {"talk", SimCommand::Talk},         {"pixch", SimCommand::Pixch},
                       {"pir", SimCommand::PirEvent},      {"ring", SimCommand::CallEvent},
                       {"message", SimCommand::MessageEvent}};
    for (const auto &d : deviceWords) {
        if (w == QLatin1String(d.word))
            return deviceCommand(d.kind, words);
    }
    if (w == QLatin1String("record"))
        return recordCommand(words);
    if (w == QLatin1String("channels"))
        return channelsCommand(words);
    if (w == QLatin1String("sound")) {
        // Only a third word "playback" is stripped before the device check; any other third word
        // makes deviceCommand() reject the line. Example: "sound 2 playback" gives Sound, dev 2,
        // playback true.
        const bool playback = words.size() == 3 && words.at(2) == QLatin1String("playback");
        SimCommand c = deviceCommand(SimCommand::Sound, playback ? QStringList(words.mid(0, 2)) : words);
        c.playback = playback;
        return c;
    }
    static const struct
    {
        const char *word;
        SimCommand::Kind kind;
    } policyWords[] = {{"fail", SimCommand::FailNext},
                       {"silent", SimCommand::SilentNext},
                       {"other-dev", SimCommand::OtherDevNext},
                       {"short", SimCommand::ShortNext}};
    for (const auto &p : policyWords) {
        if (w == QLatin1String(p.word))
            return policyCommand(p.kind, words);
    }
    if (w == QLatin1String("delay")) {
        bool ok = false;
        const int ms = words.value(1).toInt(&ok);
        // A missing number makes value(1) empty, so ok is false; "delay 5 6" passes toInt but
        // fails the size check.
        if (words.size() != 2 || !ok || ms < 0 || ms > 60000)
            return invalid(QStringLiteral("delay needs a number of milliseconds, 0 to 60000"));
        SimCommand c;
        c.kind = SimCommand::Delay;
        c.ms = ms;
        return c;
    }
    // These fixed commands compare the joined rest exactly, so "sd in now" or "idle 1" fall
    // through to the unknown-command error.
    const QString rest = words.mid(1).join(QLatin1Char(' '));
    if (w == QLatin1String("idle") && rest.isEmpty())
        return simple(SimCommand::Idle);
    if (w == QLatin1String("sd") && rest == QLatin1String("in"))
        return simple(SimCommand::SdIn);
    if (w == QLatin1String("sd") && rest == QLatin1String("out"))
        return simple(SimCommand::SdOut);
    if (w == QLatin1String("screen") && rest == QLatin1String("on"))
        return simple(SimCommand::ScreenOn);
    if (w == QLatin1String("screen") && rest == QLatin1String("off"))
        return simple(SimCommand::ScreenOff);
    if (w == QLatin1String("sysinfo") && rest.isEmpty())
        return simple(SimCommand::SysInfo);
    if (w == QLatin1String("devinfo") && rest.isEmpty())
        return simple(SimCommand::DevInfo);
    if (w == QLatin1String("code")) {
        bool ok = false;
        const int style = words.value(2).toInt(&ok);
        // Example: "code style 7" gives CodeStyleNext with value 7; "code 7" fails because the
        // second word must be "style".
        if (words.size() != 3 || words.at(1) != QLatin1String("style") || !ok || style < 0 || style > 255)
            return invalid(QStringLiteral("code style S: S is the style byte of the next code reply, 0 to 255"));
        SimCommand c = simple(SimCommand::CodeStyleNext);
        c.value = style;
        return c;
    }
    if (w == QLatin1String("pirset")) {
        // As with sound, a trailing "fail" is stripped before the device check; value then carries
        // the result byte, 1 with fail and 0 without.
        const bool fail = words.size() == 3 && words.at(2) == QLatin1String("fail");
        SimCommand c = deviceCommand(SimCommand::PirSetReply, fail ? QStringList(words.mid(0, 2)) : words);
        c.value = fail ? 1 : 0;
        return c;
    }
    if ((w == QLatin1String("help") || w == QLatin1String("?")) && rest.isEmpty())
        return simple(SimCommand::Help);
    if ((w == QLatin1String("quit") || w == QLatin1String("exit")) && rest.isEmpty())
        return simple(SimCommand::Quit);
    // The error quotes the line as typed, not the lowercased text.
    return invalid(QStringLiteral("unknown command \"%1\" (try help)").arg(line.trimmed()));
}

SimCommand SimCommandParser::deviceCommand(SimCommand::Kind kind, const QStringList &words)
{
    // The words must be the whole command with word 0 included; the error names it by that
    // lowercased word.
    if (words.size() != 2)
        return invalid(QStringLiteral("%1 needs one device number 0 to 3").arg(words.first()));
    bool ok = false;
    const int dev = words.at(1).toInt(&ok);
    if (!ok || dev < 0 || dev > 3)
        return invalid(QStringLiteral("device number %1 is not 0 to 3").arg(words.at(1)));
    SimCommand c;
    c.kind = kind;
    c.dev = dev;
    return c;
}

SimCommand SimCommandParser::recordCommand(const QStringList &words)
{
    // record N [STATE] [mute]: the playback page's play state (0 starting, 1 playing,
    // 3 ended) and its sound.
    QStringList rest = words.mid(2);
    // mute is taken from the end first, so "record 1 mute" keeps state 1 and "record 1 3 mute"
    // gives state 3; "record 1 mute 3" leaves "mute" as the state and is rejected.
    const bool mute = !rest.isEmpty() && rest.last() == QLatin1String("mute");
    if (mute)
        rest.removeLast();
    int state = 1;
    if (!rest.isEmpty()) {
        bool ok = false;
        state = rest.takeFirst().toInt(&ok);
        if (!ok || state < 0 || state > 255)
            return invalid(QStringLiteral("record N [STATE] [mute]: STATE is a number, 0 starting, 1 playing, 3 ended"));
    }
    if (!rest.isEmpty())
        return invalid(QStringLiteral("record N [STATE] [mute]: too many words"));
    // The state is checked before the device, so a bad state is reported even when the device
    // number is also wrong.
    SimCommand c = deviceCommand(SimCommand::RecordState, words.mid(0, 2));
    c.state = state;
    c.mute = mute;
    return c;
}

SimCommand SimCommandParser::channelsCommand(const QStringList &words)
{
    const QString usage = QStringLiteral("channels E E E E: each entry \"-\" (free) or "
                                         "DEV,MODE,STATE,USED,CLARITY,SOUND, numbers 0 to 255");
    if (words.size() != 5)
        return invalid(usage);
    // Each entry adds six bytes, a free "-" six zeros, so a valid line always gives 24 bytes.
    // Example: "channels - 1,0,1,1,2,1 - -" gives six zeros, then 1 0 1 1 2 1, then twelve zeros.
    QByteArray entries;
    for (const QString &word : words.mid(1)) {
        if (word == QLatin1String("-")) {
            entries += QByteArray(6, '\0');
            continue;
        }
        const QStringList fields = word.split(QLatin1Char(','));
        if (fields.size() != 6)
            return invalid(usage);
        for (const QString &f : fields) {
            bool ok = false;
            const int v = f.toInt(&ok);
            if (!ok || v < 0 || v > 255)
                return invalid(usage);
            entries += char(v);
        }
    }
    SimCommand c = simple(SimCommand::Channels);
    c.entries = entries;
    return c;
}

SimCommand SimCommandParser::policyCommand(SimCommand::Kind kind, const QStringList &words)
{
    // Only "W next" and "W next REQUEST" pass; without a request, c.request stays 0, meaning the
    // next request of the user.
    if ((words.size() != 2 && words.size() != 3) || words.at(1) != QLatin1String("next"))
        return invalid(QStringLiteral("%1 next [request]: the next request, or the next one of that name or id")
                           .arg(words.first()));
    SimCommand c;
    c.kind = kind;
    if (words.size() == 3) {
        // The parsed words arrive lowercased, so requestId() must ignore case; an unknown name or
        // id gives 0 and the line is rejected.
        c.request = requestId(words.at(2));
        if (c.request == 0)
            return invalid(QStringLiteral("%1 is no request name or id (e.g. SET_DEV_TALK_VOLUME_REQ, 0x2022030f)")
                               .arg(words.at(2)));
    }
    return c;
}

quint32 SimCommandParser::requestId(const QString &word)
{
    bool ok = false;
    // Base 0 lets toUInt read "0x" hex and plain decimal alike; a known even id still gives 0.
    const quint32 id = word.toUInt(&ok, 0);
    // Requests have odd ids.
    if (ok)
        return CommCmdNames::isKnown(id) && (id & 1u) ? id : 0;
    // Names are looked up only among odd ids, so an even id's name is not found.
    for (quint32 known : CommCmdNames::allIds()) {
        if ((known & 1u) && CommCmdNames::name(known).compare(word, Qt::CaseInsensitive) == 0)
            return known;
    }
    return 0;
}

QString SimCommandParser::helpText()
{
    return QStringLiteral(
        "commands: call N | motion N | hangup N | pickup N | unlock N | talk N | "
        "pixch N | sound N [playback] | pir N | ring N | message N | record N [STATE] [mute] | "
        "idle | sd in | sd out | screen on | screen off | sysinfo | devinfo | "
        "card ui|app [fixed|NAME] | card clear | update newer V|latest|download ok|fail|state N [RET] [V] | "
        "wifi badpass PASSWORD | wifi drop | wifi state N | card p2p|cloud [COUNT] | card systest | "
        "code style S | pirset N [fail] | channels E E E E (E: - or DEV,MODE,STATE,USED,CLARITY,SOUND) | "
        "hgic stations RSSI...|none | hgic ping ok|fail|hang | hgic next | "
        "db busy | db free | db slow MS (the card's record database: write lock held, reads slowed) | "
        "help | quit   (N: device 0 to 3)\n"
        "replies: fail next [cmd] | silent next [cmd] | other-dev next [cmd] | short next [cmd] | "
        "delay MS   (cmd: a request name or id, e.g. SET_DEV_TALK_VOLUME_REQ; without it the "
        "next request of the user)");
}
