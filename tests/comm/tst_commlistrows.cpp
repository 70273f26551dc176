// The settings list and its rows: row heights and separators per screen profile, hidden and
// stretch rows, clearing, the row's own layout of icon, name, controls and arrow, the row
// controls' sizes and styles, the delayed arrow reaction with its key click, and a demo
// settings page per profile as a screenshot.
#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "comm/CommSlider.h"
#include "comm/CommSwitchButton.h"
#include "support/KeyClicks.h"
#include "support/ProfileRunner.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
QPixmap shownPixmap(const QLabel *label)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    return label->pixmap(Qt::ReturnByValue);
#else
    return label->pixmap() ? *label->pixmap() : QPixmap();
#endif
}

QVector<QRect> separatorRects(const CommListWidget &list)
{
    QVector<QRect> rects;
    for (QObject *o : list.separators())
        rects << static_cast<QWidget *>(o)->geometry();
    return rects;
}

void showList(CommListWidget &list, int height)
{
    list.resize(list.rowWidth(), height);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
}

void release(QWidget *target)
{
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
}

// The interface font as the application sets it up, so that pictures look as on the device.
void useInterfaceFont()
{
    CommHander *hander = CommHander::getInstance();
    const int id = QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath()
                                                     + QStringLiteral("/fonts/SourceHanSansCN_zt.ttf"));
    if (id < 0)
        return;
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(hander->m_screenHeight / 25);
    hander->m_font = font;
}

// Per-profile numbers: the screen, the row height and the row's side inset.
struct Profile {
    int w, h, row, inset;
};
Profile current()
{
    return CommHander::getInstance()->m_screenType == 1 ? Profile{1024, 600, 63, 51}
                                                         : Profile{1280, 800, 84, 64};
}
} // namespace

enum class Layout { Plain, MiddleHidden, Stretch, StretchTallerThanRest };
Q_DECLARE_METATYPE(Layout)

class TstCommListRows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void listGeometry_data();
    void listGeometry();
    void rowLayout_data();
    void rowLayout();
    void rowControls();
    void demoScreenshot();
    void otherProfile();

    void hiddenRowShownAgain();
    void nullStretchItemIgnored();
    void clearThenAdd();
    void rowLabels();
    void iconPlacedAtNextLayout();
    void missingPicturesLeaveEmptyLabels();
    void appendAndAddWidget();
    void hiddenRowPlacedAtShow_data();
    void hiddenRowPlacedAtShow();
    void hiddenListPlacesRowsAtOnce();
    void rowDrawnBeforeItIsShown();
    void releaseOpensNextOption_data();
    void releaseOpensNextOption();

private:
    QScopedPointer<TestRoot> m_root;
};

void TstCommListRows::initTestCase()
{
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    CommHander::getInstance(ProfileRunner::profile());
}

void TstCommListRows::init()
{
    KeyClicks::take();
}

void TstCommListRows::listGeometry_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<int>("listHeight");
    QTest::addColumn<QVector<QRect>>("rows");
    QTest::addColumn<QVector<QRect>>("separators");
    QTest::addColumn<int>("minimumHeight");

    const Profile p = current();
    const int step = p.row + 3;
    const auto row = [&](int i) { return QRect(0, i * step, p.w, p.row); };
    const auto line = [&](int i) { return QRect(0, i * step + p.row, p.w, 3); };
    QTest::newRow("three rows") << Layout::Plain << 500 << QVector<QRect>{row(0), row(1), row(2)}
                                << QVector<QRect>{line(0), line(1), line(2)} << 3 * step;
    // The hidden middle row keeps its old place and gets no separator; the third moves up.
    QTest::newRow("middle row hidden")
        << Layout::MiddleHidden << 500 << QVector<QRect>{row(0), QRect(), row(1)}
        << QVector<QRect>{line(0), line(1)} << 2 * step;
    QTest::newRow("stretch row takes the rest")
        << Layout::Stretch << 500 << QVector<QRect>{row(0), QRect(0, step, p.w, 500 - step)}
        << QVector<QRect>{line(0)} << 500;
    QTest::newRow("stretch row keeps its minimum")
        << Layout::StretchTallerThanRest << 300 << QVector<QRect>{row(0), QRect(0, step, p.w, 400)}
        << QVector<QRect>{line(0)} << step + 400;
}

