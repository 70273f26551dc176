/*
 * Builds an on-screen keyboard dialog with its own text line in code, row by row, then gathers 49
 * keys into m_keyTable in a fixed order whose index decides what each key types, and routes every
 * table key through one QSignalMapper to buttonClicked. Enter and Backspace are also table keys
 * but have their own slots, connected first so they run before buttonClicked; Close, Shift and
 * CapLock have only their own slots. A translucent backdrop lives as long as the dialog, and
 * window activation is handed back to the last outside widget that took focus.
 */
#include "comm/CommKeyBoard.h"

#include "comm/TranslucentWidget.h"
#include "comm/focusLineEdit.h"
#include "sys/CommHander.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalMapper>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// Key and field sizes of one screen profile.
struct KeyBoardGeometry
{
    QRect dialog;
    QSize wordShow;
    // Side of every table key and height of every special key; the six fields after it are the
    // special keys' widths.
    int key;
    int backspace;
    int caplock;
    int shift;
    int close;
    int space;
    int enter;
    // Top and bottom margin of each key row; the text row keeps none.
    int rowMargin;
    // Key style sheet appended after the dialog's own rules: border, colours, corner radius and
    // font size.
    const char *keySheet;
};

const KeyBoardGeometry &geometryFor(int screenType)
{
    static const KeyBoardGeometry profile0{
        QRect(0, 196, 1280, 600), QSize(1200, 60), 85, 173, 150, 150, 190, 563, 185, 5,
        "QPushButton{border-style:solid; border:2px solid #215171; color:#386487; padding:0px; "
        "border-radius:7px; font: normal bold 30px; background-color:#DAEFFF;}"};
    static const KeyBoardGeometry profile1{
        QRect(0, 147, 1024, 453), QSize(900, 50), 64, 130, 113, 115, 143, 423, 139, 4,
        "QPushButton{border-style:solid; border:2px solid #215171; color:#386487; padding:0px; "
        "border-radius:6px; font: normal bold 23px; background-color:#DAEFFF;}"};
    // Any screen type other than 1 gets the large profile.
    return screenType == 1 ? profile1 : profile0;
}

// Room beside a key's word: the 2-pixel border and 2 pixels of air on each side.
constexpr int kWordKeyRoom = 2 * 2 + 2 * 2;

QSpacerItem *rowSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// Two-symbol keys: the symbol typed with Shift on the first line, the plain one on the second.
struct SymbolKey
{
    const char *name;
    const char *label;
};

// The 7 key doubles its ampersand because a push button takes a single & as a shortcut mark; that
// extra character is why the table keeps the key apart.
const SymbolKey kNumberRow[] = {
    {"num_1_", "!\n1"}, {"num_2_", "@\n2"}, {"num_3_", "#\n3"}, {"num_4_", "$\n4"},
    {"num_5_", "%\n5"}, {"num_6_", "^\n6"}, {"num_7_", "&&\n7"}, {"num_8_", "*\n8"},
    {"num_9_", "(\n9"}, {"num_0_", ")\n0"}, {"btn_dec_", "-\n_"}, {"btn_add_", "+\n="},
};
const SymbolKey kUpperRowTail[] = {
    {"btn_left_bracket_", "{\n["}, {"btn_right_bracket_", "}\n]"}, {"btn_slash_", "|\n\\"},
};
const SymbolKey kMiddleRowTail[] = {
    {"btn_semicolon_", ":\n;"}, {"btn_quota_", "\"\n'"},
};
const SymbolKey kLowerRowTail[] = {
    {"btn_comma_", "<\n,"}, {"btn_dot_", ">\n."}, {"btn_backslash_", "?\n/"},
};

// Keys 26 to 44 of the key table, in table order.
const char *const kSymbolTable[] = {
    "num_0_", "num_1_", "num_2_", "num_3_", "num_4_", "num_5_", "num_6_", "num_8_", "num_9_",
    "btn_left_bracket_", "btn_right_bracket_", "btn_slash_", "btn_quota_", "btn_semicolon_",
    "btn_backslash_", "btn_comma_", "btn_dot_", "btn_add_", "btn_dec_",
};

