// The game window's own menu commands and keys: the board's size chosen in the Board menu,
// quiet play as a menu item in step with Ctrl+M, F1 for help, and About over the game.
#include <QAccessible>
#include <QActionGroup>
#include <QMenu>
#include <QScreen>

#include "help/helpwindow.h"
#include "windows/about.h"
#include "windows/hint.h"
#include "windowsfixture.h"

using namespace wfix;

class TestMenus : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> fx_ = std::make_unique<Fixture>();  // made fresh for each test

    // The size items, in order; the board's own size is the one checked.
    static QList<QAction*> sizeItems(Main& m) {
        return m.findChild<QMenu*>(QStringLiteral("BoardSize"))->actions();
    }
    static int checkedSize(Main& m) {
        int size = 0, checked = 0;
        for (QAction* a : sizeItems(m)) {
            if (a->isChecked()) {
                size = a->data().toInt();
                ++checked;
            }
        }
        return checked == 1 ? size : -checked;
    }

    // The board as the window shows it is a whole deal of Picture1 at n x n: every tile cut
    // from its square of the picture, each on the board once, drawn where the board says, and
    // a screen reader finds one cell per cell with its name.
    static void verifyDealtAt(Main& m, int n) {
        const core::Board& b = m.board();
        QCOMPARE(b.grid().size(), n);
        QCOMPARE(b.cellCount(), n * n);
        QString why;
        QVERIFY2(everyTileOnce(b, &why), qPrintable(why));
        const QImage source = rgb(m.controller().Picture1());
        for (qint16 t = 0; t < n * n; ++t) {
            QVERIFY2(
                rgb(cutTile(*m.Picture2(), {b.dealNumber(), t})) == source.copy(b.grid().square(t)),
                qPrintable(QStringLiteral("tile %1").arg(t)));
        }
        QVERIFY2(cellsShowBoard(m, &why), qPrintable(why));
        BoardView* view = m.Picture2();
        QCOMPARE(view->cellRect(n * n - 1).bottomRight(), QPoint(399, 399));
        QCOMPARE(view->cellAt(QPoint(399, 399)), n * n - 1);
        QVERIFY(view->focusCell() < n * n);
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(view);
        QCOMPARE(board->childCount(), n * n);
        for (int i = 0; i < n * n; ++i) {
            QAccessibleInterface* cell = board->child(i);
            QVERIFY(cell && cell->isValid());
            QCOMPARE(cell->text(QAccessible::Name), core::describeCell(b, i));
            QCOMPARE(board->indexOfChild(cell), i);
        }
        QVERIFY(!board->child(n * n));
        QCOMPARE(checkedSize(m), n);
    }

  private slots:
    void initTestCase() { Fixture::initCase(); }
    void init() {
        fx_ = std::make_unique<Fixture>();
        fx_->setUp();
    }
    void cleanup() { fx_->tearDown(); }

    // The Board menu lists 2 x 2 to 6 x 6, 4 x 4 marked as the standard; the board's size is
    // checked, also when the game was started at another size.
    void boardMenuShowsTheSizes_data() {
        QTest::addColumn<int>("start");
        QTest::newRow("4 x 4") << 4;
        QTest::newRow("started 6 x 6") << 6;
    }
    void boardMenuShowsTheSizes() {
        QFETCH(int, start);
        fx_->setUp(reversedDeal(start * start), start);
        Main& m = fx_->shownMain();
        QStringList captions;
        for (QAction* a : sizeItems(m)) {
            captions << a->text();
            QVERIFY(a->isCheckable());
        }
        QCOMPARE(captions, (QStringList{"2 x 2 tiles", "3 x 3 tiles", "4 x 4 tiles (standard)",
                                        "5 x 5 tiles", "6 x 6 tiles"}));
        QVERIFY(sizeItems(m).first()->actionGroup()->isExclusive());
        QCOMPARE(checkedSize(m), start);
    }

    // A size chosen in the menu deals the picture being played at that size, whatever it
    // was before (a gallery picture, a tile being carried); the size it has already is no
    // new deal.
    void sizeChosenDealsThePictureAtThatSize_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("carrying");
        for (int n = core::kMinGrid; n <= core::kMaxGrid; ++n) {
            QTest::addRow("4 x 4 to %d x %d", n, n) << 4 << n << false;
        }
        QTest::newRow("6 x 6 to 3 x 3, a tile carried") << 6 << 3 << true;
        QTest::newRow("2 x 2 to 5 x 5, a tile carried") << 2 << 5 << true;
    }
    void sizeChosenDealsThePictureAtThatSize() {
        QFETCH(int, start);
        QFETCH(int, chosen);
        QFETCH(bool, carrying);
        fx_->setUp(reversedDeal(start * start), start);
        Main& m = fx_->shownMain();
        clickAndSettle(m, m.cmdMove(1));  // a gallery picture, so the one played is known
        const QImage picture = m.controller().Picture1();
        const qint16 pn = m.controller().Pn();
        // The last cell: on a smaller board the keyboard's place must move.
        m.Picture2()->setFocusCell(start * start - 1);
        if (carrying) {
            press(m, 0);
            QVERIFY(m.board().carrying());
            QCOMPARE(m.cursor().shape(), Qt::BitmapCursor);
        }
        // A screen reader has looked at the old board's cells.
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(m.Picture2());
        QCOMPARE(board->childCount(), start * start);
        QVERIFY(board->child(start * start - 1));
        const int focus = m.Picture2()->focusCell();
        const quint32 deal = m.board().dealNumber();
        const int cues = int(fx_->sound.rolled.size());
        fx_->random = core::ScriptedRandom(reversedDeal(chosen * chosen));

        action(m, qPrintable(QStringLiteral("Grid%1").arg(chosen)))->trigger();
        if (chosen == start) {
            QCOMPARE(m.phase(), Main::Phase::Idle);
            QCOMPARE(m.board().dealNumber(), deal);
        } else {
            QCOMPARE(m.phase(), Main::Phase::Dealing);
        }
        Fixture::idle(m);

        QVERIFY(m.controller().Picture1() == picture);
        QCOMPARE(m.controller().Pn(), pn);
        QCOMPARE(int(fx_->sound.rolled.size()), cues);  // no cue of its own
        QVERIFY(!m.board().carrying());
        QCOMPARE(m.cursor().shape(), Qt::ArrowCursor);
        verifyDealtAt(m, chosen);
        if (QTest::currentTestFailed()) {
            return;
        }
        // The same row and column, or the nearest the board has.
        const int row = std::min(focus / start, chosen - 1);
        const int column = std::min(focus % start, chosen - 1);
        QCOMPARE(m.Picture2()->focusCell(), row * chosen + column);
        QCOMPARE(m.hint()->imgHint()->picture().image(), picture);

        // And it plays at that size: the reversed deal put right wins.
        if (chosen != start) {
            WinWatcher watcher(m);
            watcher.act = [](Win& win) { click(win.Command1()); };
            solveReversed(m);
            QTRY_COMPARE_WITH_TIMEOUT(watcher.appearances, 1, 10000);
            Fixture::idle(m);
            QCOMPARE(m.board().cellCount(), chosen * chosen);
        }
    }

    // Chosen while the game is busy, the size waits like a click: the deal or cue under way
    // plays out on the old board, then the picture is dealt at the new size; two choices
    // follow each other, the last one stays.
    void sizeChosenWhileBusyFollows_data() {
        QTest::addColumn<QString>("during");
        QTest::newRow("a deal") << "deal";
        QTest::newRow("a cue") << "cue";
        QTest::newRow("two choices during a cue") << "cue twice";
    }
    void sizeChosenWhileBusyFollows() {
        QFETCH(QString, during);
        Main& m = fx_->shownMain();
        fx_->random = core::ScriptedRandom(reversedDeal(25));
        if (during == u"deal") {
            click(m.cmdMove(1));
            QCOMPARE(m.phase(), Main::Phase::Dealing);
        } else {
            fx_->sound.lengthMs = 300;
            click(m.cmdMove(1));
            QTRY_COMPARE(m.phase(), Main::Phase::Cue);
        }
        if (during == u"cue twice") {
            m.chooseGrid(3);
        }
        action(m, "Grid5")->trigger();
        QCOMPARE(m.board().cellCount(), 16);  // not under the running deal or cue
        QTRY_COMPARE_WITH_TIMEOUT(m.board().cellCount(), 25, 10000);
        Fixture::idle(m);
        QCOMPARE(int(m.controller().Pn()), 1);
        QVERIFY(m.controller().Picture1() == game::Controller::picStore(1));
        verifyDealtAt(m, 5);
    }

    // The menu item shows Ctrl+M and is checked exactly while the game is quiet, however
    // quiet play was switched: from the command line, by the key, or by the item.
    void quietItemFollowsQuietPlay_data() {
        QTest::addColumn<bool>("startQuiet");
        QTest::newRow("started with sound") << false;
        QTest::newRow("started quiet") << true;
    }
    void quietItemFollowsQuietPlay() {
        QFETCH(bool, startQuiet);
        fx_->quiet = startQuiet;
        Main& m = fx_->shownMain();
        QAction* item = action(m, "Quiet");
        QCOMPARE(item->text(), QStringLiteral("Play quietly"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        QVERIFY(item->isCheckable());
        QCOMPARE(item->isChecked(), startQuiet);
        m.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m));

        QTest::keyClick(&m, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(m.quiet(), !startQuiet);
        QCOMPARE(item->isChecked(), !startQuiet);
        QCOMPARE(m.windowTitle().contains(QStringLiteral("Sound off")), !startQuiet);

        item->trigger();
        QCOMPARE(m.quiet(), startQuiet);
        QCOMPARE(item->isChecked(), startQuiet);
        QCOMPARE(m.windowTitle().contains(QStringLiteral("Sound off")), startQuiet);

        // The key still works with the focus on the board.
        m.Picture2()->setFocus();
        QTest::keyClick(m.Picture2(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(m.quiet(), !startQuiet);
        QCOMPARE(item->isChecked(), !startQuiet);
    }

    // F1 opens the help's contents, as Help > How to Use does, whatever has the focus.
    void f1OpensTheHelpContents_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("the hint button") << "cmdHint";
        QTest::newRow("the board") << "Picture2";
    }
    void f1OpensTheHelpContents() {
        QFETCH(QString, focus);
        Main& m = fx_->shownMain();
        QCOMPARE(action(m, "Contents")->shortcut(), QKeySequence(Qt::Key_F1));
        m.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QWidget* target = child<QWidget>(&m, focus);
        target->setFocus();
        QVERIFY(!help::helpWindow());
        QTest::keyClick(target, Qt::Key_F1);
        QVERIFY(help::helpWindow());
        QTRY_VERIFY(help::helpWindow()->isVisible());
        const QString shown = help::helpWindow()->displayedText();
        help::closeHelp();
        action(m, "Contents")->trigger();
        QTRY_COMPARE(help::helpWindow()->displayedText(), shown);
        QVERIFY(!fx_->main->board().carrying());  // F1 on the board is no press
    }

    // About opens over the middle of the game window, whole on the screen even when the game
    // window stands partly off it, and belongs to the game window.
    void aboutOpensOverTheGame_data() {
        QTest::addColumn<QPoint>("mainAt");
        QTest::newRow("game at the top left") << QPoint(0, 0);
        QTest::newRow("game half off the bottom right") << QPoint(600, 500);
    }
    void aboutOpensOverTheGame() {
        QFETCH(QPoint, mainAt);
        Main& m = fx_->shownMain();
        m.move(mainAt);
        QTRY_COMPARE(m.pos(), mainAt);
        action(m, "About1")->trigger();
        About* about = m.about();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(about->windowHandle()->transientParent(), m.windowHandle());
        const QRect area = m.screen()->availableGeometry();
        QVERIFY2(area.contains(about->frameGeometry()),
                 qPrintable(QStringLiteral("About at %1,%2 %3x%4")
                                .arg(about->frameGeometry().x())
                                .arg(about->frameGeometry().y())
                                .arg(about->frameGeometry().width())
                                .arg(about->frameGeometry().height())));
        if (area.contains(m.frameGeometry())) {
            QVERIFY((about->geometry().center() - m.geometry().center()).manhattanLength() <= 2);
        } else {
            QVERIFY(m.geometry().intersects(about->geometry()));
        }
        // Opened again, it stays where it is.
        const QPoint at = about->pos();
        action(m, "About1")->trigger();
        QCOMPARE(about->pos(), at);
    }
};

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
