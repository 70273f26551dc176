/*
 * Builds the bar from screen-relative sizes and turns user input into its three signals. m_enabled
 * acts as a gate: the page's own setters and retranslateUi clear it while they change the date
 * field or the list, so the slots drop any change signals those calls raise. The kind list differs
 * in no-call mode, so setType and slotActionChangeType map between list indexes and kinds.
 * eventFilter catches taps on the back arrow and on the list's text.
 */
#include "devices/MessageTopBar.h"

#include "comm/CommWidget.h"
#include "devices/DateTimeWidget.h"
#include "devices/MessageLineEdit.h"
#include "sys/CommHander.h"
#include "sys/GlobalStackedWidget.h"

#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {
constexpr int kArrowSide = 15;

QPixmap messageBarPicture(const char *name)
{
    return QPixmap(QString::fromLocal8Bit(getPicPath(QLatin1String(name))));
}
} // namespace

MessageTopBar::MessageTopBar(QWidget *parent)
    : QWidget(parent)
{
    const CommHander *hander = CommHander::getInstance();
    const int e = hander->m_screenWidth;
    const int s = hander->m_screenHeight;
    // Sizes follow the screen: the bar is full width and a tenth of the screen height, so a 480 px
    // screen gives a 48 px bar, back arrow and list row.
    const int f = s / 10;
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background-color:#464A55;"));
    setFixedSize(e, f);
    // Stays false until the closing retranslateUi, so nothing is reported during construction.
    m_enabled = false;

    m_backLabel = new QLabel(this);
    m_backLabel->setObjectName(QStringLiteral("TLabel_MTopBar"));
    const QPixmap back = messageBarPicture("/comm/back.png");
    if (!back.isNull())
        m_backLabel->setPixmap(back.scaled(f, f, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_backLabel->setGeometry(0, 0, f, f);
    m_backLabel->installEventFilter(this);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("color:#ffffff"));
    const int v = int(e / 1.3);
    // The title spans width / 1.3, centred: 800 px gives 615 px starting at 92.
    m_titleLabel->setGeometry((e - v) / 2, 0, v, f);

    m_dateWidget = new DateTimeWidget(2 * e / 3, 3 * s / 4, this);
    m_dateWidget->setStyleSheet(QStringLiteral(
        "QWidget{background-color:#464A55;} QLabel{background-color:#464A55;color:white;}"));
    m_dateWidget->setGeometry(e / 6, 0, e / 7, f);
    connect(m_dateWidget, &DateTimeWidget::dateChanged, this, &MessageTopBar::slotActionChangeDate);

    const int b = 2 * e / 3;
    m_typeBox = new QComboBox(this);
    m_typeBox->setGeometry(b - 25, 0, e / 5, f);
    m_typeBox->setMinimumSize(e / 5, f);
    m_typeBox->setFocusPolicy(Qt::NoFocus);
    m_typeBox->setView(new QListView(m_typeBox));
    // The native drop-down is given zero width; the arrow label placed at the box's right edge
    // stands in for it.
    m_typeBox->setStyleSheet(
        QStringLiteral("QComboBox{border:none;background-color:#464A55;color:white;}"
                       "QComboBox::drop-down{width:0px;border:none;}"
                       "QComboBox QAbstractItemView{font-size:%1pt;background-color:white;"
                       "color:black;outline:0px;}"
                       "QComboBox QAbstractItemView::item{min-height:%2px;min-width:%3px;"
                       "background-color:white;color:black;}"
                       "QComboBox QAbstractItemView::item:hover,"
                       "QComboBox QAbstractItemView::item:selected{background-color:#7A83F1;"
                       "color:white;}")
            .arg(hander->m_font.pointSize())
            .arg(f)
            .arg(e / 5));
    auto *edit = new MessageLineEdit;
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignCenter);
    edit->installEventFilter(this);
    // An editable box with a read-only line edit lets the chosen text be centred; eventFilter
    // opens the popup when that text is released.
    m_typeBox->setEditable(true);
    m_typeBox->setLineEdit(edit);
    connect(m_typeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MessageTopBar::slotActionChangeType);

    auto *arrow = new QLabel(this);
    arrow->setAlignment(Qt::AlignCenter);
    const QPixmap down = messageBarPicture("/device/down_arrow.png");
    if (!down.isNull())
        arrow->setPixmap(down.scaled(kArrowSide, kArrowSide, Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation));
    // The arrow sits at b + e/5 - 25, the right end of the list box, which starts 25 px left of
    // two thirds of the width.
    arrow->setGeometry(b + e / 5 - 25, (f - kArrowSide) / 2, kArrowSide, kArrowSide);

    const int r = s / 14;
    m_refreshButton = new QPushButton(this);
    m_refreshButton->setFixedSize(r, r);
    m_refreshButton->setFocusPolicy(Qt::NoFocus);
    m_refreshButton->setIcon(QIcon(messageBarPicture("/device/refresh.png")));
    m_refreshButton->setIconSize(QSize(r, r));
    m_refreshButton->setStyleSheet(QStringLiteral("border:0px;margin-left:10px;"));
    // The refresh button starts 100 px right of the arrow and is centred vertically.
    m_refreshButton->setGeometry(b + e / 5 + 75, (f - r) / 2, r, r);
    connect(m_refreshButton, &QPushButton::clicked, this, &MessageTopBar::slotActionRefresh);

    m_noCall = false;
    retranslateUi();
}