void TstCommListRows::listGeometry()
{
    QFETCH(Layout, layout);
    QFETCH(int, listHeight);
    QFETCH(QVector<QRect>, rows);
    QFETCH(QVector<QRect>, separators);
    QFETCH(int, minimumHeight);

    const Profile p = current();
    CommListWidget list;
    QCOMPARE(list.rowWidth(), p.w);
    QCOMPARE(list.rowHeight(), p.row);
    // Sized first, as a page's layout does before the rows come: a stretch row measures the
    // list at every layout pass.
    list.resize(p.w, listHeight);
    QVector<CommWidget *> items;
    for (int i = 0; i < rows.size(); ++i)
        items << new CommWidget;
    const bool stretch = layout == Layout::Stretch || layout == Layout::StretchTallerThanRest;
    for (int i = 0; i < items.size(); ++i) {
        if (stretch && i == items.size() - 1)
            list.addStretchItem(items.at(i));
        else
            list.addItem(items.at(i));
        QCOMPARE(items.at(i)->parentWidget(), &list);
    }
    if (layout == Layout::MiddleHidden)
        items.at(1)->hide();
    if (layout == Layout::StretchTallerThanRest)
        items.last()->setMinimumHeight(400);
    showList(list, listHeight);

    for (int i = 0; i < items.size(); ++i) {
        if (rows.at(i).isNull())
            continue;
        QCOMPARE(items.at(i)->geometry(), rows.at(i));
    }
    QCOMPARE(separatorRects(list), separators);
    QCOMPARE(list.minimumHeight(), minimumHeight);
    // Plain rows cannot be stretched by anyone; the stretch row can.
    QCOMPARE(items.first()->maximumSize(), QSize(p.w, p.row));
    if (stretch)
        QCOMPARE(items.last()->maximumHeight(), QWIDGETSIZE_MAX);
    for (QObject *o : list.separators()) {
        auto *frame = qobject_cast<QFrame *>(o);
        QVERIFY(frame);
        QCOMPARE(frame->frameShape(), QFrame::HLine);
        QVERIFY(frame->isVisible());
    }
}

void TstCommListRows::rowLayout_data()
{
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("arrow");
    QTest::addColumn<QRect>("iconRect");
    QTest::addColumn<QRect>("nameRect");
    QTest::addColumn<QRect>("arrowRect");
    QTest::addColumn<int>("sliderX");
    QTest::addColumn<QRect>("switchRect");

    // Icon at the inset, the name 20 pixels after it (as wide as the row less both insets); the
    // arrow a row height square at the right inset; then the controls half an inset apart, the
    // last added (the slider) rightmost.
    const Profile p = current();
    const int half = p.inset / 2;
    const QRect icon(p.inset, 0, 50, p.row);
    const int nameWidth = p.w - 2 * p.inset;
    const QRect arrow(p.w - p.inset - p.row, 0, p.row, p.row);
    const int sliderWidth = p.w * 10 / 16;
    const QSize sw = p.w == 1280 ? QSize(85, 38) : QSize(68, 30);
    const auto layoutFrom = [&](int right) {
        const int sliderX = right - sliderWidth;
        return std::make_pair(sliderX, QRect(QPoint(sliderX - half - sw.width(), (p.row - sw.height()) / 2), sw));
    };
    const auto withArrow = layoutFrom(arrow.x() - half);
    const auto withoutArrow = layoutFrom(p.w - p.inset);
    QTest::newRow("icon, switch, slider, arrow")
        << true << true << icon << QRect(p.inset + 70, 0, nameWidth, p.row) << arrow
        << withArrow.first << withArrow.second;
    QTest::newRow("switch and slider only")
        << false << false << QRect() << QRect(p.inset, 0, nameWidth, p.row) << QRect()
        << withoutArrow.first << withoutArrow.second;
}

