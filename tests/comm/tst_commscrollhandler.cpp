/*
 * Drives CommScrollHandler directly through pointerEvent and slideEvent, with a clock the test
 * advances by hand. This lets each check run tick by tick without real time passing: the speed a
 * release takes from its per-millisecond samples, the slide that follows, the lock past a few
 * pixels and the lost-release timer. The last two tests put the handler in the widgets that own
 * it, a CommScrollArea and a CommTableWidget. Synthesised mouse events then show that dragged
 * content is cut off from events and that a table row sees only taps.
 */
#include "comm/CommScrollArea.h"
#include "comm/CommScrollHandler.h"
#include "comm/CommTableWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

// Lets the data tables below hold QVector<int> columns for QFETCH.
Q_DECLARE_METATYPE(QVector<int>)

namespace {

// A handler on its own scroll bar with a clock the test moves by hand.
struct Fixture
{
    CommScrollHandler handler;
    QScrollBar bar{Qt::Vertical};
    // Milliseconds returned by the handler's clock; tests move it by hand, so every sample
    // interval is exact.
    qint64 now = 1000000;

    Fixture()
    {
        // A range of 100000 centred at 50000 lets drags and slides run either way without the bar
        // clamping them, unless a test sets the value near an end.
        bar.setRange(0, 100000);
        bar.setValue(50000);
        handler.setScrollBar(&bar);
        // From here the handler reads time only from now, so the samples a drag leaves depend on
        // the ++now steps alone.
        handler.setClock([this] { return now; });
    }

    // A drag through the given y positions, one millisecond apart, released at the last one in
    // the same millisecond (the release adds no sample).
    void drag(const QVector<int> &ys, int x = 100)
    {
        handler.pointerEvent(QPoint(x, ys.first()), true);
        for (int i = 1; i < ys.size(); ++i) {
            // One millisecond per move makes each y difference one sample, in pixels per
            // millisecond.
            ++now;
            handler.pointerEvent(QPoint(x, ys.at(i)), true);
        }
        // The release is at the last position with no clock step, so it adds no sample of its own.
        handler.pointerEvent(QPoint(x, ys.last()), false);
    }

    // Runs slide ticks until the slide stops; returns the movement of each tick.
    QVector<int> slide()
    {
        QVector<int> moves;
        for (int guard = 0; handler.isSliding() && guard < 1000; ++guard) {
            const int before = bar.value();
            handler.slideEvent();
            // A tick that ends the slide is not recorded, so the list holds only ticks after which
            // sliding went on, including a final 0.
            if (handler.isSliding())
                moves.append(bar.value() - before);
        }
        return moves;
    }