void MessageTopBar::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

QString MessageTopBar::title() const
{
    return m_titleLabel->text();
}

void MessageTopBar::setDate(const QDate &date)
{
    // slotActionChangeDate ignores any dateChanged raised while the date is being set.
    m_enabled = false;
    m_dateWidget->setDate(date);
    m_enabled = true;
}

void MessageTopBar::resetType()
{
    m_enabled = false;
    m_typeBox->setCurrentIndex(0);
    m_type = 0;
    m_enabled = true;
}

void MessageTopBar::setType(int kind)
{
    int index = kind;
    // Without Call the list holds All, Pir and Monitor: kind 2 is index 1, kind 3 is index 2, and
    // any other kind, Call included, shows All.
    if (m_noCall)
        index = kind == 2 ? 1 : (kind == 3 ? 2 : 0);
    // An out-of-range index leaves both the box and m_type as they were.
    if (index < 0 || index >= m_typeBox->count())
        return;
    m_enabled = false;
    m_typeBox->setCurrentIndex(index);
    m_type = kind;
    m_enabled = true;
}

void MessageTopBar::setNoCallMode(bool noCall)
{
    m_noCall = noCall;
    retranslateUi();
}

void MessageTopBar::setDateList(const QList<QDate> &days)
{
    m_dateWidget->clearDateList();
    m_dateWidget->setDateList(days);
}

void MessageTopBar::closeCalendarWidget()
{
    m_dateWidget->closeCalendarWidget();
}

void MessageTopBar::retranslateUi()
{
    m_enabled = false;
    // Clearing and refilling change the current index; the gate keeps that from emitting
    // sigEventTypeChange.
    m_typeBox->clear();
    m_typeBox->addItem(tr("All type"));
    if (!m_noCall)
        m_typeBox->addItem(tr("Call"));
    m_typeBox->addItem(tr("Pir"));
    m_typeBox->addItem(tr("Monitor"));
    m_enabled = true;
    for (int i = 0; i < m_typeBox->count(); ++i)
        m_typeBox->setItemData(i, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    m_dateWidget->retranslate();
}

void MessageTopBar::slotActionChangeType(int index)
{
    if (!m_enabled)
        return;
    // This inverts setType's mapping: in no-call mode index 1 is kind 2 and index 2 is kind 3. Any
    // other index there keeps the previous kind but still emits it.
    if (!m_noCall || index == 0)
        m_type = index;
    else if (index == 1)
        m_type = 2;
    else if (index == 2)
        m_type = 3;
    emit sigEventTypeChange(m_type);
}

void MessageTopBar::slotActionChangeDate(QDate date)
{
    if (!m_enabled)
        return;
    qDebug().noquote() << QStringLiteral("slotActionChangeDate:%1").arg(date.toString(Qt::ISODate));
    emit sigDateChange(date);
}

void MessageTopBar::slotActionRefresh()
{
    emit sigRefresh();
}

bool MessageTopBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_backLabel) {
            // The back arrow acts on release: keyClickReq(0, 1) runs first, then popWidget.
            CommHander::getInstance()->keyClickReq(0, 1);
            GlobalStackedWidget::popWidget();
        } else if (watched == m_typeBox->lineEdit()) {
            m_typeBox->showPopup();
        }
    }
    // Nothing is consumed: every event still goes on to the base filter and so reaches its target.
    return QWidget::eventFilter(watched, event);
}