void TstCommListRows::rowLayout()
{
    QFETCH(bool, icon);
    QFETCH(bool, arrow);
    QFETCH(QRect, iconRect);
    QFETCH(QRect, nameRect);
    QFETCH(QRect, arrowRect);
    QFETCH(int, sliderX);
    QFETCH(QRect, switchRect);

    const Profile p = current();
    CommListWidget list;
    auto *row = new CommListItem;
    QCOMPARE(row->inset(), p.inset);
    row->setName(QStringLiteral("Volume"));
    if (icon)
        row->setIcon(getPicPath(QStringLiteral("/settings/icon_Volume.png")).constData());
    CommSwitchButton *sw = row->addSwitchButton();
    CommSlider *slider = row->addSlider(40);
    if (arrow)
        row->setNextOption();
    list.addItem(row);
    showList(list, 300);

    QCOMPARE(row->geometry(), QRect(0, 0, p.w, p.row));
    // The name's width follows the inset of the pass before, which the first pass at the row's
    // old width changed: a second pass at the same width settles it.
    row->updateLayout();
    if (icon)
        QCOMPARE(row->iconLabel()->geometry(), iconRect);
    QCOMPARE(row->nameLabel()->geometry(), nameRect);
    QCOMPARE(row->nameWidth(), nameRect.width());
    if (arrow)
        QCOMPARE(row->nextOptionLabel()->geometry(), arrowRect);
    QCOMPARE(sw->geometry(), switchRect);
    const QSize sliderSize = slider->minimumSize().expandedTo(slider->minimumSizeHint());
    QCOMPARE(slider->geometry(),
             QRect(QPoint(sliderX, (p.row - sliderSize.height()) / 2), sliderSize));
    QCOMPARE(slider->width(), p.w * 10 / 16);
    // Everything fits on the row.
    for (QWidget *w : {static_cast<QWidget *>(sw), static_cast<QWidget *>(slider)})
        QVERIFY(row->rect().contains(w->geometry()));

    // The row lays itself out again on a resize, with the inset of its new width.
    row->setFixedSize(p.w / 2, p.row);
    const int inset = p.w / 40;
    QCOMPARE(row->inset(), inset);
    const int right = arrow ? row->nextOptionLabel()->x() - inset / 2 : p.w / 2 - inset;
    if (arrow)
        QCOMPARE(row->nextOptionLabel()->x(), p.w / 2 - inset - p.row);
    QCOMPARE(slider->geometry().right() + 1, right);
}

void TstCommListRows::rowControls()
{
    const Profile p = current();
    CommListItem row;
    QProgressBar *bar = row.addProgressBar(35);
    CommSlider *slider = row.addSlider(70);
    CommSwitchButton *sw = row.addSwitchButton();
    for (QWidget *w : {static_cast<QWidget *>(bar), static_cast<QWidget *>(slider),
                       static_cast<QWidget *>(sw)})
        QCOMPARE(w->parentWidget(), &row);
    QCOMPARE(row.extraWidgets(), (QVector<QWidget *>{bar, slider, sw}));

    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->minimumWidth(), p.w == 1280 ? 800 : 640);
    QCOMPARE(slider->value(), 70);
    QCOMPARE(slider->styleSheet(),
             getSliderStyle(nullptr, p.w == 1280 ? 17 : 13, QStringLiteral("#E8EDF2"),
                            QStringLiteral("#1ABC9C"), QStringLiteral("#1ABC9C"),
                            QStringLiteral("#FFFFFF")));

    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 35);
    QCOMPARE(bar->minimumWidth(), p.w / 2);
    const bool p0 = p.w == 1280;
    QCOMPARE(bar->styleSheet(), getProgressBarStyle(nullptr, p0 ? 30 : 22, p0 ? 7 : 5, p0 ? 20 : 15,
                                                    QStringLiteral("#E8EDF2"),
                                                    QStringLiteral("#1ABC9C")));

    QCOMPARE(sw->minimumWidth(), p0 ? 85 : 68);
    QCOMPARE(sw->minimumSizeHint(), p0 ? QSize(85, 38) : QSize(68, 30));
}

