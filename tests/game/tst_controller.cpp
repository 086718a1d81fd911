// The game's flow without a window: the deal played out, the cues waited for, the watch, and
// what the player does while the game is busy.
#include <QSignalSpy>
#include <QtTest>

#include "core/gallery.h"
#include "deals.h"
#include "fakesound.h"
#include "game/controller.h"

void tessaroInitResources();

using game::Controller;
using Phase = Controller::Phase;

using deals::reversedDeal;
using deals::solvedDeal;

class TestController : public QObject {
    Q_OBJECT

    FakeSound sound_;
    std::unique_ptr<core::ScriptedRandom> random_;
    std::unique_ptr<Controller> game_;
    QList<Phase> phases_;

    Controller& make(const QList<double>& deal = reversedDeal(), bool quiet = false) {
        random_ = std::make_unique<core::ScriptedRandom>(deal);
        desktop::Services services;
        services.sound = &sound_;
        services.random = random_.get();
        game_ = std::make_unique<Controller>(core::kDefaultGrid, services);
        game_->setQuiet(quiet);
        connect(game_.get(), &Controller::phaseChanged, this, [this](Phase p) { phases_ << p; });
        return *game_;
    }

    // The game after begin(): the first deal and the start cue over.
    Controller& started(const QList<double>& deal = reversedDeal()) {
        Controller& c = make(deal);
        QSignalSpy started(&c, &Controller::started);
        c.begin();
        [&] { QTRY_COMPARE(started.count(), 1); }();
        phases_.clear();
        sound_.rolled.clear();
        return c;
    }

    static void idle(Controller& c) {
        [&] { QTRY_COMPARE(c.phase(), Phase::Idle); }();
    }

  private slots:
    void initTestCase() { tessaroInitResources(); }
    void init() {
        sound_.rolled.clear();
        sound_.silent = false;
        sound_.stopped = 0;
        sound_.lengthMs = 0;
        phases_.clear();
    }
    void cleanup() { game_.reset(); }

    // START: the first deal, then the start cue, then the window may show and the watch runs.
    void beginDealsThenCuesThenStarts_data() {
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<QList<Phase>>("phases");
        QTest::newRow("with sound")
            << false << QList<Phase>{Phase::Dealing, Phase::Idle, Phase::Cue, Phase::Idle};
        QTest::newRow("quiet") << true << QList<Phase>{Phase::Dealing, Phase::Idle};
    }
    void beginDealsThenCuesThenStarts() {
        QFETCH(bool, quiet);
        QFETCH(QList<Phase>, phases);
        Controller& c = make(reversedDeal(), quiet);
        QCOMPARE(c.phase(), Phase::Starting);
        QSignalSpy started(&c, &Controller::started);
        QSignalSpy dealEnded(&c, &Controller::dealEnded);
        c.begin();
        QCOMPARE(c.phase(), Phase::Dealing);
        QVERIFY(!c.Timer1().isActive());
        QTRY_COMPARE(started.count(), 1);
        QCOMPARE(dealEnded.count(), 1);
        QCOMPARE(phases_, phases);
        QCOMPARE(sound_.count(sound::Cue::Start), quiet ? 0 : 1);
        QVERIFY(c.Timer1().isActive());
        QCOMPARE(c.Timer1().interval(), 74);
        QCOMPARE(int(c.Pn()), 0);
    }

    // A deal is played out a step per turn of the event loop, never all at once.
    void dealIsPlayedOutStepByStep() {
        Controller& c = started();
        QSignalSpy steps(&c, &Controller::dealStepped);
        c.cmdMove_Click(1);
        QVERIFY(c.busy());
        QCOMPARE(steps.count(), 2);  // Started, then the first cut
        idle(c);
        QCOMPARE(steps.count(), 1 + 2 * 16);
    }