    // The lost-release timer is found by its object name among the handler's children.
    QTimer *touchTimer() { return handler.findChild<QTimer *>(QStringLiteral("CSAreaTouchTmr")); }
};

void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos)
{
    // A release holds no buttons, a move reports no changing button but the held left one, and a
    // press has both, as Qt mouse events do.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TstCommScrollHandler : public QObject
{
    Q_OBJECT
private slots:
    void speedTable_data();
    void speedTable();
    void flingSlidesAndSlowsDown_data();
    void flingSlidesAndSlowsDown();
    void contentFollowsFinger();
    void locksBeyondThreePixels_data();
    void locksBeyondThreePixels();
    void tapAfterFlingDoesNotScroll();
    void pressStopsSlide();
    void restingFingerTimesOut();
    void scrollAreaBlocksContentWhileDragging();
    void tableRowsSeeOnlyTaps();
};

void TstCommScrollHandler::speedTable_data()
{
    QTest::addColumn<QVector<int>>("samples");
    QTest::addColumn<int>("speed");
    // Each row is five per-millisecond samples in pixels, positive upwards, with the speed the
    // handler must derive; the rows cover an outlier, the sign, all-zero input, a zero mean and a
    // lone sample.
    QTest::newRow("rising finger") << QVector<int>{0, 0, 2, 3, 4} << 3;
    QTest::newRow("one odd sample") << QVector<int>{5, -1, 6, 6, 7} << 7;
    QTest::newRow("downwards") << QVector<int>{-3, -4, -6, 0, 0} << -5;
    QTest::newRow("all zero") << QVector<int>{0, 0, 0, 0, 0} << 0;
    QTest::newRow("mean zero") << QVector<int>{3, -3, 0, 0, 0} << 0;
    QTest::newRow("single sample") << QVector<int>{0, 0, 0, 0, 9} << 9;
    QTest::newRow("single slow downwards") << QVector<int>{0, -1, 0, 0, 0} << -1;
}

void TstCommScrollHandler::speedTable()
{
    QFETCH(QVector<int>, samples);
    QFETCH(int, speed);
    QCOMPARE(CommScrollHandler::speedFromSamples(samples), speed);
}

void TstCommScrollHandler::flingSlidesAndSlowsDown_data()
{
    QTest::addColumn<QVector<int>>("ys");
    QTest::addColumn<int>("speed");
    // Each move list starts at 2*(|speed|-1) and shrinks by 2 per tick to 0: with speed 7 the
    // ticks are 12, 10, 8, 6, 4, 2, 0.
    QTest::addColumn<QVector<int>>("moves");
    // Samples 2, 3, 4 pixels per millisecond upwards.
    QTest::newRow("0,0,2,3,4") << QVector<int>{500, 498, 495, 491} << 3 << QVector<int>{4, 2, 0};
    // Samples 5, -1, 6, 6, 7.
    QTest::newRow("5,-1,6,6,7") << QVector<int>{500, 495, 496, 490, 484, 477} << 7
                                << QVector<int>{12, 10, 8, 6, 4, 2, 0};
    // Samples -3, -4, -6: the content slides the other way.
    QTest::newRow("-3,-4,-6") << QVector<int>{300, 303, 307, 313} << -5
                              << QVector<int>{-8, -6, -4, -2, 0};
    // A press and release without movement starts no movement.
    QTest::newRow("tap") << QVector<int>{300, 300} << 0 << QVector<int>{};
}

void TstCommScrollHandler::flingSlidesAndSlowsDown()
{
    QFETCH(QVector<int>, ys);
    QFETCH(int, speed);
    QFETCH(QVector<int>, moves);

    Fixture f;
    // unlockTouch must fire exactly once, on the release.
    QSignalSpy unlocked(&f.handler, &CommScrollHandler::unlockTouch);
    f.drag(ys);
    QCOMPARE(f.handler.speed(), speed);
    QCOMPARE(unlocked.count(), 1);
    QVERIFY(!f.handler.isTouching());
    QVERIFY(f.handler.isSliding()); // started even at speed 0; its first tick stops it

    const int released = f.bar.value();
    // The content followed the finger one to one: 500 down to 491 is 9 pixels up, so 50009 in the
    // first row.
    QCOMPARE(released, 50000 + ys.first() - ys.last());
    QCOMPARE(f.slide(), moves);
    QVERIFY(!f.handler.isSliding());
    // The slide adds speed*(|speed|-1): 3*2=6 from 4+2+0, 7*6=42 from 12+10+...+0, and -5*4=-20
    // from -8-6-4-2.
    QCOMPARE(f.bar.value() - released, speed * (qAbs(speed) - 1));
}

void TstCommScrollHandler::contentFollowsFinger()
{
    Fixture f;
    f.handler.pointerEvent(QPoint(10, 400), true);
    // The press alone moves nothing; each move sets the value from the press, not the previous
    // move: 400 to 350 gives +50, then 400 to 420 gives -20.
    QCOMPARE(f.bar.value(), 50000);
    f.handler.pointerEvent(QPoint(10, 350), true);
    QCOMPARE(f.bar.value(), 50050);
    f.handler.pointerEvent(QPoint(10, 420), true);
    QCOMPARE(f.bar.value(), 49980);

    // The scroll bar clamps at its ends.
    Fixture g;
    g.bar.setValue(10);
    g.handler.pointerEvent(QPoint(10, 100), true);
    g.handler.pointerEvent(QPoint(10, 500), true);
    // 10 + 100 - 500 would be -390; the bar stops at 0.
    QCOMPARE(g.bar.value(), 0);
}

void TstCommScrollHandler::locksBeyondThreePixels_data()
{
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<bool>("locks");
    QTest::newRow("3 up") << QPoint(0, -3) << false;
    QTest::newRow("3 down") << QPoint(0, 3) << false;
    // 3 left and 3 down stays unlocked though the straight-line distance is over 4, so the limit
    // applies to each axis on its own.
    QTest::newRow("3 left, 3 down") << QPoint(-3, 3) << false;
    QTest::newRow("4 up") << QPoint(0, -4) << true;
    QTest::newRow("4 down") << QPoint(0, 4) << true;
    QTest::newRow("4 sideways") << QPoint(4, 0) << true;
}

void TstCommScrollHandler::locksBeyondThreePixels()
{
    QFETCH(QPoint, move);
    QFETCH(bool, locks);

    Fixture f;
    QSignalSpy locked(&f.handler, &CommScrollHandler::lockTouch);
    const QPoint press(200, 200);
    f.handler.pointerEvent(press, true);
    ++f.now;
    f.handler.pointerEvent(press + move, true);
    QCOMPARE(locked.count(), locks ? 1 : 0);
    ++f.now;
    f.handler.pointerEvent(press + move, true); // every later event beyond the distance locks again
    QCOMPARE(locked.count(), locks ? 2 : 0);
    // Even the release, at the same spot past the limit, emits lockTouch once more.
    f.handler.pointerEvent(press + move, false);
    QCOMPARE(locked.count(), locks ? 3 : 0);
}

void TstCommScrollHandler::tapAfterFlingDoesNotScroll()
{
    Fixture f;
    f.drag({500, 490, 478, 464});
    QVERIFY(f.handler.speed() > 0);
    QVERIFY(!f.slide().isEmpty());
    const int rest = f.bar.value();

    // A tap with a short wait between press and release: its own samples are 0, and the
    // fling's samples must not count for it.
    f.now += 500;
    f.handler.pointerEvent(QPoint(100, 300), true);
    f.now += 40;
    f.handler.pointerEvent(QPoint(100, 300), false);
    // Speed 0 shows the fling's samples from 500 ms before were dropped; the 40 ms wait left only
    // zero samples.
    QCOMPARE(f.handler.speed(), 0);
    QVERIFY(f.slide().isEmpty());
    QCOMPARE(f.bar.value(), rest);

    // A short slow drag after the fling is measured on its own too.
    f.now += 500;
    f.drag({300, 299});
    // Its single sample of 1 gives speed 1, with nothing from the fling mixed in.
    QCOMPARE(f.handler.speed(), 1);
}

void TstCommScrollHandler::pressStopsSlide()
{
    Fixture f;
    f.drag({500, 480, 460, 440});
    QVERIFY(f.handler.isSliding());
    f.handler.slideEvent();
    const int value = f.bar.value();
    f.now += 5;
    // A press 5 ms into the slide stops it at once, and as a new press it does not move the
    // content towards its point.
    f.handler.pointerEvent(QPoint(100, 300), true);
    QVERIFY(!f.handler.isSliding());
    QCOMPARE(f.bar.value(), value);
}

void TstCommScrollHandler::restingFingerTimesOut()
{
    Fixture f;
    QSignalSpy unlocked(&f.handler, &CommScrollHandler::unlockTouch);
    f.handler.pointerEvent(QPoint(100, 500), true);
    ++f.now;
    f.handler.pointerEvent(QPoint(100, 495), true);
    ++f.now;
    f.handler.pointerEvent(QPoint(100, 489), true);
    QTimer *timer = f.touchTimer();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    // Armed by the moves: 100 ms, single shot.
    QCOMPARE(timer->interval(), 100);
    QVERIFY(timer->isSingleShot());

    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("^<Qt,CSArea>:comm/CommScrollHandler\\.cpp,\\d+: "
                                                           "touch end timeout --- Resume release$")));
    // Stopped first so it cannot fire again by itself; the timeout is then emitted by hand, which
    // ends the touch as a release would and logs the line expected above.
    timer->stop();
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QVERIFY(!f.handler.isTouching());
    QCOMPARE(unlocked.count(), 1);
    QCOMPARE(f.handler.speed(), 6); // samples 5, 6
    QVERIFY(f.handler.isSliding());

    // The next move starts a new touch from where the finger is: no jump.
    f.slide();
    const int value = f.bar.value();
    f.now += 200;
    // isTouching was false, so this move is taken as a fresh press at y 400 rather than a jump
    // from 489.
    f.handler.pointerEvent(QPoint(100, 400), true);
    QVERIFY(f.handler.isTouching());
    QCOMPARE(f.bar.value(), value);
}