void TstCommListRows::demoScreenshot()
{
    const Profile p = current();
    useInterfaceFont();
    CommWidget page;
    page.initTopBar();
    auto *list = new CommListWidget;
    page.setContentWidget(list);
    page.setTitle(QStringLiteral("Settings"));

    const auto makeRow = [&](const char *icon, const char *name) {
        auto *row = new CommListItem;
        row->setIcon(getPicPath(QLatin1String(icon)).constData());
        row->setName(QString::fromUtf8(name));
        list->addItem(row);
        return row;
    };
    CommListItem *wifi = makeRow("/settings/icon_WLAN.png", "Wi-Fi");
    CommSwitchButton *sw = wifi->addSwitchButton();
    sw->setChecked(true);
    wifi->updateLayout();

    CommListItem *volume = makeRow("/settings/icon_Volume.png", "Volume");
    CommSlider *slider = volume->addSlider(60);
    QLabel *value = slider->getValueLabel();
    value->setFont(CommHander::getInstance()->m_font);
    volume->addWidget(value);

    CommListItem *sd = makeRow("/settings/icon_TF.png", "SD card");
    sd->addProgressBar(35);
    sd->updateLayout();

    CommListItem *language = makeRow("/settings/icon_Language.png", "Language");
    auto *current = new QLabel(QStringLiteral("English"));
    current->setFont(CommHander::getInstance()->m_font);
    current->setStyleSheet(QStringLiteral("color:#8A9099"));
    language->addWidget(current);
    language->setNextOption();

    makeRow("/settings/icon_Time.png", "Date and time")->setNextOption();
    makeRow("/settings/icon_Display.png", "Display")->setNextOption();

    page.resize(p.w, p.h);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(value->text(), QStringLiteral("60%"));
    // Each control sits on its own row, right of the name's start and inside the row.
    for (CommListItem *row : {wifi, volume, sd, language}) {
        for (QWidget *w : row->extraWidgets()) {
            QVERIFY(row->rect().contains(w->geometry()));
            QVERIFY(w->x() > row->nameLabel()->x());
        }
    }
    QVERIFY(!shownPixmap(language->nextOptionLabel()).isNull());
    QVERIFY(!shownPixmap(wifi->iconLabel()).isNull());

    const QImage shot = page.grab().toImage();
    QCOMPARE(shot.size(), QSize(p.w, p.h));
    // The list is white below its last row; the separators are light grey lines.
    QCOMPARE(shot.pixelColor(p.w / 2, p.h - 5), QColor(Qt::white));
    const int listTop = p.h / 10;
    QCOMPARE(shot.pixelColor(p.w / 2, listTop + p.row + 1), QColor(0xDC, 0xDF, 0xE4));
    QVERIFY(ProfileRunner::saveScreenshot(
        shot, QStringLiteral("listrows-profile%1.png").arg(CommHander::getInstance()->m_screenType)));
}

void TstCommListRows::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1,
                                           {QStringLiteral("listGeometry"), QStringLiteral("rowLayout"),
                                            QStringLiteral("rowControls"), QStringLiteral("demoScreenshot")},
                                           &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstCommListRows::hiddenRowShownAgain()
{
    const Profile p = current();
    CommListWidget list;
    auto *a = new CommWidget;
    auto *b = new CommWidget;
    auto *c = new CommWidget;
    for (CommWidget *w : {a, b, c})
        list.addItem(w);
    b->hide();
    showList(list, 400);
    QCOMPARE(c->y(), p.row + 3);
    QCOMPARE(list.separators().size(), 2);

    b->show();
    list.hide();
    list.show();
    QCOMPARE(b->y(), p.row + 3);
    QCOMPARE(c->y(), 2 * (p.row + 3));
    QCOMPARE(list.separators().size(), 3);
    QCOMPARE(list.minimumHeight(), 3 * (p.row + 3));
}

void TstCommListRows::nullStretchItemIgnored()
{
    CommListWidget list;
    list.addItem(new CommWidget);
    list.addStretchItem(nullptr);
    QCOMPARE(list.items().size(), 1);
    QVERIFY(!list.hasStretch());
}

