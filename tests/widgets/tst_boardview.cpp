// The board view on its own: what each cell shows after a deal (seams included), how points,
// clicks and keys reach cells at any size, and what a screen reader finds on the board.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

#include "widgets/boardview.h"
#include "windows/windowsfixture.h"

using core::TileRef;
using wfix::cutTile;
using wfix::reversedDeal;
using wfix::solvedDeal;

namespace {

// A smooth picture whose tiles all differ, with neither the cell colour nor the see-through
// colour anywhere in it.
QImage picture() {
    QImage img(core::kPictureSide, core::kPictureSide, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            img.setPixel(x, y, qRgb(x * 255 / 399, y * 255 / 399, 0x80));
        }
    }
    return img;
}

// A board and its view, dealt from a fixed sequence.
struct Play {
    Play(int n, const QList<double>& draws) : board(n), view(board), random(draws) {
        view.resize(core::kPictureSide, core::kPictureSide);
    }
    void deal(const QImage& source) {
        board.deal(source);
        while (const std::optional<core::DealStep> step = board.step(random)) {
            view.apply(*step);
        }
        view.dealEnded();
    }
    QImage shown() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    core::Board board;
    BoardView view;
    core::ScriptedRandom random;
};

// The view between two buttons in a window of its own, shown and active.
struct Window {
    explicit Window(Play& play) {
        auto* layout = new QVBoxLayout(&top);
        before = new QPushButton(QStringLiteral("before"), &top);
        layout->addWidget(before);
        play.view.setParent(&top);
        layout->addWidget(&play.view);
        after = new QPushButton(QStringLiteral("after"), &top);
        layout->addWidget(after);
        play.view.setFixedSize(core::kPictureSide, core::kPictureSide);
        top.show();
        top.activateWindow();
    }
    ~Window() {
        // The view belongs to the test's Play, not to the window.
        if (QWidget* view = top.findChild<BoardView*>()) {
            view->setParent(nullptr);
        }
    }
    QWidget top;
    QPushButton* before;
    QPushButton* after;
};

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

bool framed(const QImage& shown, const QRect& cell) {
    return shown.pixelColor(cell.left() + 4, cell.center().y()) == QColor(0xFF, 0xD2, 0x3F);
}

// The largest difference of one colour channel between two images of the same size.
int largestDifference(const QImage& a, const QImage& b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            most = std::max({most, std::abs(qRed(p[x]) - qRed(q[x])),
                             std::abs(qGreen(p[x]) - qGreen(q[x])),
                             std::abs(qBlue(p[x]) - qBlue(q[x]))});
        }
    }
    return most;
}

}  // namespace

class TestBoardView : public QObject {
    Q_OBJECT
    std::unique_ptr<QPointingDevice> finger_;

  private slots:
    void cleanupTestCase() { finger_.reset(); }