// m_keyTable indices: 0 to 25 the letters a to z, 26 to 44 kSymbolTable, 45 the 7 key, then Enter,
// Backspace and Space.
constexpr int kLetterCount = 26;
constexpr int kSymbolFirst = 26;
constexpr int kSevenIndex = 45;
constexpr int kEnterIndex = 46;
constexpr int kBackspaceIndex = 47;
constexpr int kSpaceIndex = 48;

// Each key press is reported to CommHander; Shift and CapLock pass type 1 when they latch, other
// keys the defaults.
void keyClick(int type = 0, int flag = 1)
{
    CommHander::getInstance()->keyClickReq(type, flag);
}
} // namespace

// The dialog has no Qt parent and is its own top-level window; `parent` is only watched, and the
// destructor deletes the backdrop and the mapper.
CommKeyBoard::CommKeyBoard(QWidget *parent)
    : QDialog(nullptr)
    , m_mapper(new QSignalMapper)
    , m_parent(parent)
{
    m_backdrop = new TranslucentWidget;
    m_backdrop->show();

    // Hiding that page closes the keyboard, through eventFilter.
    if (parent)
        parent->installEventFilter(this);

    buildForm();

    setObjectName(QStringLiteral("CommKeyBoard"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    const KeyBoardGeometry &g = geometryFor(CommHander::getInstance()->m_screenType);
    setFixedSize(g.dialog.size());
    move(g.dialog.topLeft());
    setStyleSheet(QStringLiteral("QWidget#CommKeyBoard{background-color:#5b9bd5;border-radius:20px;}"
                                 "QPushButton:pressed{ background-color:#a2bccf; }"
                                 "QPushButton:checked{ background-color:#a2bccf; }")
                  + QLatin1String(g.keySheet));

    // The key table is filled after the form because it finds the keys by object name.
    fillKeyTable();

    // Every focus change outside the keyboard is remembered for handing back activation.
    connect(qApp, &QApplication::focusChanged, this, &CommKeyBoard::saveFocusWidget);
    // The widget overload of mapped() is named differently from Qt 5.15 on; the string form
    // connects to it on every version.
    connect(m_mapper, SIGNAL(mapped(QWidget*)), this, SLOT(buttonClicked(QWidget*)));
    connect(m_wordShow, &focusLineEdit::focusIn, this, &CommKeyBoard::OnfocusIn);

    // Sizes come last: the word-width check needs the key style sheet already set, so the font
    // metrics are the keys' own.
    applyProfile();
}

CommKeyBoard::~CommKeyBoard()
{
    // QDialog's destructor hides the keyboard, which moves the focus and emits focusChanged
    // once more: by then this object is a bare QDialog and saveFocusWidget() must not run.
    disconnect(qApp, &QApplication::focusChanged, this, &CommKeyBoard::saveFocusWidget);
    // Deleted here: the mapper was made without a parent, and the backdrop lives exactly as long
    // as the keyboard.
    delete m_backdrop;
    delete m_mapper;
}

QHBoxLayout *CommKeyBoard::makeRow(const char *name)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QLatin1String(name));
    row->addItem(rowSpacer());
    m_verticalLayout->addLayout(row);
    // Rows are kept in build order; row 0 is the text row.
    m_rows.append(row);
    return row;
}

QPushButton *CommKeyBoard::makeKey(QHBoxLayout *row, const char *name, const QString &label)
{
    // Keys are children of the dialog so findChild can fetch them by object name.
    auto *key = new QPushButton(label, this);
    key->setObjectName(QLatin1String(name));
    // A tap never takes focus from the text line, so its cursor and selection stay.
    key->setFocusPolicy(Qt::NoFocus);
    row->addWidget(key);
    return key;
}

