#ifndef SIMRECORDPLAYER_H
#define SIMRECORDPLAYER_H

#include "SimMessage.h"

#include <QObject>
#include <QString>

class QTimer;

// Plays the controller's side of the playback page: a start request (DEV_RECORD_PLAY_REQ,
// command 0) pushes the play states 0 (starting), 1 (playing) and, once the recording's
// duration has passed, 3 (ended); the duration is read from the recording's row in the record
// database by its id. Pause and resume hold and continue the remaining time, stop ends the
// pushes. A delete request (DEV_DELETE_RECORD_VIDEO_REQ) removes the device's rows of the
// requested day from the database before the reply leaves.
//
// Only one recording plays at a time, as on the controller. Pushes leave through `push`,
// after the request's own reply.
class SimRecordPlayer : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kDatabasePath = "/mnt/extsd/rec/record.db";
    // A recording the database does not know plays this long.
    static constexpr int kUnknownSeconds = 10;

    explicit SimRecordPlayer(QObject *parent = nullptr);

    // How long one recorded second plays (1000 by default; tests shorten it).
    void setMsPerSecond(int ms) { m_msPerSecond = ms; }
    int msPerSecond() const { return m_msPerSecond; }

    // Takes one request of the interface; others are left alone.
    void request(quint32 cmd, const QByteArray &payload);

    bool isPlaying() const;
    int playingDevice() const { return m_dev; }

signals:
    void push(const SimMessageList &messages);
    void note(const QString &line);

private:
    void play(const QByteArray &payload);
    void control(int cmd);
    void deleteDay(const QByteArray &payload);
    void pushState(int state);

    QTimer *m_endTimer = nullptr;
    int m_msPerSecond = 1000;
    int m_dev = -1;
    bool m_sound = true;
    int m_remainingMs = 0;
    bool m_paused = false;
};

#endif // SIMRECORDPLAYER_H