    // The tiles are the picture's squares exactly, whatever the picture's format, and each
    // cell shows the top-left of the tile the board holds there: every tile once. Tiles of an
    // older deal are forgotten, and one still held keeps its pixels.
    void dealShowsEveryTileAsCut_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("3 x 3") << 3 << QImage::Format_RGB32;
        QTest::newRow("4 x 4") << 4 << QImage::Format_RGB32;
        QTest::newRow("6 x 6") << 6 << QImage::Format_RGB32;
        QTest::newRow("4 x 4, indexed") << 4 << QImage::Format_Indexed8;
        QTest::newRow("6 x 6, 24-bit") << 6 << QImage::Format_RGB888;
    }
    void dealShowsEveryTileAsCut() {
        QFETCH(int, n);
        QFETCH(QImage::Format, format);
        Play play(n, reversedDeal(n * n));
        const QImage source = picture().convertToFormat(format);
        const QImage expected = source.convertToFormat(QImage::Format_RGB32);
        play.deal(source);
        const QImage shown = play.shown();
        const core::Grid& grid = play.board.grid();
        const QSize top(core::kPictureSide / n, core::kPictureSide / n);
        QList<int> seen(n * n, 0);
        for (int i = 0; i < n * n; ++i) {
            const TileRef t = play.board.cell(i);
            QCOMPARE(cutTile(play.view, t), expected.copy(grid.square(t.tile)));
            const QImage cell = shown.copy(QRect(grid.square(i).topLeft(), top));
            for (int k = 0; k < n * n; ++k) {
                if (cell == expected.copy(QRect(grid.square(k).topLeft(), top))) {
                    QCOMPARE(k, int(t.tile));
                    ++seen[k];
                }
            }
        }
        QCOMPARE(seen, QList<int>(n * n, 1));

        const TileRef old = play.board.cell(0);
        const QImage held = play.view.tileIcon(old), heldCopy = held.copy();
        play.deal(expected.mirrored(true, true));
        QVERIFY(cutTile(play.view, old).isNull());
        QVERIFY(play.view.tileIcon(old).isNull());
        QVERIFY(cutTile(play.view, TileRef{}).isNull());
        QVERIFY(!cutTile(play.view, play.board.cell(0)).isNull());
        QCOMPARE(held, heldCopy);
    }

    // Silver-grey is see-through where a tile is shown (and carried): the cell's green shows
    // there. The tile as cut keeps the true colour. A carried tile's cell is bare.
    void cellShowsGroundUnderSeeThroughAndWhileCarried_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("32-bit") << QImage::Format_RGB32;
        QTest::newRow("indexed") << QImage::Format_Indexed8;
    }
    void cellShowsGroundUnderSeeThroughAndWhileCarried() {
        QFETCH(QImage::Format, format);
        Play play(4, reversedDeal());
        QImage img(400, 400, QImage::Format_RGB32);
        const QColor red(0xD0, 0x30, 0x30);
        img.fill(red);
        img.setPixelColor(150, 150, BoardView::MaskColour);  // tile 5, at (50, 50) in it
        img = img.convertToFormat(format);
        QCOMPARE(img.pixelColor(150, 150), BoardView::MaskColour);
        play.deal(img);
        QCOMPARE(int(play.board.cell(10).tile), 5);
        QImage shown = play.shown();
        QCOMPARE(shown.pixelColor(250, 250), BoardView::CellColour);
        QCOMPARE(shown.pixelColor(251, 250), red);
        const TileRef t = play.board.cell(10);
        QCOMPARE(cutTile(play.view, t).pixelColor(50, 50), BoardView::MaskColour);
        const QImage icon = play.view.tileIcon(t);
        QCOMPARE(qAlpha(icon.pixel(50, 50)), 0);
        QCOMPARE(icon.pixelColor(51, 50), red);

        QCOMPARE(play.board.press(10, Qt::LeftButton), core::Board::Press::Picked);
        play.view.drawCell(10);
        shown = play.shown();
        QImage bare(play.view.cellRect(10).size(), QImage::Format_RGB32);
        bare.fill(BoardView::CellColour);
        QCOMPARE(shown.copy(play.view.cellRect(10)), bare);
        QCOMPARE(play.view.cellName(10), QStringLiteral("empty"));
    }

    // Mid-deal, the cell the deal has reached shows the piece as cut, its silver-grey not yet
    // see-through; every other cell still shows the last deal, though its tile is cut anew.
    void midDealShowsThePieceOverTheLastDeal() {
        Play play(4, reversedDeal());
        play.deal(picture());
        const QImage before = play.shown();
        QImage next = picture().mirrored(true, true);
        for (int y = 10; y < next.height(); y += 20) {
            for (int x = 10; x < next.width(); x += 20) {
                next.setPixelColor(x, y, BoardView::MaskColour);
            }
        }
        play.board.deal(next);
        int cuts = 0;
        std::optional<core::DealStep> step;
        while ((step = play.board.step(play.random)) && cuts < 3) {
            play.view.apply(*step);
            if (step->kind != core::DealStep::Kind::Cut) {
                continue;
            }
            ++cuts;
            const QImage shown = play.shown();
            const QRect cell = play.board.grid().square(step->cell);
            QCOMPARE(shown.copy(cell), next.copy(QRect(step->square.topLeft(), cell.size())));
            for (int i = step->cell + 1; i < 16; ++i) {
                const QRect r = play.board.grid().square(i);
                QCOMPARE(shown.copy(r), before.copy(r));
            }
        }
        QCOMPARE(cuts, 3);
    }

    // Where 400 does not divide by N the cells differ by a pixel; a tile in a wider cell is
    // filled out with its own last column and row, a tile in a narrower one is cut to it.
    void seamsShowNoGround_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("3 x 3") << 3;
        QTest::newRow("6 x 6") << 6;
    }
    void seamsShowNoGround() {
        QFETCH(int, n);
        Play play(n, reversedDeal(n * n));
        play.deal(picture());
        const QImage shown = play.shown();
        const QRgb ground = BoardView::CellColour.rgb();
        for (int y = 0; y < shown.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            for (int x = 0; x < shown.width(); ++x) {
                QVERIFY2(row[x] != ground, qPrintable(QStringLiteral("ground at %1, %2 (cell %3)")
                                                          .arg(x)
                                                          .arg(y)
                                                          .arg(play.view.cellAt({x, y}))));
            }
        }
        const core::Grid& grid = play.board.grid();
        int filled = 0;
        for (int i = 0; i < n * n; ++i) {
            const QRect cell = grid.square(i);
            const int w = grid.square(play.board.cell(i).tile).width();
            if (w < cell.width()) {
                ++filled;
                for (int y = cell.top(); y <= cell.bottom(); ++y) {
                    QCOMPARE(shown.pixel(cell.left() + w, y), shown.pixel(cell.left() + w - 1, y));
                }
            }
        }
        QVERIFY(filled > 0);
    }

    // Any size: the board is a centred square, cells map back to themselves, nothing outside
    // it is a cell, and the pixels are the picture scaled.
    void scaledBoard_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QSize>("size");
        QTest::newRow("4 x 4 at 600") << 4 << QSize(600, 600);
        QTest::newRow("3 x 3 at 600") << 3 << QSize(600, 600);
        QTest::newRow("6 x 6 at 250") << 6 << QSize(250, 250);
        QTest::newRow("4 x 4 at 800 x 600") << 4 << QSize(800, 600);
    }
    void scaledBoard() {
        QFETCH(int, n);
        QFETCH(QSize, size);
        Play play(n, solvedDeal(n * n));
        const QImage source = picture();
        play.deal(source);
        play.view.resize(size);
        const int side = std::min(size.width(), size.height());
        const QRect board(QPoint((size.width() - side) / 2, (size.height() - side) / 2),
                          QSize(side, side));
        int area = 0;
        for (int i = 0; i < n * n; ++i) {
            const QRect r = play.view.cellRect(i);
            QVERIFY(board.contains(r));
            for (const QPoint p : {r.topLeft(), r.center(), r.bottomRight()}) {
                QCOMPARE(play.view.cellAt(p), i);
            }
            area += r.width() * r.height();
        }
        QCOMPARE(area, side * side);
        QCOMPARE(play.view.cellAt(board.topLeft() - QPoint(1, 0)), -1);
        QCOMPARE(play.view.cellAt(board.bottomRight() + QPoint(0, 1)), -1);
        QCOMPARE(play.view.cellAt(board.bottomRight()), n * n - 1);

        const QImage shown = play.shown().copy(board);
        const QImage scaled =
            source.scaled(board.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int y = 0; y < side; y += 3) {
            for (int x = 0; x < side; x += 3) {
                QVERIFY2(near(shown.pixel(x, y), scaled.pixel(x, y), 10),
                         qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
            }
        }
    }

    // At any other size the scaled board is kept between paints: after a pick-up, a swap and
    // the steps of a new deal, what the window shows is what a fresh paint of the whole board
    // shows (the exact board, scaled as one picture), blends across the cells' edges included.
    void scaledBoardKeptBetweenPaints_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QSize>("size");
        QTest::newRow("4 x 4 at 1080 (2.7)") << 4 << QSize(1080, 1080);
        QTest::newRow("4 x 4 at 2160 (5.4)") << 4 << QSize(2160, 2160);
        QTest::newRow("3 x 3 at 700 x 600") << 3 << QSize(700, 600);
        QTest::newRow("6 x 6 at 250") << 6 << QSize(250, 250);
    }
    void scaledBoardKeptBetweenPaints() {
        QFETCH(int, n);
        QFETCH(QSize, size);
        // The same play on a board at 400 x 400, which shows the exact board.
        Play play(n, reversedDeal(2 * n * n)), exact(n, reversedDeal(2 * n * n));
        const auto both = [&](const std::function<void(Play&)>& f) {
            f(play);
            f(exact);
        };
        both([](Play& p) { p.deal(picture()); });
        play.view.resize(size);
        play.view.setFocusPolicy(Qt::NoFocus);  // no focus frame: the board alone is compared
        play.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&play.view));
        const int side = std::min(size.width(), size.height());
        const QRect board(QPoint((size.width() - side) / 2, (size.height() - side) / 2),
                          QSize(side, side));
        QStringList off;
        const auto compare = [&](const char* when) {
            QCoreApplication::processEvents();
            const QImage shown = play.view.screen()
                                     ->grabWindow(play.view.winId())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32)
                                     .copy(board);
            QImage fresh(side, side, QImage::Format_RGB32);
            QPainter p(&fresh);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(fresh.rect(), exact.shown());
            p.end();
            const int most = largestDifference(shown, fresh);
            const double mean = wfix::meanDifference(shown, fresh);
            if (shown.size() != fresh.size() || most > 2 || mean >= 0.01) {
                off << QStringLiteral("%1: off by up to %2, %3 on average")
                           .arg(QLatin1String(when))
                           .arg(most)
                           .arg(mean);
            }
        };
        compare("dealt");
        const auto press = [&](int cell) {
            both([cell](Play& p) {
                p.board.press(cell, Qt::LeftButton);
                p.view.drawCell(cell);
                p.view.drawCell(p.board.held());
            });
        };
        press(n + 1);
        compare("picked up");
        press(2 * n + 2);
        compare("swapped");
        press(1);
        press(n);
        compare("swapped beside each other");

        QImage next = picture().mirrored(true, true);
        both([&next](Play& p) { p.board.deal(next); });
        for (int steps = 0; steps < n * n + 3; ++steps) {
            both([](Play& p) { p.view.apply(*p.board.step(p.random)); });
            if (steps % 2 == 0) {
                compare("mid-deal");
            }
        }
        QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral("; "))));
    }

    // A press reaches the cell under it with its button, whatever the modifiers, and the
    // keyboard goes on from there.
    void pressReachesItsCell_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("cell");
        QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(150, 150) << 5;
        QTest::newRow("right, last cell")
            << Qt::RightButton << Qt::KeyboardModifiers() << QPoint(399, 399) << 15;
        QTest::newRow("middle with shift")
            << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(0, 100) << 4;
    }
    void pressReachesItsCell() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(QPoint, at);
        QFETCH(int, cell);
        Play play(4, reversedDeal());
        play.view.show();
        QSignalSpy spy(&play.view, &BoardView::cellPressed);
        QTest::mousePress(&play.view, button, mods, at);
        QTest::mouseRelease(&play.view, button, mods, at);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), cell);
        QCOMPARE(spy.at(0).at(1).value<Qt::MouseButton>(), button);
        QCOMPARE(play.view.focusCell(), cell);
    }

    void doubleClickIsOnePress() {
        Play play(4, reversedDeal());
        play.view.show();
        QSignalSpy spy(&play.view, &BoardView::cellPressed);
        const QPoint at(50, 50);
        QTest::mousePress(&play.view, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&play.view, Qt::LeftButton, {}, at);
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(at),
                           play.view.mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(&play.view, &second);
        QTest::mouseRelease(&play.view, Qt::LeftButton, {}, at);
        QCOMPARE(spy.count(), 1);
    }

    // Arrows move the focus cell and stop at the board's edge; Space, Return and Enter press
    // it exactly as a left click; other keys are passed on.
    void keysMoveAndPress_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("end");
        QTest::addColumn<QList<int>>("pressed");
        QTest::addColumn<QList<int>>("passedOn");
        using L = QList<int>;
        QTest::newRow("right, down") << 0 << L{Qt::Key_Right, Qt::Key_Down} << 5 << L{} << L{};
        QTest::newRow("top-left edge") << 0 << L{Qt::Key_Up, Qt::Key_Left} << 0 << L{} << L{};
        QTest::newRow("bottom-right edge")
            << 15 << L{Qt::Key_Down, Qt::Key_Right} << 15 << L{} << L{};
        QTest::newRow("space, return, enter")
            << 6 << L{Qt::Key_Space, Qt::Key_Left, Qt::Key_Return, Qt::Key_Up, Qt::Key_Enter} << 1
            << L{6, 5, 1} << L{};
        QTest::newRow("other keys")
            << 9 << L{Qt::Key_A, Qt::Key_Escape} << 9 << L{} << L{Qt::Key_A, Qt::Key_Escape};
    }
    void keysMoveAndPress() {
        QFETCH(int, start);
        QFETCH(QList<int>, keys);
        QFETCH(int, end);
        QFETCH(QList<int>, pressed);
        QFETCH(QList<int>, passedOn);
        Play play(4, reversedDeal());
        play.view.setFocusCell(start);
        QSignalSpy presses(&play.view, &BoardView::cellPressed);
        // Keys the view does not use are left to the window (F11, Escape, the menus).
        QList<int> passed;
        for (const int key : keys) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&play.view, &press);
            if (!press.isAccepted()) {
                passed << key;
            }
        }
        QCOMPARE(play.view.focusCell(), end);
        QList<int> pressedCells;
        for (const QList<QVariant>& p : presses) {
            QCOMPARE(p.at(1).value<Qt::MouseButton>(), Qt::LeftButton);
            pressedCells << p.at(0).toInt();
        }
        QCOMPARE(pressedCells, pressed);
        QCOMPARE(passed, passedOn);
    }

    // Tab walks every cell before it leaves the board, Backtab walks them back from the last.
    void tabWalksTheCells_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("2 x 2") << 2;
        QTest::newRow("3 x 3") << 3;
    }
    void tabWalksTheCells() {
        QFETCH(int, n);
        Play play(n, reversedDeal(n * n));
        Window w(play);
        QVERIFY(QTest::qWaitForWindowActive(&w.top));
        auto walk = [&](QWidget* from, Qt::Key key) {
            from->setFocus();
            QStringList seen;
            for (int i = 0; i <= n * n; ++i) {
                QTest::keyClick(QApplication::focusWidget(), key);
                QWidget* f = QApplication::focusWidget();
                seen << (f == &play.view ? QString::number(play.view.focusCell())
                                         : f->objectName());
            }
            return seen;
        };
        w.before->setObjectName("before");
        w.after->setObjectName("after");
        QStringList forward, back;
        for (int i = 0; i < n * n; ++i) {
            forward << QString::number(i);
            back << QString::number(n * n - 1 - i);
        }
        QCOMPARE(walk(w.before, Qt::Key_Tab), forward << "after");
        QCOMPARE(walk(w.after, Qt::Key_Backtab), back << "before");
    }

    // The focus frame shows only once the keyboard is used: a click focuses its cell without it.
    void focusFrameOnlyAfterKeys() {
        Play play(4, reversedDeal());
        play.deal(picture());
        Window w(play);
        QVERIFY(QTest::qWaitForWindowActive(&w.top));
        BoardView& view = play.view;
        w.before->setFocus();
        QTest::keyClick(w.before, Qt::Key_Tab);
        QVERIFY(view.hasFocus());
        QVERIFY(framed(play.shown(), view.cellRect(0)));

        QTest::mouseClick(&view, Qt::LeftButton, {}, view.cellRect(5).center());
        QVERIFY(view.hasFocus());
        QCOMPARE(view.focusCell(), 5);
        QImage shown = play.shown();
        QVERIFY(!framed(shown, view.cellRect(5)));
        QVERIFY(!framed(shown, view.cellRect(0)));

        QTest::keyClick(&view, Qt::Key_Right);
        shown = play.shown();
        QVERIFY(framed(shown, view.cellRect(6)));
        QVERIFY(!framed(shown, view.cellRect(5)));

        w.after->setFocus();
        QVERIFY(!framed(play.shown(), view.cellRect(6)));
    }

    // Each cell is a button a screen reader can read, find on the screen, press and follow
    // the focus to. (The announcements need a platform bridge, which the offscreen platform
    // lacks: tests/e2e/screenreader.py hears them.)
    void cellsAreButtonsForScreenReaders() {
        Play play(3, solvedDeal(9));
        play.deal(picture());
        Window w(play);
        QVERIFY(QTest::qWaitForWindowActive(&w.top));
        BoardView& view = play.view;
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(board);
        QCOMPARE(board->childCount(), 9);
        for (int i = 0; i < 9; ++i) {
            QAccessibleInterface* cell = board->child(i);
            QVERIFY(cell);
            QCOMPARE(cell->role(), QAccessible::Button);
            QCOMPARE(cell->text(QAccessible::Name), core::describeCell(play.board, i));
            const QRect r = view.cellRect(i);
            QCOMPARE(cell->rect(), QRect(view.mapToGlobal(r.topLeft()), r.size()));
            QCOMPARE(board->indexOfChild(cell), i);
            QCOMPARE(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
            QCOMPARE(cell->parent(), board);
            QVERIFY(cell->state().focusable);
        }
        QCOMPARE(board->child(5)->text(QAccessible::Name),
                 QStringLiteral("tile 6 of 9, row 2, column 3, in place"));

        QSignalSpy spy(&view, &BoardView::cellPressed);
        QAccessibleActionInterface* action = board->child(5)->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 5);
        QCOMPARE(spy.at(0).at(1).value<Qt::MouseButton>(), Qt::LeftButton);

        play.board.press(5, Qt::LeftButton);
        view.drawCell(5);
        QCOMPARE(board->child(5)->text(QAccessible::Name), QStringLiteral("empty"));
        view.setFocus();
        view.setFocusCell(4);
        QVERIFY(board->child(4)->state().focused);
        QVERIFY(!board->child(5)->state().focused);
        QCOMPARE(board->focusChild(), board->child(4));
    }

    // A finger: down on a cell and lifted over another swaps the two; a tap then a tap is two
    // clicks; lifted over its own cell or off the board, the tile stays carried. A mouse that
    // is pressed, moved and released is still one press. Steps: "t5" a tap on cell 5, "d5>10"
    // a finger dragged from cell 5 to cell 10 ("off": off the board), "m5>10" the same with the
    // mouse. The reversed deal holds tile 15 - n on cell n.
    void touch_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("changes");  // cell=tile, -1: empty
        QTest::addColumn<int>("held");         // -1: nothing carried
        QTest::newRow("drag and drop") << "d5>10"
                                       << "5=5 10=10" << -1;
        QTest::newRow("tap, tap") << "t5 t10"
                                  << "5=5 10=10" << -1;
        QTest::newRow("drag back to its own cell") << "d5>5"
                                                   << "5=-1" << 5;
        QTest::newRow("drag off the board") << "d5>off"
                                            << "5=-1" << 5;
        QTest::newRow("drag off, then tap where it goes") << "d5>off t10"
                                                          << "5=5 10=10" << -1;
        QTest::newRow("mouse press, move, release") << "m5>10"
                                                    << "5=-1" << 5;
    }
    void touch() {
        QFETCH(QString, steps);
        QFETCH(QString, changes);
        QFETCH(int, held);
        Play play(4, reversedDeal());
        play.deal(picture());
        connect(&play.view, &BoardView::cellPressed, this,
                [&play](int cell, Qt::MouseButton button) {
                    if (play.board.press(cell, button) != core::Board::Press::Ignored) {
                        play.view.drawCell(cell);
                        play.view.drawCell(play.board.held());
                    }
                });
        play.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&play.view));
        if (!finger_) {
            finger_.reset(QTest::createTouchDevice());  // registered for the whole run
        }
        QPointingDevice* finger = finger_.get();
        const auto at = [&play](const QString& cell) {
            return cell == u"off" ? QPoint(-30, 200) : play.view.cellRect(cell.toInt()).center();
        };
        for (const QString& step : steps.split(' ')) {
            const QPoint from = at(step.mid(1).section('>', 0, 0));
            const QPoint to = step.contains('>') ? at(step.section('>', 1)) : from;
            const QPoint half = (from + to) / 2;
            if (step[0] == u'm') {
                QTest::mousePress(&play.view, Qt::LeftButton, {}, from);
                QTest::mouseMove(&play.view, to);
                QTest::mouseRelease(&play.view, Qt::LeftButton, {}, to);
                continue;
            }
            QTest::touchEvent(&play.view, finger).press(0, from);
            if (step[0] == u'd' && to != from) {
                QTest::touchEvent(&play.view, finger).move(0, half);
                // The carried tile rides under the finger.
                const QImage icon = play.view.tileIcon(play.board.carried());
                QCOMPARE(play.shown().pixel(half), icon.pixel(icon.width() / 2, icon.height() / 2));
                QTest::touchEvent(&play.view, finger).move(0, to);
            }
            QTest::touchEvent(&play.view, finger).release(0, to);
        }
        QList<int> expected;
        for (int i = 0; i < 16; ++i) {
            expected << 15 - i;
        }
        for (const QString& c : changes.split(' ', Qt::SkipEmptyParts)) {
            expected[c.section('=', 0, 0).toInt()] = c.section('=', 1).toInt();
        }
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(int(play.board.cell(i).tile), expected[i]);
        }
        QCOMPARE(play.board.carrying(), held >= 0);
        if (held >= 0) {
            QCOMPARE(int(play.board.held()), held);
        }
    }
};

QTEST_MAIN(TestBoardView)
#include "tst_boardview.moc"