void TstCommListRows::clearThenAdd()
{
    const Profile p = current();
    CommListWidget list;
    auto *old1 = new CommWidget;
    auto *old2 = new CommWidget;
    list.addItem(old1);
    list.addStretchItem(old2);
    showList(list, 400);
    QCOMPARE(list.separators().size(), 1);
    QPointer<QObject> oldLine = list.separators().first();

    list.clearItems();
    QVERIFY(list.items().isEmpty());
    QVERIFY(!list.hasStretch());
    QCOMPARE(old1->pos(), QPoint(-500, -500));
    QCOMPARE(old2->pos(), QPoint(-500, -500));
    QCOMPARE(static_cast<QWidget *>(oldLine.data())->pos(), QPoint(-500, -500));
    // Old rows stay children of the list, shown; nothing is deleted yet.
    QCOMPARE(old1->parentWidget(), &list);
    QVERIFY(old1->isVisible());
    QVERIFY(oldLine);

    // The page refills its list while it is not shown; the next show lays the new rows out.
    list.hide();
    auto *fresh = new CommWidget;
    list.addItem(fresh);
    QVERIFY(!oldLine);
    list.show();
    QVERIFY(fresh->isVisible());
    QCOMPARE(list.separators().size(), 1);
    QCOMPARE(fresh->geometry(), QRect(0, 0, p.w, p.row));
    QCOMPARE(old1->pos(), QPoint(-500, -500));
    QCOMPARE(list.minimumHeight(), p.row + 3);
}

void TstCommListRows::rowLabels()
{
    CommHander *hander = CommHander::getInstance();
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(27);
    const QFont saved = hander->m_font;
    hander->m_font = font;
    CommListItem row;
    row.setName(QStringLiteral("Screen saver"));
    hander->m_font = saved;

    QLabel *name = row.nameLabel();
    QCOMPARE(name->parent(), &row);
    QCOMPARE(name->objectName(), QStringLiteral("TLabel_CListItemName"));
    QCOMPARE(name->focusPolicy(), Qt::NoFocus);
    QCOMPARE(name->text(), QStringLiteral("Screen saver"));
    QCOMPARE(name->font().pixelSize(), 27);
    QCOMPARE(row.styleSheet(), QStringLiteral("background-color:#ffffff"));
    QVERIFY(!row.nextOptionLabel());
    QVERIFY(!row.iconLabel());

    row.setNextOption();
    QCOMPARE(row.nextOptionLabel()->objectName(), QStringLiteral("TLabel_CListItemOptions"));
    QCOMPARE(row.nextOptionLabel()->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    row.setIcon(QPixmap(10, 10));
    QCOMPARE(row.iconLabel()->objectName(), QStringLiteral("TLabel_CListItemIcon"));
    QCOMPARE(row.iconLabel()->alignment(), Qt::AlignCenter);
}

void TstCommListRows::iconPlacedAtNextLayout()
{
    CommListItem row;
    row.resize(600, 80);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    row.updateLayout();
    QCOMPARE(row.nameLabel()->x(), 30);

    // Scaled to cover 50 by 50, keeping the picture's proportions.
    QPixmap wide(100, 40);
    wide.fill(Qt::red);
    row.setIcon(wide);
    QCOMPARE(shownPixmap(row.iconLabel()).size(), QSize(125, 50));
    QCOMPARE(row.nameLabel()->x(), 30);
    row.updateLayout();
    QCOMPARE(row.iconLabel()->geometry(), QRect(30, 0, 50, 80));
    QCOMPARE(row.nameLabel()->geometry(), QRect(100, 0, 540, 80));

    // A second picture reuses the label.
    QLabel *label = row.iconLabel();
    row.setIcon(QPixmap(50, 50));
    QCOMPARE(row.iconLabel(), label);
    QCOMPARE(row.findChildren<QLabel *>(QStringLiteral("TLabel_CListItemIcon")).size(), 1);
}

void TstCommListRows::missingPicturesLeaveEmptyLabels()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    setPicRoot(empty.path());
    CommListItem row;
    row.setIcon(getPicPath(QStringLiteral("/settings/none.png")).constData());
    row.setNextOption();
    row.resize(600, 80);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    row.updateLayout();
    setPicRoot(QString());
    QVERIFY(shownPixmap(row.iconLabel()).isNull());
    QVERIFY(shownPixmap(row.nextOptionLabel()).isNull());
    QCOMPARE(row.nextOptionLabel()->geometry(), QRect(490, 0, 80, 80));
}