void CommKeyBoard::buildForm()
{
    setWindowTitle(QStringLiteral("Input Panel"));
    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    const QMargins def = m_verticalLayout->contentsMargins();
    // Only the side margins are dropped; the top and bottom keep the style's defaults.
    m_verticalLayout->setContentsMargins(0, def.top(), 0, def.bottom());

    QHBoxLayout *textRow = makeRow("horizontalLayout_6");
    m_wordShow = new focusLineEdit(this);
    m_wordShow->setObjectName(QStringLiteral("wordShow"));
    m_wordShow->setStyleSheet(QStringLiteral(
        "QLineEdit{border:1px solid #C0DCF2;border-radius:3px; padding:2px;background:none;"
        "selection-background-color:#00BB9E; selection-color:#FFFFFF;font: normal bold 30px;"
        "color:#386487;}"));
    textRow->addWidget(m_wordShow);

    QHBoxLayout *row = makeRow("horizontalLayout");
    for (const SymbolKey &k : kNumberRow)
        makeKey(row, k.name, QLatin1String(k.label));
    m_backspace = makeKey(row, "btn_backspace_", tr("Backspace"));

    row = makeRow("horizontalLayout_2");
    for (const char *c = "qwertyuiop"; *c; ++c)
        makeKey(row, QStringLiteral("char_%1_").arg(QLatin1Char(*c)).toLatin1().constData(), QString(QLatin1Char(*c)));
    for (const SymbolKey &k : kUpperRowTail)
        makeKey(row, k.name, QLatin1String(k.label));

    row = makeRow("horizontalLayout_3");
    for (const char *c = "asdfghjkl"; *c; ++c)
        makeKey(row, QStringLiteral("char_%1_").arg(QLatin1Char(*c)).toLatin1().constData(), QString(QLatin1Char(*c)));
    for (const SymbolKey &k : kMiddleRowTail)
        makeKey(row, k.name, QLatin1String(k.label));
    m_caplock = makeKey(row, "btn_caplock_", tr("CapLock"));

    row = makeRow("horizontalLayout_4");
    for (const char *c = "zxcvbnm"; *c; ++c)
        makeKey(row, QStringLiteral("char_%1_").arg(QLatin1Char(*c)).toLatin1().constData(), QString(QLatin1Char(*c)));
    for (const SymbolKey &k : kLowerRowTail)
        makeKey(row, k.name, QLatin1String(k.label));
    m_shiftKey = makeKey(row, "btn_shift_", tr("Shift"));

    row = makeRow("horizontalLayout_5");
    m_close = makeKey(row, "btn_close_", tr("Close"));
    m_space = makeKey(row, "btn_space_", QString());
    m_enter = makeKey(row, "btn_enter_", tr("Enter"));

    // A trailing spacer matching makeRow's leading one centres each row.
    for (QHBoxLayout *r : qAsConst(m_rows))
        r->addItem(rowSpacer());

    // The slash key alone gets a smaller font and its own pressed colour, overriding the dialog's
    // key sheet.
    findChild<QPushButton *>(QStringLiteral("btn_slash_"))
        ->setStyleSheet(QStringLiteral(
            "QPushButton{border-style:solid;border:1.5px solid #215171; color:#386487; padding:0px; "
            "border-radius:7px;font: normal bold 20px;background-color:#DAEFFF;}\n"
            "QPushButton:pressed{ background-color:#C0DEF6; }"));

    // Checkable keys latch, and clicked(bool) hands the new state to their slots.
    m_caplock->setCheckable(true);
    m_shiftKey->setCheckable(true);

    // The form's own connections come before the key mapper's: Close hides the dialog before its
    // slot runs, and Enter and Backspace run their slots before the shared key handler.
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_backspace, &QPushButton::clicked, this, &CommKeyBoard::on_btn_backspace__clicked);
    connect(m_close, &QPushButton::clicked, this, &CommKeyBoard::on_btn_close__clicked);
    connect(m_enter, &QPushButton::clicked, this, &CommKeyBoard::on_btn_enter__clicked);
    connect(m_shiftKey, &QPushButton::clicked, this, &CommKeyBoard::on_btn_shift__clicked);
    connect(m_caplock, &QPushButton::clicked, this, &CommKeyBoard::on_btn_caplock__clicked);
}

