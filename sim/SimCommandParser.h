#ifndef SIMCOMMANDPARSER_H
#define SIMCOMMANDPARSER_H

#include <QString>
#include <QStringList>

// One line typed to the stand-in controller.
struct SimCommand
{
    enum Kind {
        None, Call, Motion, Idle, Hangup, SdIn, SdOut, ScreenOn, ScreenOff,
        Pickup, Unlock, Talk, Pixch, Sound, PirEvent, CallEvent, MessageEvent, RecordState,
        SysInfo, DevInfo, Card, Update, Wifi, Hgic, Db, Help, Quit, Invalid,
        // Reply policies (SimReplyPolicy).
        FailNext, SilentNext, OtherDevNext, ShortNext, Delay,
        // Factory test: the style byte of the next chip-code reply; a motion-sensitivity reply.
        CodeStyleNext, PirSetReply,
        // Four channel entries pushed as typed.
        Channels
    };
    Kind kind = None;
    int dev = 0;
    bool playback = false; // Sound: the playback page's sound instead of the live view's
    quint32 request = 0;   // a policy's request id, 0 for the next request of the user
    int ms = 0;            // Delay
    int state = 1;         // RecordState: the play state pushed
    bool mute = false;     // RecordState: the sound state pushed is off
    int value = 0;         // CodeStyleNext: the style byte; PirSetReply: the result byte
    QString error; // for Invalid
    QStringList words; // Card, Update, Wifi, Hgic, Db: the words after the first, case kept
    QByteArray entries; // Channels: the four 6-byte entries
};

// Parses the commands of the stand-in controller's standard input:
//   call N | motion N | hangup N | pickup N | unlock N | talk N | pixch N | pir N | ring N |
//   message N | record N [STATE] [mute] | sound N [playback]   (N: device 0 to 3)
//   idle | sd in | sd out | screen on | screen off | sysinfo | devinfo | help | quit
//   fail next [cmd] | silent next [cmd] | other-dev next [cmd] | short next [cmd] | delay MS
//   card KIND ...   (content for the next sd in, see SimCard)
//   update ...      (the firmware update, see SimUpdateModel)
//   wifi badpass PASSWORD | wifi drop   (see SimWifiModel)
//   code style S    the next CHANGE_HG_PUBLIC_CODE reply carries style byte S (0 to 255)
//   pirset N [fail] a SET_DEV_PIR_SENSITIVITY reply for device N (result 0, or 1 with fail)
//   hgic stations RSSI...|none | hgic ping ok|fail|hang | hgic next   (see SimHugeicChip)
//   db busy | db free | db slow MS   a busy or slow card (see SimRecordDbLock)
//   channels E E E E  the four channel entries of a PUSH_DEV_EVENT_REQ, each "-" (free) or
//                   DEV,MODE,STATE,USED,CLARITY,SOUND (numbers 0 to 255, sent as typed)
class SimCommandParser
{
public:
    static SimCommand parse(const QString &line);
    static QString helpText();
    // A request id from its name (any case) or its number ("0x2022030f"); 0 when neither.
    static quint32 requestId(const QString &word);

private:
    static SimCommand deviceCommand(SimCommand::Kind kind, const QStringList &words);
    static SimCommand policyCommand(SimCommand::Kind kind, const QStringList &words);
    static SimCommand recordCommand(const QStringList &words);
    static SimCommand channelsCommand(const QStringList &words);
};

#endif // SIMCOMMANDPARSER_H
