// The board's rules without a screen: the deal, the draw, the solved test and the exchange.
#include <QPainter>
#include <QtTest>
#include <functional>

#include "core/board.h"
#include "core/gallery.h"

using core::Board;
using core::TileRef;

namespace {

// Records what a deal asks of its window; can run code at each event pump.
struct RecordingHooks : core::DealHooks {
    QList<QPoint> cuts;
    int cleared = 0;
    int dealt = 0;
    int pumps = 0;
    int finished = 0;
    std::function<void()> onPump;
    void tilesCleared() override { ++cleared; }
    void pieceCut(int cell, const QImage&, int x, int y) override {
        QCOMPARE_GE(cell, 0);
        cuts << QPoint(x, y);
    }
    void cellCleared(int) override {}
    void cellDealt(int, TileRef) override { ++dealt; }
    void pump() override {
        ++pumps;
        if (onPump) {
            onPump();
        }
    }
    void dealFinished() override { ++finished; }
};

// Draw values that deal tile n into cell n.
QList<double> inOrder() {
    QList<double> v;
    for (int n = 0; n < 15; ++n) {
        v << n / 15.0;
    }
    v << 0.999;
    return v;
}

QImage picture(QColor ground = Qt::white) {
    QImage img(core::kSourceSide, core::kSourceSide, QImage::Format_RGB32);
    img.fill(ground);
    return img;
}

// A picture whose 16 squares all differ.
QImage distinctPicture() {
    QImage img = picture();
    for (int n = 0; n < core::kCells; ++n) {
        const QRect square((n % 4) * 100, (n / 4) * 100, 100, 100);
        for (int y = square.top(); y <= square.bottom(); ++y) {
            for (int x = square.left(); x <= square.right(); ++x) {
                img.setPixel(x, y, qRgb(n * 15, 255 - n * 15, (x * y) & 0xFF));
            }
        }
    }
    return img;
}

bool everyTileOnce(const Board& b) {
    QList<int> seen(core::kCells, 0);
    for (int i = 0; i < core::kCells; ++i) {
        const TileRef t = b.cell(i);
        if (t.empty() || t.deal != b.dealNumber()) {
            return false;
        }
        ++seen[t.tile];
    }
    return std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; });
}

}  // namespace

class TestBoard : public QObject {
    Q_OBJECT
  private slots:
    void dealCutsInReadingOrderAndLetsEventsRun() {
        Board board;
        RecordingHooks hooks;
        core::SeededRandom random(7);
        board.deal(distinctPicture(), random, hooks);
        QCOMPARE(hooks.cuts.size(), core::kCells);
        for (int n = 0; n < core::kCells; ++n) {
            QCOMPARE(hooks.cuts[n], QPoint(100 * (n % 4), 100 * (n / 4)));
        }
        QCOMPARE(hooks.cleared, 1);
        QCOMPARE(hooks.dealt, core::kCells);
        QCOMPARE(hooks.pumps, 32);
        QCOMPARE(hooks.finished, 1);
        QCOMPARE(board.CutCol, qint16(0));
        QCOMPARE(board.CutRow, qint16(4));
        for (qint16 used : board.Used) {
            QCOMPARE(used, core::kDealtMark);
        }
    }

    void dealLeavesEveryTileOnce() {
        Board board;
        RecordingHooks hooks;
        for (quint64 seed = 1; seed <= 200; ++seed) {
            core::SeededRandom random(seed);
            board.deal(distinctPicture(), random, hooks);
            QVERIFY2(everyTileOnce(board), qPrintable(QString("seed %1").arg(seed)));
        }
    }

