#ifndef HOMESHELL_H
#define HOMESHELL_H

#include "ctrl/MsgTypes.h"
#include "support/TestRoot.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

class MainForm;
class QImage;
class QTimer;
class Widget;

// The normal interface as after start-up, for one test process (the shell exists once per
// process): a private root holding the settings file and, unless left out, the stand-in
// hardware files (GPIO 113 and 115 value files reading 1, an empty battery event device); the
// process-wide facade for the profile (heartbeat stopped, no SD-card checks, link threads not
// started); the top-level window holding the root widget, shown as when the controller has
// answered. The test program's application object must be an MApplication.
class HomeShell
{
public:
    struct Options
    {
        int profile = 0;
        QByteArray settings;
        bool hardware = true;
        // Further files (device path -> contents) written before the shell is built.
        QMap<QString, QByteArray> files;
    };

    explicit HomeShell(const Options &options);
    HomeShell(const HomeShell &) = delete;
    HomeShell &operator=(const HomeShell &) = delete;

    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }
    TestRoot &root() { return m_root; }

    Widget *rootWidget() const { return m_rootWidget; }
    MainForm *home() const { return m_home; }
    // A timer of the home page by object name.
    QTimer *timer(const char *name) const;

    // Writes the GPIO line's value file: the watcher sees an edge.
    bool setLine(int gpio, int level);
    // Appends one battery ADC event (EV_MSC) with the raw sample to the event device.
    bool writeAdcSample(int raw);

    // Runs a timer's timeout now (its time counts as passed) and stops it.
    static void fire(QTimer *timer);
    // Empties the link's send list (its thread is not running); returns the records in order.
    static QList<STR_MSG_DATA> takeSent();
    static int count(const QList<STR_MSG_DATA> &sent, quint32 cmd);
    // The settings file of a test: QR text, mute flag and screen-saver seconds.
    static QByteArray settings(const QByteArray &qr, int mute, int screenSaver);

    // $UI_TEST_BIN_DIR/../screenshots/<name>; false when the variable is unset.
    static bool saveScreenshot(const QImage &image, const QString &name);

private:
    bool fail(const QString &why);

    TestRoot m_root;
    Widget *m_rootWidget = nullptr;
    MainForm *m_home = nullptr;
    bool m_valid = false;
    QString m_error;
};

#endif // HOMESHELL_H
