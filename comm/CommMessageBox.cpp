/*
 * Builds a frameless dialog laid over the full-screen window: a translucent backdrop holding a
 * white option widget, with an optional content widget above Cancel and Ok. onOk, onCancel and
 * dismiss each close it at most once, through the shared m_answered flag. One event filter watches
 * the box, its owner and its content. The owner's hide dismisses the box, and mouse presses or
 * moves lock the buttons until a release or the single-shot timer. The option widget has no parent
 * until layoutOptionWidget puts it in the dialog's layout.
 */
#include "comm/CommMessageBox.h"

#include "ctrl/LogTag.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QTimer>

CommMessageBox::CommMessageBox(QWidget *owner)
    : QDialog(nullptr)
    , m_owner(owner)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    FullScreenWidget *full = FullScreenWidget::getInstance();
    // Sized to the full-screen window and placed at its origin, so the backdrop covers all of it.
    setFixedSize(full->size());
    setParent(full);
    move(0, 0);

    if (owner)
        owner->installEventFilter(this);
    // Filtering its own events makes presses on the backdrop lock the buttons.
    installEventFilter(this);

    m_cancelButton = new QPushButton(tr("Cancel"));
    m_okButton = new QPushButton(tr("Ok"));
    m_cancelButton->setFocusPolicy(Qt::NoFocus);
    m_okButton->setFocusPolicy(Qt::NoFocus);

    m_grid = new QGridLayout;
    m_grid->setSpacing(0);
    m_grid->setContentsMargins(0, 0, 0, 0);
    // Row 1 holds the buttons; row 0 is left for setContentWidget, which spans both columns.
    m_grid->addWidget(m_cancelButton, 1, 0);
    m_grid->addWidget(m_okButton, 1, 1);

    m_optionWidget = new QWidget;
    m_optionWidget->setObjectName(QStringLiteral("optionWidget"));
    m_optionWidget->setLayout(m_grid);

    connect(m_cancelButton, &QPushButton::released, this, &CommMessageBox::onCancel);
    connect(m_okButton, &QPushButton::released, this, &CommMessageBox::onOk);

    setObjectName(QStringLiteral("CommMessageBox"));
    setStyleSheet(QStringLiteral("QWidget#CommMessageBox{background-color:rgba(0, 0, 0, 0.6);}"));

    const bool p1 = isProfile1();
    const QString padding = p1 ? QStringLiteral("padding:12px 4px;") : QStringLiteral("padding:15px 5px;");
    m_cancelButton->setStyleSheet(
        QStringLiteral("color:black;border:0px;border-top:1px solid #B0B0B0;border-right:1px solid #B0B0B0;")
        + padding);
    m_okButton->setStyleSheet(QStringLiteral("color:black;border:0px;border-top:1px solid #B0B0B0;") + padding);
    m_optionWidget->setStyleSheet(
        QStringLiteral("QWidget#optionWidget{border-radius:%1px;background-color:#ffffff;border:2px solid #B0B0B0;}")
            .arg(p1 ? 12 : 15));

    // Paired with keepWidgetForeverBroken in the destructor, so the owner stays pinned for the
    // box's whole life.
    if (owner)
        GlobalStackedWidget::keepWidgetForever(owner);

    m_touchTimer = new QTimer(this);
    m_touchTimer->setObjectName(QStringLiteral("CMBoxTouchTmr"));
    m_touchTimer->setInterval(kTouchLockMs);
    m_touchTimer->setSingleShot(true);
    connect(m_touchTimer, &QTimer::timeout, this, [this] { lockButtons(false); });
}

CommMessageBox::~CommMessageBox()
{
    // closeSignal is emitted on destruction, not by done().
    emit closeSignal();
    if (m_owner)
        GlobalStackedWidget::keepWidgetForeverBroken(m_owner);
}

bool CommMessageBox::isProfile1() const
{
    return CommHander::getInstance()->m_screenType == 1;
}

void CommMessageBox::onCancel()
{
    // A second release, or a Cancel after an Ok, does nothing: done() runs once per box.
    if (m_answered)
        return;
    m_answered = true;
    CommHander::getInstance()->keyClickReq(0, 1);
    emit cancelSignal();
    // exec() returns 0 for Cancel and 1 for Ok.
    done(0);
}

void CommMessageBox::onOk()
{
    if (m_answered)
        return;
    m_answered = true;
    CommHander::getInstance()->keyClickReq(0, 1);
    emit okSignal();
    done(1);
}

void CommMessageBox::dismiss()
{
    if (m_answered)
        return;
    m_answered = true;
    emit cancelSignal();
    done(0);
}

void CommMessageBox::layoutOptionWidget()
{
    // Stretched rows and columns 0 and 2 around cell (1, 1) keep the option widget at its own size
    // and centred.
    auto *grid = new QGridLayout;
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_optionWidget, 1, 1);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    // Qt refuses a second layout on a widget that already has one, so only the first call places
    // the box.
    setLayout(grid);
}

void CommMessageBox::setOptionWidgetMinimumSize(int width, int height)
{
    m_optionWidget->setMinimumSize(width, height);
}

void CommMessageBox::setContentWidget(QWidget *w)
{
    if (m_contentWidget || !w) {
        UI_LOG("CMBox") << "setContentWidget refused:" << (w ? "content already set" : "null content");
        return;
    }
    m_contentWidget = w;
    const int m = isProfile1() ? 12 : 15;
    auto *box = new QHBoxLayout;
    box->setSpacing(m);
    box->setContentsMargins(m, m, m, m);
    box->addWidget(w);
    m_grid->addLayout(box, 0, 0, 1, 2);
    // Presses inside the content also lock the buttons.
    w->installEventFilter(this);
}

void CommMessageBox::lockButtons(bool lock)
{
    if (lock) {
        // Restarted on every press or move, so the lock lasts until 100 ms after the last one.
        m_touchTimer->start();
        // The attributes change only on a transition between locked and unlocked.
        if (!m_buttonsLocked) {
            m_buttonsLocked = true;
            m_cancelButton->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            m_okButton->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        }
    } else {
        m_touchTimer->stop();
        if (m_buttonsLocked) {
            m_buttonsLocked = false;
            m_cancelButton->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            m_okButton->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        }
    }
}

void CommMessageBox::connectFullScreenWidget()
{
    connect(FullScreenWidget::getInstance(), &FullScreenWidget::currentWidgetChange, this,
            &CommMessageBox::currentWidgetChange);
}

void CommMessageBox::currentWidgetChange(const QWidget *)
{
    raise();
}

bool CommMessageBox::eventFilter(QObject *watched, QEvent *event)
{
    // A page that leaves in its okSignal handler hides the owner while the answer is being
    // given, and a shown box lives on until its deferred deletion: neither turns the answer
    // into a cancel.
    if (watched == m_owner && event->type() == QEvent::Hide && !m_answered) {
        UI_LOG("CMBox") << "parent hide, delete";
        // Dismissing sends cancelSignal without a key click; m_answered keeps a later hide or
        // press from closing the box again.
        dismiss();
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        lockButtons(true);
        break;
    case QEvent::MouseButtonRelease:
        lockButtons(false);
        break;
    default:
        break;
    }
    // Events are never consumed, so presses still reach their targets.
    return QDialog::eventFilter(watched, event);
}