    void drawRoundsToNearestHalfToEven_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("tile");
        QTest::newRow("zero") << 0.0 << 0;
        QTest::newRow("just below a half") << 0.49 / 15 << 0;
        QTest::newRow("a half goes to even 0") << 0.5 / 15 << 0;
        QTest::newRow("just above a half") << 0.51 / 15 << 1;
        QTest::newRow("6.5 goes to 6") << 6.5 / 15 << 6;
        QTest::newRow("r = 0.5 gives 7.5, so 8") << 0.5 << 8;
        QTest::newRow("14.4 gives 14") << 14.4 / 15 << 14;
        QTest::newRow("14.6 gives 15") << 14.6 / 15 << 15;
        QTest::newRow("largest r") << 0.999999 << 15;
    }
    void drawRoundsToNearestHalfToEven() {
        QFETCH(double, r);
        QFETCH(int, tile);
        core::ScriptedRandom random({r});
        QCOMPARE(int(core::drawTile(random)), tile);
        QCOMPARE(random.reseeds(), 1);
    }

    void drawFavoursMiddleTilesTwiceOverEnds() {
        core::SeededRandom random(42);
        QList<int> count(16, 0);
        const int draws = 300000;
        for (int i = 0; i < draws; ++i) {
            ++count[core::drawTile(random)];
        }
        for (int n = 0; n < 16; ++n) {
            const double expected = (n == 0 || n == 15) ? 1.0 / 30 : 1.0 / 15;
            const double seen = double(count[n]) / draws;
            QVERIFY2(qAbs(seen - expected) < 0.004,
                     qPrintable(QString("tile %1: %2 vs %3").arg(n).arg(seen).arg(expected)));
        }
    }

    void drawRejectsDealtTilesUntilAFreeOneComes() {
        // Every draw but the last lands on tile 3; the deal keeps drawing until it is free.
        Board board;
        RecordingHooks hooks;
        QList<double> values = inOrder();
        values.insert(4, 3 / 15.0);  // cell 4 first draws the dealt tile 3 again
        core::ScriptedRandom random(values);
        board.deal(distinctPicture(), random, hooks);
        QVERIFY(everyTileOnce(board));
        QCOMPARE(board.cell(4).tile, qint16(4));
        QCOMPARE(random.reseeds(), 17);
    }

    void secondDealDuringADealRunsAfterIt() {
        Board board;
        RecordingHooks hooks;
        core::SeededRandom random(3);
        int nested = 0;
        hooks.onPump = [&] {
            if (nested++ == 5) {
                board.deal(distinctPicture(), random, hooks);  // e.g. Next pressed mid-deal
            }
        };
        board.deal(distinctPicture(), random, hooks);
        QVERIFY(!board.dealing());
        QVERIFY(everyTileOnce(board));
        QCOMPARE(hooks.cleared, 2);
        QCOMPARE(hooks.finished, 1);
        QCOMPARE(board.dealNumber(), 2u);
    }

    void solvedTest_data() {
        QTest::addColumn<QList<int>>("presses");  // cells pressed with the left button
        QTest::addColumn<bool>("identicalPair");  // tiles 0 and 1 share their pixels
        QTest::addColumn<bool>("solved");
        QTest::newRow("dealt in order") << QList<int>{} << false << true;
        QTest::newRow("one swap") << QList<int>{0, 1} << false << false;
        QTest::newRow("swapped back") << QList<int>{0, 1, 0, 1} << false << true;
        QTest::newRow("tile carried, cell empty") << QList<int>{5} << false << false;
        QTest::newRow("put back on its own cell") << QList<int>{5, 5} << false << true;
        QTest::newRow("identical tiles swapped") << QList<int>{0, 1} << true << true;
        QTest::newRow("identical tile carried") << QList<int>{0} << true << false;
    }
    void solvedTest() {
        QFETCH(QList<int>, presses);
        QFETCH(bool, identicalPair);
        QFETCH(bool, solved);
        QImage source = distinctPicture();
        if (identicalPair) {
            QPainter p(&source);
            p.fillRect(0, 0, 200, 100, QColor("#5BC0EB"));  // plain sky over tiles 0 and 1
        }
        Board board;
        RecordingHooks hooks;
        core::ScriptedRandom random(inOrder());
        board.deal(source, random, hooks);
        for (int cell : presses) {
            board.press(cell, 1);
        }
        QCOMPARE(board.isSolved(), solved);
    }

    void tileOfAnEarlierDealNeverFits() {
        Board board;
        RecordingHooks hooks;
        core::ScriptedRandom random(inOrder());
        board.deal(distinctPicture(), random, hooks);
        QVERIFY(board.isSolved());
        board.press(3, 1);                             // carry tile 3 of the first deal
        board.deal(distinctPicture(), random, hooks);  // same picture, dealt anew
        QVERIFY(!board.carrying());                    // the deal ended the carry
        QVERIFY(board.isSolved());                     // so the old tile never reaches the board
        QVERIFY(!board.fits(TileRef{1, 3}, 3));
    }

    void exchange_data() {
        QTest::addColumn<QList<QPoint>>("presses");  // (cell, button)
        QTest::addColumn<QList<int>>("expected");    // tile per cell, -1 empty (cells 0..7)
        QTest::addColumn<bool>("carrying");
        const QList<int> start{0, 1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("first press picks up")
            << QList<QPoint>{{5, 1}} << QList<int>{0, 1, 2, 3, 4, -1, 6, 7} << true;
        QTest::newRow("pick 5 drop on 6 swaps")
            << QList<QPoint>{{5, 1}, {6, 1}} << QList<int>{0, 1, 2, 3, 4, 6, 5, 7} << false;
        QTest::newRow("drop on origin puts back")
            << QList<QPoint>{{7, 1}, {7, 1}} << start << false;
        QTest::newRow("right button does nothing") << QList<QPoint>{{2, 2}} << start << false;
        QTest::newRow("middle button does nothing") << QList<QPoint>{{2, 4}} << start << false;
        QTest::newRow("right press while carrying keeps the carry")
            << QList<QPoint>{{1, 1}, {2, 2}} << QList<int>{0, -1, 2, 3, 4, 5, 6, 7} << true;
        QTest::newRow("two exchanges") << QList<QPoint>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}
                                       << QList<int>{1, 0, 3, 2, 4, 5, 6, 7} << false;
    }
    void exchange() {
        QFETCH(QList<QPoint>, presses);
        QFETCH(QList<int>, expected);
        QFETCH(bool, carrying);
        Board board;
        RecordingHooks hooks;
        core::ScriptedRandom random(inOrder());
        board.deal(distinctPicture(), random, hooks);
        for (const QPoint& p : presses) {
            board.press(p.x(), p.y());
        }
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(int(board.cell(i).tile), expected[i]);
        }
        QCOMPARE(board.carrying(), carrying);
    }

    void galleryWrapsAtBothEnds_data() {
        QTest::addColumn<int>("pn");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("next");
        QTest::newRow("0") << 0 << 59 << 1;
        QTest::newRow("1") << 1 << 0 << 2;
        QTest::newRow("58") << 58 << 57 << 59;
        QTest::newRow("59") << 59 << 58 << 0;
    }
    void galleryWrapsAtBothEnds() {
        QFETCH(int, pn);
        QFETCH(int, previous);
        QFETCH(int, next);
        QCOMPARE(int(core::previousPicture(qint16(pn))), previous);
        QCOMPARE(int(core::nextPicture(qint16(pn))), next);
    }
};

QTEST_APPLESS_MAIN(TestBoard)
#include "tst_board.moc"
