// The board's rules without a screen: the deal, the draw, the solved test and the exchange,
// on every board size the game offers.
#include <QPainter>
#include <QtTest>
#include <functional>

#include "core/board.h"
#include "core/gallery.h"

using core::Board;
using core::DealStep;
using core::TileRef;

namespace {

// Plays a deal out as the window does: `between` runs where the window lets events run
// (after each cut and each dealt tile).
QList<DealStep> play(Board& board, core::RandomSource& random,
                     const std::function<void()>& between = {}) {
    QList<DealStep> steps;
    // The loop runs until step returns no value, and that marks the end of the deal. Each Started
    // step is recorded but does not call `between`, so an n x n deal calls it 2 x n x n times: 32
    // on 4 x 4, one per cut and one per dealt tile.
    while (const std::optional<DealStep> s = board.step(random)) {
        steps << *s;
        if (s->kind != DealStep::Kind::Started && between) {
            between();
        }
    }
    return steps;
}

// Starts the deal, ignoring whether deal() accepted it, then plays it out with nothing run between
// steps.
QList<DealStep> deal(Board& board, const QImage& source, core::RandomSource& random) {
    board.deal(source);
    return play(board, random);
}

// Draw values that deal tile n into cell n on a board of `cells` cells.
QList<double> inOrder(int cells = 16) {
    // Value n is n / (cells - 1). Going by the rounding rows below, a draw takes the tile nearest
    // r x (cells - 1), so cell n draws tile n: 4 / 15 x 15 = 4.
    QList<double> v;
    for (int n = 0; n < cells - 1; ++n) {
        v << double(n) / (cells - 1);
    }
    // The last value is 0.999, not 1.0, and it still reaches the last tile: 0.999 x 15 = 14.985,
    // rounded to 15.
    return v << 0.999;
}

// A picture whose squares all differ, whatever the grid.
QImage distinctPicture() {
    QImage img(core::kPictureSide, core::kPictureSide, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // Red grows with x, green with y, and blue is the low byte of x * y, so no two grid
            // squares hold the same pixels. The twins rows of solvedTest show that tiles with
            // equal pixels count as fitting each other's cells, so the other tests need this
            // picture to tell the tiles apart.
            img.setPixel(x, y, qRgb(x * 255 / 400, y * 255 / 400, (x * y) & 0xFF));
        }
    }
    return img;
}

bool everyTileOnce(const Board& b) {
    QList<int> seen(b.cellCount(), 0);
    for (int i = 0; i < b.cellCount(); ++i) {
        const TileRef t = b.cell(i);
        // Fails on an empty cell, or on a tile left from an earlier deal, which carries an older
        // deal number.
        if (t.empty() || t.deal != b.dealNumber()) {
            return false;
        }
        ++seen[t.tile];
    }
    // True only when every tile index was counted exactly once: none missing, none doubled.
    return std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; });
}

void gridRows() {
    QTest::addColumn<int>("n");
    for (int n = core::kMinGrid; n <= core::kMaxGrid; ++n) {
        // One data row per board size from kMinGrid to kMaxGrid, named "n x n", for the tests that
        // must hold on every board.
        QTest::addRow("%d x %d", n, n) << n;
    }
}

}  // namespace