void CommKeyBoard::fillKeyTable()
{
    m_keyTable.clear();
    for (int i = 0; i < kLetterCount; ++i)
        m_keyTable.append(findChild<QPushButton *>(QStringLiteral("char_%1_").arg(QChar('a' + i))));
    for (const char *name : kSymbolTable)
        m_keyTable.append(findChild<QPushButton *>(QLatin1String(name)));
    // The 7 key goes after the symbols, at index 45, since its label is read at another offset.
    m_keyTable.append(findChild<QPushButton *>(QStringLiteral("num_7_")));
    m_keyTable.append(m_enter);
    m_keyTable.append(m_backspace);
    m_keyTable.append(m_space);
    // Holds only in debug builds; insertionFor depends on this exact order.
    Q_ASSERT(m_keyTable.size() == kKeyCount);

    m_capsLock = false;
    m_shift = false;
    const int side = geometryFor(CommHander::getInstance()->m_screenType).key;
    for (QPushButton *key : qAsConst(m_keyTable)) {
        // Each key maps to itself, so buttonClicked receives the pressed button.
        m_mapper->setMapping(key, key);
        key->setFixedHeight(side);
        key->setFixedWidth(side);
        // The cast picks the argument-less map() among its overloads.
        connect(key, &QPushButton::clicked, m_mapper, static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
    }
}

void CommKeyBoard::applyProfile()
{
    const KeyBoardGeometry &g = geometryFor(CommHander::getInstance()->m_screenType);
    // Enter, Backspace and Space were made square by fillKeyTable; these calls give them their
    // profile widths.
    m_close->setFixedSize(g.close, g.key);
    m_caplock->setFixedSize(g.caplock, g.key);
    m_shiftKey->setFixedSize(g.shift, g.key);
    m_backspace->setFixedSize(g.backspace, g.key);
    m_enter->setFixedSize(g.enter, g.key);
    m_space->setFixedSize(g.space, g.key);
    m_wordShow->setFixedSize(g.wordShow);
    // A key's word in the language of the time (English "Caps Lock" on the small screen) fits
    // inside the key: the profile's width, or what the word needs beside the key's border.
    for (QPushButton *key : {m_close, m_caplock, m_shiftKey, m_backspace, m_enter}) {
        key->ensurePolished();
        // A word 180 px wide needs 188 px; Close's 190 px on the large screen suffices, so only
        // wider words grow a key.
        const int needed = key->fontMetrics().horizontalAdvance(key->text()) + kWordKeyRoom;
        if (needed > key->width())
            key->setFixedWidth(needed);
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        m_rows[i]->setSpacing(4);
        // Index 0 is the text row and keeps its margins.
        if (i > 0)
            m_rows[i]->setContentsMargins(0, g.rowMargin, 0, g.rowMargin);
    }
}

QPushButton *CommKeyBoard::tableKey(int index) const
{
    return index >= 0 && index < m_keyTable.size() ? m_keyTable.at(index) : nullptr;
}

void CommKeyBoard::setText(const QString &text)
{
    m_wordShow->setText(text);
}

QString CommKeyBoard::text() const
{
    return m_wordShow->text();
}

void CommKeyBoard::setPasswordMode(bool on)
{
    m_wordShow->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

bool CommKeyBoard::passwordMode() const
{
    return m_wordShow->echoMode() == QLineEdit::Password;
}

QString CommKeyBoard::insertionFor(QWidget *w) const
{
    // A widget outside the table gives -1 and inserts nothing.
    const int index = m_keyTable.indexOf(static_cast<QPushButton *>(w));
    if (index < 0)
        return QString();
    const QString label = m_keyTable.at(index)->text();
    // Letters take the label's first character, so case follows CapLock's relabelling and Shift
    // has no effect on them.
    if (index < kLetterCount)
        return label.left(1);
    // Symbol labels are "shifted\nplain": "!\n1" gives "!" with Shift and "1" without.
    if (index < kSevenIndex)
        return label.mid(m_shift ? 0 : 2, 1);
    // The 7 key's label is "&&\n7", so its plain character sits at offset 3.
    if (index == kSevenIndex)
        return label.mid(m_shift ? 0 : 3, 1);
    if (index == kSpaceIndex)
        return QStringLiteral(" ");
    return QString(); // Enter and Backspace insert nothing
}

void CommKeyBoard::buttonClicked(QWidget *w)
{
    if (!w)
        return;
    keyClick();
    const QString insertion = insertionFor(w);

    QString text = m_wordShow->text();
    const int selStart = m_wordShow->selectionStart();
    const QString selected = m_wordShow->selectedText();
    // Without a selection the insertion goes in at the cursor, which then moves one place right
    // even when nothing was inserted, as for Enter and Backspace.
    if (selected.isEmpty()) {
        const int pos = m_wordShow->cursorPosition();
        text.insert(pos, insertion);
        m_wordShow->setText(text);
        m_wordShow->setCursorPosition(pos + 1);
    } else {
        // A selection is replaced; setText then leaves the cursor at the end.
        text.replace(selStart, selected.size(), insertion);
        m_wordShow->setText(text);
    }
}

void CommKeyBoard::on_btn_backspace__clicked()
{
    keyClick();
    const int pos = m_wordShow->cursorPosition();
    QString text = m_wordShow->text();
    // At position 0 nothing is removed.
    if (pos > 0)
        text.remove(pos - 1, 1);
    m_wordShow->setText(text);
    // With "abc" and the cursor at 3 this leaves "ab" with the cursor at 1; buttonClicked's empty
    // insertion then moves it to 2, the end.
    if (pos > 1)
        m_wordShow->setCursorPosition(pos - 2);
    // The shared key handler runs next and moves the cursor one position right.
}

void CommKeyBoard::on_btn_close__clicked()
{
    keyClick();
    // done() ends a running exec() with kResultClose; the hide connected earlier has already
    // hidden the dialog.
    done(kResultClose);
    close();
}

void CommKeyBoard::on_btn_enter__clicked()
{
    keyClick();
    // Enter has no earlier hide connection, so done() both hides the dialog and ends exec() with
    // kResultEnter.
    done(kResultEnter);
    close();
}

void CommKeyBoard::on_btn_shift__clicked(bool checked)
{
    keyClick(checked ? 1 : 0, 1);
    // Shift stays latched until tapped again and changes only what symbol keys type.
    m_shift = checked;
}

void CommKeyBoard::on_btn_caplock__clicked(bool checked)
{
    keyClick(checked ? 1 : 0, 1);
    m_capsLock = checked;
    // Letter labels switch case, and insertionFor reads the label, so the typed case follows.
    for (int i = 0; i < kLetterCount; ++i)
        m_keyTable.at(i)->setText(QString(QChar((m_capsLock ? 'A' : 'a') + i)));
}

void CommKeyBoard::saveFocusWidget(QWidget *oldFocus, QWidget *newFocus)
{
    Q_UNUSED(oldFocus)
    if (newFocus && newFocus != this && !isAncestorOf(newFocus))
        m_lastFocus = newFocus;
}

void CommKeyBoard::OnfocusIn()
{
    qDebug() << "OnfocusIn";
    // Moves the cursor to the end without selecting, then takes the window activation and focus.
    m_wordShow->end(false);
    m_wordShow->activateWindow();
    m_wordShow->setFocus(Qt::OtherFocusReason);
}

bool CommKeyBoard::event(QEvent *e)
{
    // The activation goes back to the page's window, except while the keyboard runs modally:
    // that window is blocked then and the activation comes straight back, so the two would pass
    // it to and fro for good, a busy loop in which no timer of the program runs any more.
    if (e->type() == QEvent::WindowActivate && m_lastFocus && !testAttribute(Qt::WA_ShowModal))
        m_lastFocus->activateWindow();
    return QDialog::event(e);
}

bool CommKeyBoard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_parent && event->type() == QEvent::Hide) {
        qDebug() << "parent hide, delete";
        // Hiding the page closes the keyboard as Close would, with kResultClose.
        on_btn_close__clicked();
    }
    return QDialog::eventFilter(watched, event);
}

void CommKeyBoard::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
}
