// Input that comes while the game is busy (a deal, a cue) is held and handed back once the
// game is idle: through the game window's own window, as the window system delivers it, so
// the hold sees exactly what a player's clicks produce, double-clicks included.
#include <QWindow>

#include "windowsfixture.h"

using namespace wfix;

namespace {

// Where `w` (a widget of the game window) is, in the window's own coordinates.
QPoint inWindow(Main& m, QWidget* w, QPoint at) {
    return w->mapTo(&m, at);
}

// The reversed deal, then changes: "0=14 1=13" puts tile 14 on cell 0, tile 13 on cell 1.
QList<int> reversedWith(const QString& changes) {
    QList<int> out;
    for (int i = 0; i < 16; ++i) {
        out << 15 - i;
    }
    for (const QString& c : changes.split(' ', Qt::SkipEmptyParts)) {
        out[c.section('=', 0, 0).toInt()] = c.section('=', 1).toInt();
    }
    return out;
}

}  // namespace

class TestHeldInput : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> fx_ = std::make_unique<Fixture>();  // made fresh for each test

    // Makes the game busy with a cue that ends only when endCue() says so.
    void startCue(Main& m) {
        fx_->sound.lengthMs = 600000;
        m.controller().Roll(sound::Cue::PictureChange);
        QCOMPARE(m.phase(), Main::Phase::Cue);
    }
    void endCue() { emit fx_->sound.cueEnded(); }

  private slots:
    void initTestCase() { Fixture::initCase(); }
    void init() {
        fx_ = std::make_unique<Fixture>();
        fx_->setUp();
    }
    void cleanup() { fx_->tearDown(); }

    // A click on Load opens the dialog however the game's busy time falls between its press
    // and its release; in particular a release that comes while its held press is still on
    // its way back must not overtake it.
    void clickOnLoadAlwaysOpens_data() {
        QTest::addColumn<QString>("busy");
        QTest::newRow("press held, released before the release") << "press";
        QTest::newRow("press and release held") << "both";
        QTest::newRow("release held") << "release";
        QTest::newRow("never busy") << "none";
    }
    void clickOnLoadAlwaysOpens() {
        QFETCH(QString, busy);
        Main& m = fx_->shownMain();
        QWindow* window = m.windowHandle();
        const QPoint at = inWindow(m, m.cmdLoad(), m.cmdLoad()->rect().center());
        if (busy == u"press" || busy == u"both") {
            startCue(m);
        }
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        if (busy == u"press") {
            endCue();  // what waited is on its way back: the release comes right now
        } else if (busy == u"release") {
            startCue(m);
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        if (busy != u"none" && busy != u"press") {
            QCOMPARE(fx_->dialogSeen.shown, 0);  // held: nothing yet
            endCue();
        }
        QTRY_COMPARE(fx_->dialogSeen.shown, 1);
        QVERIFY(!m.cmdLoad()->isDown());
        // And the next click is one click too.
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        QTRY_COMPARE(fx_->dialogSeen.shown, 2);
    }

    // Clicks on cells that wait for the game each count as a press, even two quick ones on
    // one cell that the window system reports as a double-click: four clicks are two
    // pick-and-drops. A live double-click is still one press. "a~b": a quick second click on
    // the same cell (a double-click) after one on cell a.
    void heldClicksKeepTheirCount_data() {
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("changes");
        QTest::addColumn<int>("carried");  // -1: nothing
        QTest::newRow("held: drop on a cell and pick it up again") << true << "0 1~1 2"
                                                                   << "0=14 1=13 2=15" << -1;
        QTest::newRow("held: two double-clicks") << true << "0~0 1~1"
                                                 << "" << -1;
        QTest::newRow("held: four on one cell") << true << "5~5 5~5"
                                                << "" << -1;
        QTest::newRow("held: three, then one") << true << "3~3 3 7"
                                               << "3=8 7=12" << -1;
        QTest::newRow("live: a double-click picks up") << false << "4~4"
                                                       << "4=-1" << 4;
        QTest::newRow("live: drop, then a double-click") << false << "0 1~1 2"
                                                         << "0=14 1=15 2=-1" << 2;
    }
    void heldClicksKeepTheirCount() {
        QFETCH(bool, held);
        QFETCH(QString, clicks);
        QFETCH(QString, changes);
        QFETCH(int, carried);
        Main& m = fx_->shownMain();
        QWindow* window = m.windowHandle();
        const auto at = [&](int cell) { return inWindow(m, m.Picture2(), cellCentre(m, cell)); };
        if (held) {
            startCue(m);
        }
        for (const QString& c : clicks.split(' ')) {
            if (c.contains(u'~')) {
                // The same cell twice in quick succession: the second press is reported
                // as a double-click.
                QTest::mouseDClick(window, Qt::LeftButton, {}, at(c.section(u'~', 0, 0).toInt()));
            } else {
                QTest::mouseClick(window, Qt::LeftButton, {}, at(c.toInt()));
            }
        }
        if (held) {
            QVERIFY(!m.board().carrying());  // nothing handled yet
            endCue();
            Fixture::idle(m);
            QTRY_VERIFY(!m.controller().busy());
        }
        // Everything handed back is handled within a few turns of the event loop.
        QTest::qWait(50);
        const QList<int> expected = reversedWith(changes);
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(int(m.board().cell(i).tile), expected[i]);
        }
        QCOMPARE(m.board().carrying(), carried >= 0);
        if (carried >= 0) {
            QCOMPARE(int(m.board().held()), carried);
        }
    }

    // A click held behind a cue still clicks though the pointer has moved on meanwhile (the
    // moves are not held): a click on Next then clicks on cells, as a child does during the
    // fanfare, give the next picture and two moves on its board.
    void heldClickSurvivesThePointerMovingOn_data() {
        QTest::addColumn<bool>("cells");
        QTest::newRow("Next, then the pointer moves away") << false;
        QTest::newRow("Next, then four clicks on cells") << true;
    }
    void heldClickSurvivesThePointerMovingOn() {
        QFETCH(bool, cells);
        Main& m = fx_->shownMain();
        QWindow* window = m.windowHandle();
        const int pn = m.controller().Pn();
        const auto at = [&](int cell) { return inWindow(m, m.Picture2(), cellCentre(m, cell)); };
        startCue(m);
        const QPoint next = inWindow(m, m.cmdMove(1), m.cmdMove(1)->rect().center());
        QTest::mouseMove(window, next);
        QTest::mouseClick(window, Qt::LeftButton, {}, next);
        QTest::mouseMove(window, at(2));
        if (cells) {
            QTest::mouseMove(window, at(0));
            QTest::mouseClick(window, Qt::LeftButton, {}, at(0));
            QTest::mouseMove(window, at(1));
            QTest::mouseDClick(window, Qt::LeftButton, {}, at(1));  // two clicks on one cell
            QTest::mouseMove(window, at(2));
            QTest::mouseClick(window, Qt::LeftButton, {}, at(2));
        }
        QCOMPARE(int(m.controller().Pn()), pn);  // held: nothing yet
        fx_->sound.lengthMs = 0;  // the next cue ends at once
        endCue();
        QTRY_COMPARE(int(m.controller().Pn()), pn + 1);
        Fixture::idle(m);
        QTRY_VERIFY(!m.controller().busy());
        QTest::qWait(50);
        QVERIFY(!m.board().carrying());
    }
};

QTEST_MAIN(TestHeldInput)
#include "tst_heldinput.moc"