class TestBoard : public QObject {
    Q_OBJECT
  private slots:
    // Columns and rows of 400 / N pixels, the odd ones one wider, covering every pixel once.
    void gridCutsEveryPixelOnce_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("edges");
        QTest::newRow("2") << 2 << QList<int>{0, 200, 400};
        QTest::newRow("3") << 3 << QList<int>{0, 133, 266, 400};
        QTest::newRow("4") << 4 << QList<int>{0, 100, 200, 300, 400};
        QTest::newRow("5") << 5 << QList<int>{0, 80, 160, 240, 320, 400};
        // Each edge is 400 x k / n rounded down. For n = 6 that gives 66, 133, 200, 266, 333, so
        // the widths run 66, 67, 67, 66, 67, 67.
        QTest::newRow("6") << 6 << QList<int>{0, 66, 133, 200, 266, 333, 400};
    }
    void gridCutsEveryPixelOnce() {
        QFETCH(int, n);
        QFETCH(QList<int>, edges);
        const core::Grid grid(n);
        QImage cover(400, 400, QImage::Format_Grayscale8);
        cover.fill(0);
        for (int t = 0; t < grid.cells(); ++t) {
            const QRect sq = grid.square(t);
            // Cell t lies in column t % n and row t / n, reading order.
            QCOMPARE(sq.topLeft(), QPoint(edges[t % n], edges[t / n]));
            QCOMPARE(sq.size(),
                     QSize(edges[t % n + 1] - edges[t % n], edges[t / n + 1] - edges[t / n]));
            // QRect's right and bottom are inclusive, so these loops cover exactly width x height
            // pixels.
            for (int y = sq.top(); y <= sq.bottom(); ++y) {
                for (int x = sq.left(); x <= sq.right(); ++x) {
                    // Grayscale8 keeps one byte per pixel, so each byte counts how many squares
                    // cover that pixel. A gap leaves 0 and an overlap gives 2 or more, and the
                    // loop below catches both.
                    cover.scanLine(y)[x] += 1;
                }
            }
        }
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 400; ++x) {
                QVERIFY2(cover.scanLine(y)[x] == 1,
                         qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    // Cut piece by piece in reading order, then dealt tile by tile; the window gets a chance
    // to repaint after every piece and every tile (32 times on the 4 x 4 board).
    void dealCutsInReadingOrderThenDeals_data() { gridRows(); }
    void dealCutsInReadingOrderThenDeals() {
        QFETCH(int, n);
        Board board(n);
        core::SeededRandom random(7);
        int pauses = 0;
        QVERIFY(board.deal(distinctPicture()));
        const QList<DealStep> steps = play(board, random, [&] { ++pauses; });
        const int cells = n * n;
        // One Started step, then n x n Cut steps, then n x n Dealt steps: 33 on the 4 x 4 board.
        QCOMPARE(steps.size(), 1 + 2 * cells);
        QCOMPARE(pauses, 2 * cells);
        QCOMPARE(steps[0].kind, DealStep::Kind::Started);
        for (int i = 0; i < cells; ++i) {
            const DealStep& cut = steps[1 + i];
            QCOMPARE(cut.kind, DealStep::Kind::Cut);
            QCOMPARE(cut.cell, i);
            QCOMPARE(cut.square, board.grid().square(i));
            const DealStep& dealt = steps[1 + cells + i];
            QCOMPARE(dealt.kind, DealStep::Kind::Dealt);
            // Cells are cut and filled strictly in order, whatever values the random source gives.
            // Only the tile placed in each cell depends on the draws.
            QCOMPARE(dealt.cell, i);
        }
        QVERIFY(!board.dealing());
        QVERIFY(everyTileOnce(board));
    }

    void dealLeavesEveryTileOnce_data() { gridRows(); }
    void dealLeavesEveryTileOnce() {
        QFETCH(int, n);
        Board board(n);
        // The same board is dealt 200 times in a row. everyTileOnce then also checks that no tile
        // from an earlier deal survives into the current one.
        for (quint64 seed = 1; seed <= 200; ++seed) {
            core::SeededRandom random(seed);
            deal(board, distinctPicture(), random);
            QVERIFY2(everyTileOnce(board), qPrintable(QString("seed %1").arg(seed)));
        }
    }

    // The 4 x 4 deal draws exactly as the game always has: a given seed gives the same board.
    void fourByFourDrawsAsBefore_data() {
        QTest::addColumn<quint64>("seed");
        // These rows pin exact tile layouts, so any change in how many values a deal draws, or in
        // what order, changes the second board.
        QTest::addColumn<QList<int>>("secondBoard");  // tile per cell after two deals
        QTest::newRow("1") << quint64(1)
                           << QList<int>{9, 2, 12, 15, 10, 8, 7, 13, 3, 6, 14, 11, 1, 0, 5, 4};
        QTest::newRow("7") << quint64(7)
                           << QList<int>{13, 10, 5, 1, 4, 9, 3, 7, 6, 12, 15, 14, 0, 8, 11, 2};
        QTest::newRow("20260417") << quint64(20260417) << QList<int>{14, 9,  12, 3,  4,  6, 2, 5,
                                                                     7,  10, 11, 15, 13, 8, 1, 0};
    }
    void fourByFourDrawsAsBefore() {
        QFETCH(quint64, seed);
        QFETCH(QList<int>, secondBoard);
        // Board() with no size is read here as 16 cells.
        Board board;
        core::SeededRandom random(seed);
        deal(board, distinctPicture(), random);
        // The second deal goes on with the same random source, so it also depends on how many
        // values the first deal used.
        deal(board, distinctPicture(), random);
        QList<int> tiles;
        for (int i = 0; i < 16; ++i) {
            tiles << board.cell(i).tile;
        }
        QCOMPARE(tiles, secondBoard);
    }

    void drawRoundsToNearestHalfToEven_data() {
        QTest::addColumn<int>("tiles");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("tile");
        QTest::newRow("zero") << 16 << 0.0 << 0;
        QTest::newRow("just below a half") << 16 << 0.49 / 15 << 0;
        // 0.5 / 15 x 15 is exactly 0.5, a tie, and a tie goes to the even neighbour, here 0. In
        // the same way 6.5 goes to 6 and 1.5 goes to 2.
        QTest::newRow("a half goes to even 0") << 16 << 0.5 / 15 << 0;
        QTest::newRow("just above a half") << 16 << 0.51 / 15 << 1;
        QTest::newRow("6.5 goes to 6") << 16 << 6.5 / 15 << 6;
        QTest::newRow("r = 0.5 gives 7.5, so 8") << 16 << 0.5 << 8;
        QTest::newRow("14.4 gives 14") << 16 << 14.4 / 15 << 14;
        QTest::newRow("14.6 gives 15") << 16 << 14.6 / 15 << 15;
        QTest::newRow("largest r") << 16 << 0.999999 << 15;
        QTest::newRow("3 x 3: r = 0.5 gives 4") << 9 << 0.5 << 4;
        QTest::newRow("3 x 3: 2.5 goes to 2") << 9 << 2.5 / 8 << 2;
        QTest::newRow("3 x 3: largest r") << 9 << 0.999999 << 8;
        QTest::newRow("2 x 2: 1.5 goes to 2") << 4 << 0.5 << 2;
        QTest::newRow("6 x 6: largest r") << 36 << 0.999999 << 35;
    }
    void drawRoundsToNearestHalfToEven() {
        QFETCH(int, tiles);
        QFETCH(double, r);
        QFETCH(int, tile);
        core::ScriptedRandom random({r});
        QCOMPARE(int(core::drawTile(random, tiles)), tile);
        // A draw that hits a free tile takes exactly one value from the script.
        QCOMPARE(random.reseeds(), 1);
    }

    void drawFavoursMiddleTilesTwiceOverEnds() {
        core::SeededRandom random(42);
        QList<int> count(16, 0);
        const int draws = 300000;
        for (int i = 0; i < draws; ++i) {
            // The random source is seeded, so the counts are the same on every run.
            ++count[core::drawTile(random, 16)];
        }
        for (int n = 0; n < 16; ++n) {
            // Rounding r x 15 gives tile 0 only for r x 15 in [0, 0.5) and tile 15 only in [14.5,
            // 15), half the width of any middle tile. That makes 1/30 for each end and 1/15 for
            // each middle tile, and 2/30 + 14/15 = 1.
            const double expected = (n == 0 || n == 15) ? 1.0 / 30 : 1.0 / 15;
            const double seen = double(count[n]) / draws;
            QVERIFY2(qAbs(seen - expected) < 0.004,
                     qPrintable(QString("tile %1: %2 vs %3").arg(n).arg(seen).arg(expected)));
        }
    }

    void drawRejectsDealtTilesUntilAFreeOneComes() {
        // Cell 4 first draws the dealt tile 3 again; the deal keeps drawing until it is free.
        Board board;
        QList<double> values = inOrder();
        // The value 3/15 is put at index 4, ahead of 4/15, so cell 4 first draws the already dealt
        // tile 3 and then, on its second draw, tile 4.
        values.insert(4, 3 / 15.0);
        core::ScriptedRandom random(values);
        deal(board, distinctPicture(), random);
        QVERIFY(everyTileOnce(board));
        QCOMPARE(board.cell(4).tile, qint16(4));
        // Sixteen cells take 16 values, plus one for the rejected draw, so 17.
        QCOMPARE(random.reseeds(), 17);
    }

    void secondDealDuringADealRunsAfterIt_data() { gridRows(); }
    void secondDealDuringADealRunsAfterIt() {
        QFETCH(int, n);
        Board board(n);
        core::SeededRandom random(3);
        int pauses = 0;
        board.deal(distinctPicture());
        const QList<DealStep> steps = play(board, random, [&] {
            // True on the sixth call, in the middle of the cuts on every board size. The deal()
            // asked for here returns false, yet its Started step still appears later, so the
            // request waits and runs once the first deal ends.
            if (pauses++ == 5) {
                QVERIFY(!board.deal(distinctPicture()));  // e.g. Next pressed mid-deal
            }
        });
        QVERIFY(!board.dealing());
        QVERIFY(everyTileOnce(board));
        QCOMPARE(std::count_if(steps.begin(), steps.end(),
                               [](const DealStep& s) { return s.kind == DealStep::Kind::Started; }),
                 2);
        // Two deals have run in all, the waiting one after the first.
        QCOMPARE(board.dealNumber(), 2u);
    }

    // Presses with the left button; "twins": the first two tiles share their pixels.
    void solvedTest_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<bool>("twins");
        QTest::addColumn<bool>("solved");
        QTest::newRow("dealt in order") << 4 << QList<int>{} << false << true;
        QTest::newRow("one swap") << 4 << QList<int>{0, 1} << false << false;
        QTest::newRow("swapped back") << 4 << QList<int>{0, 1, 0, 1} << false << true;
        QTest::newRow("tile carried, cell empty") << 4 << QList<int>{5} << false << false;
        QTest::newRow("put back on its own cell") << 4 << QList<int>{5, 5} << false << true;
        QTest::newRow("identical tiles swapped") << 4 << QList<int>{0, 1} << true << true;
        QTest::newRow("identical tile carried") << 4 << QList<int>{0} << true << false;
        QTest::newRow("3 x 3 in order") << 3 << QList<int>{} << false << true;
        QTest::newRow("3 x 3 last two swapped") << 3 << QList<int>{7, 8} << false << false;
        QTest::newRow("3 x 3 identical tiles swapped") << 3 << QList<int>{0, 1} << true << true;
        QTest::newRow("6 x 6 in order") << 6 << QList<int>{} << false << true;
        QTest::newRow("6 x 6 tile carried") << 6 << QList<int>{35} << false << false;
    }
    void solvedTest() {
        QFETCH(int, n);
        QFETCH(QList<int>, presses);
        QFETCH(bool, twins);
        QFETCH(bool, solved);
        Board board(n);
        QImage source = distinctPicture();
        if (twins) {
            QPainter p(&source);
            // One flat colour over squares 0 and 1 gives those two tiles identical pixels.
            p.fillRect(board.grid().square(0).united(board.grid().square(1)),
                       QColor("#5BC0EB"));  // plain sky over tiles 0 and 1
        }
        // inOrder deals the board solved, so only the presses decide the result.
        core::ScriptedRandom random(inOrder(n * n));
        deal(board, source, random);
        for (int cell : presses) {
            // With the left button, a press picks a tile up and the next press drops it, swapping
            // it with the tile in that cell. Pressing the tile's own cell puts it back.
            board.press(cell, Qt::LeftButton);
        }
        QCOMPARE(board.isSolved(), solved);
    }

    void tileOfAnEarlierDealNeverFits() {
        Board board;
        core::ScriptedRandom random(inOrder());
        deal(board, distinctPicture(), random);
        QVERIFY(board.isSolved());
        // Carrying the tile leaves cell 3 empty until the tile is dropped.
        board.press(3, Qt::LeftButton);  // carry tile 3 of the first deal
        board.deal(distinctPicture());
        QCOMPARE(board.step(random)->kind, DealStep::Kind::Started);
        QVERIFY(!board.carrying());  // the deal ended the carry
        // Until the deal reaches them, the cells still hold tiles with the old deal number, and
        // those never count as in place.
        QVERIFY(!board.isSolved());  // mid-deal, the cells still hold the first deal's tiles
        play(board, random);
        QVERIFY(board.isSolved());  // the old tile never reaches the new board
        // A tile reference from the first deal is refused by fits even on its own cell, so nothing
        // carried across a deal can solve the new board.
        QVERIFY(!board.fits(TileRef{1, 3}, 3));
    }

    void exchange_data() {
        // Each point holds the cell in x and the Qt::MouseButton value in y: 1 is left, 2 is
        // right, 4 is middle.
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
        // The default board has cells 0 to 15, so 16 lies just past the end.
        QTest::newRow("a cell off the board does nothing")
            << QList<QPoint>{{16, 1}} << start << false;
    }
    void exchange() {
        QFETCH(QList<QPoint>, presses);
        QFETCH(QList<int>, expected);
        QFETCH(bool, carrying);
        Board board;
        core::ScriptedRandom random(inOrder());
        deal(board, distinctPicture(), random);
        for (const QPoint& p : presses) {
            // Turns the stored integer back into a button.
            board.press(p.x(), Qt::MouseButton(p.y()));
        }
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(int(board.cell(i).tile), expected[i]);
        }
        QCOMPARE(board.carrying(), carrying);
    }

    // Arrow keys stop at the board's edge; a screen reader hears the board's own size.
    void neighbourAndDescription_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QPoint>("step");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("said");
        QTest::newRow("4 x 4 right")
            << 4 << 5 << QPoint(1, 0) << 6 << "tile 6 of 16, row 2, column 2, in place";
        QTest::newRow("4 x 4 right edge")
            << 4 << 7 << QPoint(1, 0) << 7 << "tile 8 of 16, row 2, column 4, in place";
        QTest::newRow("3 x 3 down")
            << 3 << 5 << QPoint(0, 1) << 8 << "tile 6 of 9, row 2, column 3, in place";
        QTest::newRow("3 x 3 bottom edge")
            << 3 << 7 << QPoint(0, 1) << 7 << "tile 8 of 9, row 3, column 2, in place";
        QTest::newRow("5 x 5 left edge")
            << 5 << 10 << QPoint(-1, 0) << 10 << "tile 11 of 25, row 3, column 1, in place";
        QTest::newRow("6 x 6 up") << 6 << 35 << QPoint(0, -1) << 29
                                  << "tile 36 of 36, row 6, column 6, in place";
    }
    void neighbourAndDescription() {
        QFETCH(int, n);
        QFETCH(int, cell);
        QFETCH(QPoint, step);
        QFETCH(int, to);
        QFETCH(QString, said);
        Board board(n);
        core::ScriptedRandom random(inOrder(n * n));
        deal(board, distinctPicture(), random);
        // neighbour clamps at the edge: cell 7 of a 4 x 4 board is column 4, so a step right stays
        // on 7.
        QCOMPARE(board.grid().neighbour(cell, step.x(), step.y()), to);
        // Numbers are one-based: cell 5 of 4 x 4 is row 5 / 4 + 1 = 2 and column 5 % 4 + 1 = 2,
        // and it holds tile 6 because the deal was in order.
        QCOMPARE(core::describeCell(board, cell), said);
        board.press(cell, Qt::LeftButton);
        // After the press the tile is carried and the cell reads as empty.
        QCOMPARE(core::describeCell(board, cell), QStringLiteral("empty"));
    }

    void galleryWrapsAtBothEnds_data() {
        QTest::addColumn<int>("pn");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("next");
        QTest::newRow("0") << 0 << 59 << 1;
        QTest::newRow("1") << 1 << 0 << 2;
        QTest::newRow("58") << 58 << 57 << 59;
        // Going by these rows the pictures run from 0 to 59: next wraps 59 to 0 and previous wraps
        // 0 to 59.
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

// No application object is created. The tests paint only on QImages.
QTEST_APPLESS_MAIN(TestBoard)
#include "tst_board.moc"