    // Back and Next: the gallery position wraps, the picture is dealt, then the cue plays.
    void movesStepThroughTheGallery_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("to");
        QTest::newRow("next") << 3 << 1 << 4;
        QTest::newRow("back") << 3 << 0 << 2;
        QTest::newRow("next from the last") << core::kGallerySize - 1 << 1 << 0;
        QTest::newRow("back from the first") << 0 << 0 << core::kGallerySize - 1;
    }
    void movesStepThroughTheGallery() {
        QFETCH(int, from);
        QFETCH(int, button);
        QFETCH(int, to);
        Controller& c = started();
        c.setPn(qint16(from));
        c.cmdMove_Click(button);
        QCOMPARE(int(c.Pn()), to);
        QVERIFY(c.Picture1() == Controller::picStore(to));
        idle(c);
        QTRY_COMPARE(sound_.count(sound::Cue::PictureChange), 1);
        idle(c);
        QCOMPARE(phases_, (QList<Phase>{Phase::Dealing, Phase::Idle, Phase::Cue, Phase::Idle}));
    }

    // A press while the game is busy is handled on the finished board, as a press then.
    void pressesWhileBusyWaitForTheBoard_data() {
        QTest::addColumn<int>("cueMs");
        QTest::newRow("during a deal") << 0;
        QTest::newRow("during a cue") << 300;
    }
    void pressesWhileBusyWaitForTheBoard() {
        QFETCH(int, cueMs);
        Controller& c = started();
        sound_.lengthMs = cueMs;
        QSignalSpy changed(&c, &Controller::cellsChanged);
        c.cmdMove_Click(1);
        if (cueMs > 0) {
            QTRY_COMPARE(c.phase(), Phase::Cue);
        }
        QVERIFY(c.busy());
        c.Picture2_MouseDown(0, Qt::LeftButton);
        c.Picture2_MouseDown(15, Qt::LeftButton);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!c.board().carrying());
        QTRY_COMPARE(changed.count(), 2);
        QVERIFY(!c.busy());
        QCOMPARE(changed.at(1).at(0).toInt(), 15);
        QCOMPARE(changed.at(1).at(1).toInt(), 0);
        QCOMPARE(c.board().cell(0).tile, qint16(0));
    }

    // Only the left button moves tiles; a cell off the board is no press.
    void onlyTheLeftButtonOnTheBoardMovesTiles_data() {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("picked");
        QTest::newRow("left") << 5 << int(Qt::LeftButton) << true;
        QTest::newRow("right") << 5 << int(Qt::RightButton) << false;
        QTest::newRow("middle") << 5 << int(Qt::MiddleButton) << false;
        QTest::newRow("before the first cell") << -1 << int(Qt::LeftButton) << false;
        QTest::newRow("after the last cell") << 16 << int(Qt::LeftButton) << false;
    }
    void onlyTheLeftButtonOnTheBoardMovesTiles() {
        QFETCH(int, cell);
        QFETCH(int, button);
        QFETCH(bool, picked);
        Controller& c = started();
        QSignalSpy changed(&c, &Controller::cellsChanged);
        c.Picture2_MouseDown(cell, Qt::MouseButton(button));
        QCOMPARE(c.board().carrying(), picked);
        QCOMPARE(changed.count(), picked ? 1 : 0);
    }

    // The whole board: its cue, then "You Win !"; the watch stops while it is up and runs again
    // after; OK deals the next picture.
    void wholeBoardIsWonOnce() {
        Controller& c = started(solvedDeal());
        QSignalSpy win(&c, &Controller::winDue);
        QTRY_COMPARE(win.count(), 1);
        QCOMPARE(c.phase(), Phase::Won);
        QCOMPARE(sound_.count(sound::Cue::Win), 1);
        QVERIFY(!c.Timer1().isActive());
        QTest::qWait(3 * Controller::TimerInterval);
        QCOMPARE(win.count(), 1);

        c.nextGalleryPicture();  // OK
        c.winClosed();
        QCOMPARE(int(c.Pn()), 1);
        QVERIFY(c.Timer1().isActive());
        QCOMPARE(c.phase(), Phase::Dealing);
        idle(c);
    }

    // "You Win !" closed without OK: the board is still whole, so it is won again.
    void winClosedWithoutOkComesBack() {
        Controller& c = started(solvedDeal());
        QSignalSpy win(&c, &Controller::winDue);
        QTRY_COMPARE(win.count(), 1);
        c.winClosed();
        QCOMPARE(c.phase(), Phase::Idle);
        QTRY_COMPARE(win.count(), 2);
        QCOMPARE(int(c.Pn()), 0);
    }

    // A deal asked for during a cue follows the cue; one asked for mid-deal takes the running
    // deal's place.
    void dealsAskedForWhileBusy() {
        Controller& c = started();
        sound_.lengthMs = 300;
        c.cmdMove_Click(1);
        QTRY_COMPARE(c.phase(), Phase::Cue);
        const quint32 deal = c.board().dealNumber();
        phases_.clear();
        c.Puzzle();
        QCOMPARE(c.phase(), Phase::Cue);
        QCOMPARE(c.board().dealNumber(), deal);
        QTRY_COMPARE(c.board().dealNumber(), deal + 1);
        idle(c);
        QCOMPARE(phases_, (QList<Phase>{Phase::Idle, Phase::Dealing, Phase::Idle}));

        sound_.lengthMs = 0;
        QSignalSpy ended(&c, &Controller::dealEnded);
        c.cmdMove_Click(1);
        c.cmdMove_Click(1);  // mid-deal
        idle(c);
        QTRY_COMPARE(sound_.count(sound::Cue::PictureChange), 3);
        idle(c);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(0).value<QImage>(), Controller::picStore(3));
    }

    // Quiet asked for during a cue: what waited for it goes on at once.
    void quietEndsTheWaitForACue() {
        Controller& c = started();
        sound_.lengthMs = 60000;
        c.cmdMove_Click(1);
        QTRY_COMPARE(c.phase(), Phase::Cue);
        c.Picture2_MouseDown(2, Qt::LeftButton);
        c.setQuiet(true);
        QCOMPARE(sound_.stopped, 1);
        QCOMPARE(c.phase(), Phase::Idle);
        QVERIFY(c.board().carrying());
    }

    // A cue that cannot play is no reason to wait.
    void cueThatCannotPlayIsNoWait() {
        Controller& c = started();
        sound_.silent = true;
        c.cmdMove_Click(1);
        idle(c);
        QCOMPARE(sound_.count(sound::Cue::PictureChange), 1);
        QVERIFY(!phases_.contains(Phase::Cue));
    }

    // Closed: the cue is cut off, the queue forgotten, nothing more is said.
    void closeStopsEverything() {
        Controller& c = started();
        sound_.lengthMs = 60000;
        c.cmdMove_Click(1);
        QTRY_COMPARE(c.phase(), Phase::Cue);
        c.Picture2_MouseDown(2, Qt::LeftButton);
        QSignalSpy changed(&c, &Controller::cellsChanged);
        c.close();
        QCOMPARE(c.phase(), Phase::Closed);
        QCOMPARE(sound_.stopped, 1);
        QVERIFY(!c.Timer1().isActive());
        c.Puzzle();
        c.Picture2_MouseDown(3, Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(c.phase(), Phase::Closed);
    }

    // An accepted picture of the player's own is dealt with no cue; the gallery stays put.
    void ownPictureIsDealtWithoutACue() {
        Controller& c = started();
        c.setPn(7);
        QImage own(400, 400, QImage::Format_RGB32);
        own.fill(Qt::red);
        QSignalSpy ended(&c, &Controller::dealEnded);
        c.playOwnPicture(own);
        idle(c);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(0).value<QImage>(), own);
        QCOMPARE(int(c.Pn()), 7);
        QVERIFY(sound_.rolled.isEmpty());
    }

    // A new board size: asked for before the game begins, the first deal is made at it (one
    // deal, no more); no valid size, the size the board has, or a closed game change nothing.
    void gridAskedForAtAnyTime_data() {
        QTest::addColumn<QString>("when");
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("deals");
        QTest::newRow("before begin") << "before" << 3 << 9 << 1;
        QTest::newRow("idle") << "idle" << 6 << 36 << 1;
        QTest::newRow("the size it has") << "idle" << 4 << 16 << 0;
        QTest::newRow("too small") << "idle" << 1 << 16 << 0;
        QTest::newRow("too large") << "idle" << 7 << 16 << 0;
        QTest::newRow("closed") << "closed" << 3 << 16 << 0;
    }
    void gridAskedForAtAnyTime() {
        QFETCH(QString, when);
        QFETCH(int, grid);
        QFETCH(int, cells);
        QFETCH(int, deals);
        Controller* c = nullptr;
        if (when == u"before") {
            c = &make(reversedDeal(9));
            c->setGrid(grid);
            QCOMPARE(c->board().cellCount(), cells);
            QSignalSpy started(c, &Controller::started);
            c->begin();
            QTRY_COMPARE(started.count(), 1);
            QCOMPARE(c->board().dealNumber(), quint32(deals));
        } else {
            c = &started(reversedDeal(cells));
            if (when == u"closed") {
                c->close();
            }
            QSignalSpy changed(c, &Controller::gridChanged);
            QSignalSpy ended(c, &Controller::dealEnded);
            const quint32 before = c->board().dealNumber();
            c->setGrid(grid);
            QTest::qWait(20);
            QCOMPARE(changed.count(), deals);
            QCOMPARE(ended.count(), deals);
            QCOMPARE(c->board().dealNumber(), deals ? 1u : before);
        }
        QCOMPARE(c->board().cellCount(), cells);
        if (deals) {
            QVERIFY(!c->board().dealing());
            QVERIFY(!c->board().isSolved());  // the reversed deal, at that size
        }
    }
};

QTEST_GUILESS_MAIN(TestController)
#include "tst_controller.moc"
