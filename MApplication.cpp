/*
 * Passes every event through notify before normal delivery. While the gate is closed, mouse and
 * touch events are swallowed. Presses and touch begins are announced through aTouch and, when let
 * through, restart the page stack's idle timer. Touch sequences arm a single-shot watchdog:
 * trackTouch restarts it on each begin, update and cancel and stops it on an end. If it fires,
 * touchEndTimeout clicks the centre of the last touched widget when that widget looks clickable.
 * Once MaxSyntheticClicks clicks have been sent, tracking stops for the rest of the run.
 */
#include "MApplication.h"

#include "ctrl/LogTag.h"
#include "sys/GlobalStackedWidget.h"

#include <QDebug>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

// Prefixes each message with the tag, the file name reduced by uiLogFileName and the line; noquote
// and nospace keep the text exactly as written.
#define MAPP_LOG qDebug().noquote().nospace() << QStringLiteral("<Qt,mApp>:%1,%2: ").arg(QLatin1String(uiLogFileName(__FILE__))).arg(__LINE__)

MApplication::MApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    m_touchTimer = new QTimer(this);
    m_touchTimer->setObjectName(QStringLiteral("MAppTouchTmr"));
    m_touchTimer->setInterval(TouchEndTimeoutMs);
    m_touchTimer->setSingleShot(true);
    // Single-shot, so it fires once per silence of TouchEndTimeoutMs after the last begin, update
    // or cancel.
    connect(m_touchTimer, &QTimer::timeout, this, &MApplication::touchEndTimeout,
            Qt::DirectConnection);
}

void MApplication::openTouch()
{
    MAPP_LOG << "--------------------- open Touch ---------------------";
    m_touchEnabled = true;
}

void MApplication::closeTouch()
{
    MAPP_LOG << "--------------------- close Touch ---------------------";
    m_touchEnabled = false;
}

bool MApplication::notify(QObject *receiver, QEvent *event)
{
    const QEvent::Type type = event->type();
    switch (type) {
    case QEvent::MouseButtonPress:
        // Emitted before the gate check, so a press still wakes listeners while touch is closed;
        // returning true marks the event handled and keeps it from its receiver.
        emit aTouch();
        if (!m_touchEnabled)
            return true;
        GlobalStackedWidget::restartRunningIdleTimer();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // Releases, double clicks and moves are only gated; they are not announced and do not
        // count as activity.
        if (!m_touchEnabled)
            return true;
        break;
    case QEvent::TouchBegin:
        emit aTouch();
        if (!m_touchEnabled)
            return true;
        GlobalStackedWidget::restartRunningIdleTimer();
        // Only touches that pass the gate reach trackTouch, so a blocked sequence never arms the
        // watchdog.
        trackTouch(receiver, type);
        break;
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (!m_touchEnabled)
            return true;
        // A TouchCancel restarts the timer like an update, so a cancelled sequence can still end
        // in a synthetic click.
        trackTouch(receiver, type);
        break;
    default:
        break;
    }
    return QApplication::notify(receiver, event);
}

void MApplication::trackTouch(QObject *receiver, QEvent::Type type)
{
    // Once the cap is reached the timer is never started again.
    if (m_syntheticClicks >= MaxSyntheticClicks)
        return;
    if (type == QEvent::TouchEnd) {
        m_touchTimer->stop();
        return;
    }
    // The QPointer becomes null if the receiver is deleted, and touchEndTimeout then does nothing.
    m_lastTouched = receiver;
    m_touchTimer->start();
}

bool MApplication::isClickable(const QWidget *widget)
{
    // inherits matches these class names through the meta-object, subclasses included; any object
    // whose name contains "TLabel" also counts.
    static const char *const kinds[] = {"QPushButton",      "QRadioButton",    "TimeLineWidget",
                                        "CommSwitchButton", "VideoPreviewItem", "CommCircleButton"};
    for (const char *kind : kinds) {
        if (widget->inherits(kind))
            return true;
    }
    return widget->objectName().contains(QLatin1String("TLabel"));
}

void MApplication::touchEndTimeout()
{
    // Cleared at the end of every timeout, so a second firing without a new touch returns here.
    QObject *obj = m_lastTouched.data();
    if (!obj)
        return;
    MAPP_LOG << "touch end timeout!!!!!!!!!!!!!!!!!! obj[" << obj << "]";

    QPointer<QWidget> widget = qobject_cast<QWidget *>(obj);
    if (widget && isClickable(widget)) {
        // The click may close the widget's dialog and delete the widget: describe it first.
        QString name;
        QDebug(&name).nospace() << widget.data();
        // The centre is in widget coordinates; a 100x40 button has the rect 0..99 by 0..39, giving
        // the local point (49,19).
        const QPoint centre = widget->rect().center();
        const QPoint global = widget->mapToGlobal(centre);
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        sendEvent(widget, &press);
        // The press may have deleted the widget; the QPointer is then null and the release is
        // skipped.
        if (widget) {
            // The release reports NoButton as held, because the left button is up once it is
            // released.
            QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            sendEvent(widget, &release);
        }
        // Counted even when the release was skipped.
        ++m_syntheticClicks;
        MAPP_LOG << "QTest mouseClick to QWidget[" << name << "] " << int(m_syntheticClicks);
    }
    m_lastTouched = nullptr;
}