void TstCommListRows::appendAndAddWidget()
{
    CommListItem row;
    row.resize(600, 80);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    row.updateLayout();

    QWidget outside;
    auto *kept = new QLabel(QStringLiteral("kept"), &outside);
    row.appendWidget(kept);
    QCOMPARE(kept->parentWidget(), &outside); // no parent change
    const QRect before = kept->geometry();
    QCOMPARE(kept->geometry(), before); // and no layout yet

    // On a shown row addWidget adopts and lays out at once; a control that asks for nothing
    // gets nothing.
    auto *zero = new QWidget;
    auto *text = new QWidget;
    text->setMinimumSize(40, 20);
    row.addWidget(zero);
    row.addWidget(text);
    QCOMPARE(zero->parentWidget(), &row);
    QCOMPARE(text->parentWidget(), &row);
    const int right = 600 - 30;
    QCOMPARE(text->geometry(), QRect(right - 40, 30, 40, 20));
    QCOMPARE(zero->geometry(), QRect(right - 40 - 15, 40, 0, 0));
    QVERIFY(kept->geometry() != before);
    QCOMPARE(kept->geometry().right() + 1, right - 40 - 15 - 15);
    QVERIFY(!row.layoutPending());
}

enum class Building { BeforeList, InList, WhileListHidden, WhileShown };
Q_DECLARE_METATYPE(Building)

namespace {
// A list with one row of an arrow, a switch, a text and a button, built as `building` says; the
// list is shown at the end. WhileShown is the row everybody sees: laid out at every step.
struct BuiltRow {
    QScopedPointer<CommListWidget> list;
    CommListItem *row = nullptr;
    bool pendingBeforeShow = false;
};

void buildRow(BuiltRow &built, Building building)
{
    built.list.reset(new CommListWidget);
    built.row = new CommListItem;
    CommListItem *row = built.row;
    const auto addControls = [row] {
        row->addSwitchButton();
        row->addWidget(new QLabel(QStringLiteral("English")));
        row->addWidget(new QPushButton(QStringLiteral("Check")));
        row->updateLayout();
    };
    row->setName(QStringLiteral("Language"));
    row->setNextOption();
    if (building == Building::BeforeList)
        addControls();
    built.list->addItem(row);
    if (building == Building::InList)
        addControls();
    if (building == Building::WhileListHidden || building == Building::WhileShown) {
        showList(*built.list, 300);
        if (building == Building::WhileListHidden)
            built.list->hide();
        addControls();
    }
    built.pendingBeforeShow = row->layoutPending();
    showList(*built.list, 300);
}
} // namespace

void TstCommListRows::hiddenRowPlacedAtShow_data()
{
    QTest::addColumn<Building>("building");
    QTest::addColumn<int>("nameWidthLess");

    // Built at a width of its own (640, as any widget made without parent), the row's first pass
    // at the list's width takes the name width from the inset of 640 (32); the others from the
    // row's inset.
    const Profile p = current();
    QTest::newRow("controls added before the row joins its list") << Building::BeforeList << 2 * 32;
    QTest::newRow("controls added to a row of a list not shown yet") << Building::InList << 2 * p.inset;
    QTest::newRow("controls added while the shown list is hidden again")
        << Building::WhileListHidden << 2 * p.inset;
}

// A row nobody sees places its controls when it is shown, where a row laid out at every step
// has them.
void TstCommListRows::hiddenRowPlacedAtShow()
{
    QFETCH(Building, building);
    QFETCH(int, nameWidthLess);

    const Profile p = current();
    BuiltRow lazy;
    BuiltRow shown;
    buildRow(lazy, building);
    buildRow(shown, Building::WhileShown);
    QVERIFY(lazy.pendingBeforeShow);
    QVERIFY(!shown.pendingBeforeShow);
    QVERIFY(!lazy.row->layoutPending());

    QCOMPARE(lazy.row->geometry(), QRect(0, 0, p.w, p.row));
    QCOMPARE(lazy.row->inset(), p.inset);
    QCOMPARE(lazy.row->nameWidth(), p.w - nameWidthLess);
    QCOMPARE(lazy.row->nameLabel()->width(), p.w - nameWidthLess);
    const QList<QWidget *> lazyChildren = lazy.row->findChildren<QWidget *>();
    const QList<QWidget *> shownChildren = shown.row->findChildren<QWidget *>();
    QCOMPARE(lazyChildren.size(), shownChildren.size());
    for (int i = 0; i < lazyChildren.size(); ++i) {
        QWidget *child = lazyChildren.at(i);
        QCOMPARE(child->metaObject(), shownChildren.at(i)->metaObject());
        if (child != lazy.row->nameLabel())
            QCOMPARE(child->geometry(), shownChildren.at(i)->geometry());
    }
    QCOMPARE(shownPixmap(lazy.row->nextOptionLabel()).size(),
             shownPixmap(shown.row->nextOptionLabel()).size());
}