void TstCommScrollHandler::scrollAreaBlocksContentWhileDragging()
{
    CommScrollArea area;
    area.resize(300, 200);
    auto *content = new QWidget;
    content->setMinimumHeight(1000);
    auto *layout = new QVBoxLayout(content);
    auto *button = new QPushButton(QStringLiteral("row"), content);
    layout->addWidget(button);
    area.setWidget(content);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    // The area hands its own vertical bar to its handler and shows no horizontal bar.
    QCOMPARE(area.verticalScrollBar(), area.scrollHandler()->scrollBar());
    QVERIFY(area.verticalScrollBar()->maximum() > 0);
    QCOMPARE(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    sendMouse(&area, QEvent::MouseButtonPress, QPoint(100, 150));
    QVERIFY(!content->testAttribute(Qt::WA_TransparentForMouseEvents));
    sendMouse(&area, QEvent::MouseMove, QPoint(100, 148));
    // 2 pixels is within the lock limit, so the content still gets mouse events.
    QVERIFY(!content->testAttribute(Qt::WA_TransparentForMouseEvents));
    sendMouse(&area, QEvent::MouseMove, QPoint(100, 100));
    // At 50 pixels the drag locks: the content is cut off from mouse and touch events and the area
    // scrolls from 0 to 50.
    QVERIFY(content->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(!content->testAttribute(Qt::WA_AcceptTouchEvents));
    QCOMPARE(area.verticalScrollBar()->value(), 50);

    sendMouse(&area, QEvent::MouseButtonRelease, QPoint(100, 100));
    // The release gives both back, so the next tap reaches the rows.
    QVERIFY(!content->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(content->testAttribute(Qt::WA_AcceptTouchEvents));
}

void TstCommScrollHandler::tableRowsSeeOnlyTaps()
{
    CommTableWidget table;
    table.setColumnCount(1);
    table.setRowCount(4);
    for (int r = 0; r < 4; ++r) {
        table.setItem(r, 0, new QTableWidgetItem(QString::number(r)));
        table.setRowHeight(r, 40);
    }
    // Four 40-pixel rows plus the frame fill the view exactly, so there is nothing to scroll and
    // the lock must work without any scrolling.
    table.resize(200, 4 * 40 + 2 * table.frameWidth());
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QCOMPARE(table.verticalScrollBar()->maximum(), 0);
    QSignalSpy clicked(&table, &QTableWidget::cellClicked);

    QWidget *viewport = table.viewport();
    const QPoint row0(50, 20);
    const QPoint row3(50, 140);

    // A small wobble does not lock: the rows see everything and the tap clicks.
    sendMouse(viewport, QEvent::MouseButtonPress, row0);
    // 3 pixels is the most that does not lock.
    sendMouse(viewport, QEvent::MouseMove, row0 + QPoint(0, 3));
    sendMouse(viewport, QEvent::MouseButtonRelease, row0 + QPoint(0, 3));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(table.currentRow(), 0);

    // A drag locks: neither its moves nor the release that ends it select or click a row.
    table.setCurrentCell(1, 0);
    sendMouse(viewport, QEvent::MouseButtonPress, row0);
    sendMouse(viewport, QEvent::MouseMove, row3);
    QVERIFY(!table.isUnlocked());
    QCOMPARE(table.currentRow(), 1);
    sendMouse(viewport, QEvent::MouseMove, row0);
    QVERIFY(!table.isUnlocked());
    sendMouse(viewport, QEvent::MouseButtonRelease, row0);
    // Only the release ends the lock, and it neither clicks nor selects a row.
    QVERIFY(table.isUnlocked());
    QCOMPARE(table.currentRow(), 1);
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TstCommScrollHandler)
#include "tst_commscrollhandler.moc"