// A page drawn with render() before anyone showed it (a transition's picture) gets its rows'
// controls in place: render sends the pending resize, whose pass places them.
void TstCommListRows::rowDrawnBeforeItIsShown()
{
    const Profile p = current();
    CommListWidget list;
    list.resize(p.w, 300);
    auto *row = new CommListItem;
    row->setNextOption();
    auto *text = new QLabel(QStringLiteral("English"));
    row->addWidget(text);
    list.addItem(row);
    QVERIFY(row->layoutPending());

    list.grab();
    QVERIFY(!row->layoutPending());
    QCOMPARE(text->geometry().right() + 1, row->nextOptionLabel()->x() - p.inset / 2);
    QCOMPARE(text->y(), (p.row - text->height()) / 2);
}

// The rows of a list not shown have their places and the list its height at once (pages size
// their scroll areas by them); the separators come with the show.
void TstCommListRows::hiddenListPlacesRowsAtOnce()
{
    const Profile p = current();
    const int step = p.row + 3;
    CommListWidget list;
    auto *a = new CommWidget;
    auto *b = new CommWidget;
    list.addItem(a);
    list.addItem(b);
    QCOMPARE(a->geometry(), QRect(0, 0, p.w, p.row));
    QCOMPARE(b->geometry(), QRect(0, step, p.w, p.row));
    QCOMPARE(list.minimumHeight(), 2 * step);
    QVERIFY(list.separators().isEmpty());

    showList(list, 400);
    QCOMPARE(separatorRects(list), (QVector<QRect>{QRect(0, p.row, p.w, 3), QRect(0, step + p.row, p.w, 3)}));
}

void TstCommListRows::releaseOpensNextOption_data()
{
    QTest::addColumn<bool>("arrow");
    QTest::addColumn<QString>("target");
    QTest::newRow("row with arrow") << true << QString();
    QTest::newRow("release on the name") << true << QStringLiteral("TLabel_CListItemName");
    QTest::newRow("release on the arrow") << true << QStringLiteral("TLabel_CListItemOptions");
    QTest::newRow("row without arrow") << false << QString();
}

void TstCommListRows::releaseOpensNextOption()
{
    QFETCH(bool, arrow);
    QFETCH(QString, target);

    CommListWidget list;
    auto *row = new CommListItem;
    row->setName(QStringLiteral("Language"));
    if (arrow)
        row->setNextOption();
    list.addItem(row);
    showList(list, 200);
    KeyClicks::take();

    QSignalSpy next(row, &CommListItem::nextOptionSignal);
    // The key click is queued before the signal reaches the page.
    QVector<KeyClicks::Click> clicksAtSignal;
    connect(row, &CommListItem::nextOptionSignal, this,
            [&clicksAtSignal] { clicksAtSignal = KeyClicks::take(); });

    QWidget *w = target.isEmpty() ? static_cast<QWidget *>(row) : row->findChild<QWidget *>(target);
    QVERIFY(w);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    release(w);
    QCOMPARE(next.count(), 0); // not at once: from the event loop
    if (!arrow) {
        QTest::qWait(50);
        QCOMPARE(next.count(), 0);
        QVERIFY(KeyClicks::take().isEmpty());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(next.count(), 1, 5000);
    QTest::qWait(20);
    QCOMPARE(next.count(), 1);
    QCOMPARE(clicksAtSignal, (QVector<KeyClicks::Click>{KeyClicks::Click(0, 1)}));
    QVERIFY(KeyClicks::take().isEmpty());
}

QTEST_MAIN(TstCommListRows)
#include "tst_commlistrows.moc"
