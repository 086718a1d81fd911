// Playing on the real game window: the deal as drawn, picking up and dropping tiles, walking
// the gallery, playing one's own pictures, and the watch that notices a finished picture.
#include <QAccessible>
#include <QMimeData>
#include <QTemporaryDir>

#include "desktop/app.h"
#include "windows/chooser.h"
#include "windowsfixture.h"

using namespace wfix;

namespace {

// The load dialog must receive exactly this list, in this order and with this text, because
// ownPicture compares it whole against what the fixture saw.
const QStringList kFilters{
    QStringLiteral("JPEG Images (*.jpg)"), QStringLiteral("GIF Images (*.gif)"),
    QStringLiteral("Bitmap Images (*.bmp)"), QStringLiteral("All Images (*.jpg *.gif *.bmp)")};
// The exact text expected for a picture that is not 400 x 400. Rows marked "*" also use it to
// check that their message is some other one.
const QString kWrongSize = QStringLiteral("Wrong Image Size ! Must be 400 x 400 Pixels");
// The folder for "data" specs. It is joined at compile time with the test-data root macro, and the
// trailing slash lets makeFile append a bare file name.
const QString kDataDir = QStringLiteral(TESSARO_TEST_DATA "/windows/");

// A picture whose 16 squares all differ, so a tile in the wrong place shows.
QImage squares(QSize size) {
    // Each pixel's colour comes from the 100 x 100 square it lies in, so cutting the picture
    // wrongly moves a visibly different colour.
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // For 400 x 400 this is the row-major square index 0..15. For example, pixel (250,
            // 130) gives row 1 and column 2, so sq = 1 * 4 + 2 = 6.
            const int sq = (y / 100) * 4 + x / 100;
            // Red rises and green falls with the square index, so square 0 is (40, 200) and square
            // 15 is (235, 35). Blue varies along diagonals, so no square is flat.
            img.setPixel(x, y, qRgb(40 + 13 * sq, 200 - 11 * sq, (x + y) % 256));
        }
    }
    return img;
}

// The file a row of the own-picture table names: "jpg 400x400" is written here, "data x.gif"
// comes from the test data, "sample x" ships with the game.
QString makeFile(const QTemporaryDir& dir, const QString& spec) {
    // The first word is the kind and the rest is its argument. For example, "jpg 400x400" gives
    // kind "jpg" and arg "400x400", while "missing" gives an empty arg.
    const QString kind = spec.section(' ', 0, 0), arg = spec.section(' ', 1);
    if (kind == u"data") {
        // A "data" file is used in place from the test data folder; nothing is written.
        return kDataDir + arg;
    }
    if (kind == u"sample") {
        // Sample pictures are taken from the game's own data folder under /sample.
        return desktop::App::DataPath() + QStringLiteral("/sample/") + arg;
    }
    if (kind == u"missing") {
        // Nothing in this file writes gone.jpg, so the dialog answer points at a file that was
        // never created here.
        return dir.filePath(QStringLiteral("gone.jpg"));
    }
    if (kind == u"folder") {
        // A directory whose name carries an image extension. mkpath creates it, so the path exists
        // but is not a file.
        const QString path = dir.filePath(QStringLiteral("folder.bmp"));
        QDir().mkpath(path);
        return path;
    }
    if (kind == u"bytes") {  // "bytes name.ext text…"
        // In "notes.jpg hello, not a picture" the first word is the file name and the rest is the
        // content. "empty.bmp " leaves no content, so a zero-byte file is written.
        const QString path = dir.filePath(arg.section(' ', 0, 0));
        QFile f(path);
        // If the open fails, the path is still returned, with whatever is on disk under that name.
        if (f.open(QIODevice::WriteOnly)) {
            f.write(arg.section(' ', 1).toUtf8());
        }
        return path;
    }
    if (kind == u"png-as") {  // a PNG picture under another format's name
        const QString path = dir.filePath(arg);
        // The content is always PNG, whatever extension arg carries, so the name and the bytes
        // disagree.
        squares({400, 400}).save(path, "PNG");
        return path;
    }
    // Any other kind is an image format and arg is "WxH". For example, "400x399" gives w = 400 and
    // h = 399.
    const int w = arg.section('x', 0, 0).toInt(), h = arg.section('x', 1).toInt();
    // The name holds both the size and the format, so different specs never overwrite each other
    // in the shared folder. Repeating a spec rewrites the same file, for example own400x399.jpg.
    const QString path = dir.filePath(QStringLiteral("own%1x%2.%3").arg(w).arg(h).arg(kind));
    // The format is passed explicitly from the kind's Latin-1 bytes, so the file is written in
    // that format whatever the extension suggests.
    squares({w, h}).save(path, kind.toLatin1().constData());
    return path;
}

// A snapshot of every cell's TileRef in cell order. Tests compare it before and after a rejected
// load to show the board did not move.
QList<core::TileRef> tiles(const core::Board& b) {
    QList<core::TileRef> out;
    for (int i = 0; i < b.cellCount(); ++i) {
        out << b.cell(i);
    }
    return out;
}

// Board after a press sequence: "5=-1 10=5" changes the reversed deal at cells 5 and 10.
QList<int> reversedWith(const QString& changes) {
    // This is fixed to 16 cells, so it only describes the 4 x 4 reversed deal.
    QList<int> out;
    for (int i = 0; i < 16; ++i) {
        // In the reversed deal, cell i holds tile 15 - i.
        out << 15 - i;
    }
    for (const QString& c : changes.split(' ', Qt::SkipEmptyParts)) {
        // Each "cell=tile" pair overwrites one cell, with -1 meaning empty. For example, "5=5
        // 10=10" undoes the reversed 10 and 5, as a swap of cells 5 and 10 does.
        out[c.section('=', 0, 0).toInt()] = c.section('=', 1).toInt();
    }
    return out;
}

}  // namespace

// A fresh Fixture is built for every test, while one temporary folder serves the whole run.
class TestMainPlay : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> fx_ = std::make_unique<Fixture>();  // made fresh for each test
    // Shared by all tests. makeFile writes into it, and files from earlier tests stay until the
    // object is destroyed.
    QTemporaryDir dir_;

  private slots:
    void initTestCase() {
        // Runs once before any test. The folder must be usable, or every makeFile path would be
        // wrong.
        Fixture::initCase();
        QVERIFY(dir_.isValid());
    }
    void init() {
        // A new fixture for each test, so that answers, sound counts and messages from the
        // previous test never carry over.
        fx_ = std::make_unique<Fixture>();
        // Uses the default set-up. Tests that need another deal or grid size call setUp again with
        // arguments.
        fx_->setUp();
    }
    // Runs after every test, including failed ones, before the next init replaces the fixture.
    void cleanup() { fx_->tearDown(); }

    // The tile list holds the source squares exactly, and each cell shows one of them.
    void dealCutsAndShowsEveryTile_data() {
        // Empty means the start-up deal, "next" means after the Next button, and "own" means after
        // loading an own picture.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("n");
        QTest::newRow("first deal, start-up picture") << QString() << 4;
        QTest::newRow("gallery picture after Next") << "next" << 4;
        QTest::newRow("own picture") << "own" << 4;
        QTest::newRow("3 x 3, first deal") << QString() << 3;
        QTest::newRow("5 x 5, own picture") << "own" << 5;
        QTest::newRow("6 x 6, after Next") << "next" << 6;
    }
    void dealCutsAndShowsEveryTile() {
        QFETCH(QString, before);
        QFETCH(int, n);
        // Re-sets the fixture for an n x n grid dealt in reverse, so every tile sits away from its
        // home cell.
        fx_->setUp(reversedDeal(n * n), n);
        Main& m = fx_->shownMain();
        const int cells = n * n;
        if (before == u"next") {
            // cmdMove(1) is Next and cmdMove(0) is Back, as galleryStep also relies on.
            clickAndSettle(m, m.cmdMove(1));
        } else if (before == u"own") {
            const QString path = makeFile(dir_, QStringLiteral("bmp 400x400"));
            // The fixture hands this path back as the file dialog's answer.
            fx_->answer = [path] { return path; };
            clickAndSettle(m, m.cmdLoad());
        }
        // The source picture is 400 x 400 whatever n is, so the grid decides how it is cut.
        const QImage source = rgb(m.controller().Picture1());
        QCOMPARE(source.size(), QSize(400, 400));
        const quint32 deal = m.board().dealNumber();
        // Every tile index of the current deal is cut and compared with the square the grid
        // assigns to it.
        for (qint16 t = 0; t < cells; ++t) {
            // The square's rectangle comes from the board's own grid, so the check also holds for
            // 3, 5 and 6 tiles a side.
            const QImage square = source.copy(m.board().grid().square(t));
            QVERIFY2(rgb(cutTile(*m.Picture2(), {deal, t})) == square,
                     qPrintable(QStringLiteral("tile %1").arg(t)));
        }
        QString why;
        // Both helpers write their reason into why on failure, and QVERIFY2 prints it.
        QVERIFY2(everyTileOnce(m.board(), &why), qPrintable(why));
        QVERIFY2(cellsShowBoard(m, &why), qPrintable(why));
    }

    // Silver-grey is the see-through colour of the tile icons: the cell's green shows there.
    void maskColourShowsTheCellGround() {
        Main& m = fx_->shownMain();
        // A flat red picture with a single silver pixel, so only one known spot can show through.
        QImage img(400, 400, QImage::Format_RGB32);
        img.fill(QColor(0xD0, 0x30, 0x30));
        // Pixel (150, 150) lies in row 1, column 1 of the 4 x 4 grid: tile 1 * 4 + 1 = 5, at
        // offset (50, 50) inside the tile.
        img.setPixelColor(150, 150, QColor(0xC0, 0xC0, 0xC0));  // tile 5, at (50, 50) in it
        m.controller().setPicture1(img);
        // Puzzle starts a new deal of the set picture, and idle waits for it to finish before any
        // grab.
        m.controller().Puzzle();
        Fixture::idle(m);
        // The reversed deal puts tile 5 on cell 10.
        const QImage cell = m.Picture2()->grab(m.Picture2()->cellRect(10)).toImage();
        // The silver pixel shows the cell's ground colour. The pixel beside it, at (51, 50), keeps
        // the picture's red.
        QCOMPARE(cell.pixelColor(50, 50), QColor(0x41, 0x62, 0x3E));
        QCOMPARE(cell.pixelColor(51, 50), QColor(0xD0, 0x30, 0x30));
        // The tile as cut keeps the true colour; only what is shown sees through it.
        QCOMPARE(cutTile(*m.Picture2(), {m.board().dealNumber(), 5}).pixelColor(50, 50),
                 QColor(0xC0, 0xC0, 0xC0));
    }

    // A click that arrives while a deal is running waits for the deal, then acts on the new
    // board: it never picks up a tile of the old picture.
    void pressDuringDealWaitsForTheDeal() {
        Main& m = fx_->shownMain();
        QWidget* board = m.Picture2();
        // The cell centre is taken before the new deal starts, so the press aims at cell 3 of the
        // board being dealt.
        const QPoint at = cellCentre(m, 3);
        m.controller().setPicture1(game::Controller::picStore(4));
        m.controller().Puzzle();
        // The deal has only started here; it finishes during idle.
        QVERIFY(m.board().dealing());
        QMouseEvent down(QEvent::MouseButtonPress, at, board->mapToGlobal(at), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers at once, while the deal is still running, so the press has to be held
        // back.
        QCoreApplication::sendEvent(board, &down);
        QVERIFY(!m.board().carrying());
        // Finishing the deal lets the held-back press act on the new board.
        Fixture::idle(m);

        QVERIFY(m.board().carrying());
        QCOMPARE(m.board().held(), qint16(3));
        QCOMPARE(m.board().carried().deal, m.board().dealNumber());  // not the old picture's
        // Cell 3 of the new reversed deal holds tile 15 - 3 = 12, and the carried ref carries the
        // new deal number.
        QCOMPARE(m.board().carried().tile, qint16(12));
        QCOMPARE(m.cursor().shape(), Qt::BitmapCursor);
        // The cursor's pixmap must be the carried tile's icon. The icon is converted to the
        // cursor's own format so the pixel comparison is fair.
        QCOMPARE(m.cursor().pixmap().toImage(),
                 m.Picture2()
                     ->tileIcon(m.board().carried())
                     .convertToFormat(m.cursor().pixmap().toImage().format()));
        QString why;
        QVERIFY2(cellsShowBoard(m, &why), qPrintable(why));
        // A second press on the cell the tile came from puts it back, leaving the board whole.
        press(m, 3);  // put it back
        QVERIFY2(everyTileOnce(m.board(), &why), qPrintable(why));
        QVERIFY2(cellsShowBoard(m, &why), qPrintable(why));
    }

    // Press sequences: "L5" left on cell 5, "R"/"M" right/middle, a leading "s"/"c"/"a" adds
    // Shift/Ctrl/Alt. The reversed deal holds tile 15 - n on cell n.
    void exchange_data() {
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QString>("changes");
        // For a carry, this is the cell the tile was lifted from.
        QTest::addColumn<int>("held");  // -1: nothing carried
        // L5 lifts tile 10 from cell 5, so cell 5 reads -1 and the carry remembers cell 5.
        QTest::newRow("left picks up") << "L5"
                                       << "5=-1" << 5;
        QTest::newRow("shift-left picks up") << "sL6"
                                             << "6=-1" << 6;
        QTest::newRow("ctrl-alt-left picks up") << "caL0"
                                                << "0=-1" << 0;
        QTest::newRow("right does nothing") << "R5"
                                            << "" << -1;
        QTest::newRow("middle does nothing") << "M5"
                                             << "" << -1;
        // A right press while carrying neither drops nor changes the carried tile.
        QTest::newRow("right while carrying keeps the carry") << "L5 R10"
                                                              << "5=-1" << 5;
        QTest::newRow("drop swaps") << "L5 L10"
                                    << "5=5 10=10" << -1;
        QTest::newRow("shift-drop swaps") << "L1 sL14"
                                          << "1=1 14=14" << -1;
        QTest::newRow("drop where it came from") << "L5 L5"
                                                 << "" << -1;
        // The middle press on 15 is ignored, so the left press on 15 does the drop.
        QTest::newRow("middle, then drop") << "L0 M15 L15"
                                           << "0=0 15=15" << -1;
        QTest::newRow("pick again after a swap") << "L5 L10 L3"
                                                 << "5=5 10=10 3=-1" << 3;
        // L0 lifts tile 15. L1 drops it on cell 1, sending tile 14 to cell 0. The second L1 lifts
        // tile 15 again, so cell 0 = 14, cell 1 = -1 and held = 1.
        QTest::newRow("drop on a neighbour, pick it up again") << "L0 L1 L1"
                                                               << "0=14 1=-1" << 1;
    }
    void exchange() {
        QFETCH(QString, presses);
        QFETCH(QString, changes);
        QFETCH(int, held);
        Main& m = fx_->shownMain();
        // Set only on the press that starts a carry, to compare later with the carried ref.
        core::TileRef pickedFrom;  // what the cell held before its tile was picked up
        for (const QString& p : presses.split(' ')) {
            Qt::KeyboardModifiers mods;
            int k = 0;
            // Each leading lowercase letter adds a modifier, and any letter other than s or c
            // means Alt. For example, "caL0" gives Ctrl|Alt and leaves k at 2.
            for (; p[k].isLower(); ++k) {
                mods |= p[k] == u's'   ? Qt::ShiftModifier
                        : p[k] == u'c' ? Qt::ControlModifier
                                       : Qt::AltModifier;
            }
            // Any letter other than L or R means the middle button.
            const Qt::MouseButton button = p[k] == u'L'   ? Qt::LeftButton
                                           : p[k] == u'R' ? Qt::RightButton
                                                          : Qt::MiddleButton;
            // The digits after the button letter name the cell.
            const int cell = p.mid(k + 1).toInt();
            const core::TileRef before = m.board().cell(cell);
            const bool wasCarrying = m.board().carrying();
            press(m, cell, button, mods);
            // A carry that began on this press records what the cell held just before it.
            if (!wasCarrying && m.board().carrying()) {
                pickedFrom = before;
            }
        }

        const QList<int> expected = reversedWith(changes);
        for (int i = 0; i < 16; ++i) {
            // Only the tile index is compared, with -1 for an empty cell. Deal numbers are covered
            // by the carried-ref check below.
            QCOMPARE(int(m.board().cell(i).tile), expected[i]);
        }
        QString why;
        QVERIFY2(cellsShowBoard(m, &why), qPrintable(why));
        // Whether a tile is carried must agree with the table's held column.
        QCOMPARE(m.board().carrying(), held >= 0);
        if (held >= 0) {
            QCOMPARE(int(m.board().held()), held);
            QCOMPARE(m.cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(m.board().carried(), pickedFrom);
            // Both images go to ARGB32, so only pixels are compared and storage formats are
            // ignored.
            QCOMPARE(m.cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                     m.Picture2()->tileIcon(pickedFrom).convertToFormat(QImage::Format_ARGB32));
            QCOMPARE(m.cursor().shape(), Qt::BitmapCursor);
        } else {
            QCOMPARE(m.cursor().shape(), Qt::ArrowCursor);
            QCOMPARE(m.cursor().shape(), Qt::ArrowCursor);
        }
    }

    // A new picture while a tile is carried: the carry ends and the new board is whole.
    void dealDuringCarry_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Next") << "next";
        QTest::newRow("Back") << "back";
        QTest::newRow("own picture") << "own";
    }
    void dealDuringCarry() {
        QFETCH(QString, how);
        Main& m = fx_->shownMain();
        // Lifts tile 10 from cell 5 of the reversed deal; the cursor then shows the tile.
        press(m, 5);
        QCOMPARE(m.cursor().shape(), Qt::BitmapCursor);
        const quint32 deal = m.board().dealNumber();
        if (how == u"own") {
            const QString path = makeFile(dir_, QStringLiteral("jpg 400x400"));
            fx_->answer = [path] { return path; };
            clickAndSettle(m, m.cmdLoad());
        } else {
            // 1 is Next and 0 is Back.
            clickAndSettle(m, m.cmdMove(how == u"next" ? 1 : 0));
        }
        // Exactly one new deal happened, whichever way the new picture came.
        QCOMPARE(m.board().dealNumber(), deal + 1);
        QCOMPARE(m.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(m.cursor().shape(), Qt::ArrowCursor);
        QString why;
        QVERIFY2(everyTileOnce(m.board(), &why), qPrintable(why));
        QVERIFY2(cellsShowBoard(m, &why), qPrintable(why));
        // The next press picks up a tile of the new deal instead of dropping the old one.
        press(m, 3);
        // The new deal also puts tile 12 on cell 3, and the ref names deal + 1, not the old deal.
        QCOMPARE(m.board().carried(), (core::TileRef{deal + 1, 12}));
        QCOMPARE(int(m.board().held()), 3);
    }

    void galleryStep_data() {
        // from is the gallery index set before the step. The rows show 60 pictures, with Back from
        // 0 going to 59 and Next from 59 going to 0.
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("ownFirst");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("to");
        QTest::newRow("Next from 0") << 0 << false << "next" << 1;
        QTest::newRow("Back from 0 wraps") << 0 << false << "back" << 59;
        QTest::newRow("OK from 0") << 0 << false << "win" << 1;
        QTest::newRow("Back from 1") << 1 << false << "back" << 0;
        QTest::newRow("Next from 1") << 1 << false << "next" << 2;
        QTest::newRow("Next from 58") << 58 << false << "next" << 59;
        QTest::newRow("Back from 59") << 59 << false << "back" << 58;
        QTest::newRow("Next from 59 wraps") << 59 << false << "next" << 0;
        QTest::newRow("OK from 59 wraps") << 59 << false << "win" << 0;
        // Loading an own picture leaves the gallery index alone, so the steps count from 12.
        QTest::newRow("Next after an own picture") << 12 << true << "next" << 13;
        QTest::newRow("Back after an own picture") << 12 << true << "back" << 11;
        QTest::newRow("OK after an own picture") << 12 << true << "win" << 13;
    }
    void galleryStep() {
        QFETCH(int, from);
        QFETCH(bool, ownFirst);
        QFETCH(QString, step);
        QFETCH(int, to);
        Main& m = fx_->shownMain();
        // Places the gallery at the row's starting index before anything is dealt from it.
        m.controller().setPn(qint16(from));
        if (ownFirst) {
            const QString path = makeFile(dir_, QStringLiteral("jpg 400x400"));
            fx_->answer = [path] { return path; };
            clickAndSettle(m, m.cmdLoad());
            // The own picture replaces Picture1 but keeps Pn as it was.
            QCOMPARE(int(m.controller().Pn()), from);
            QVERIFY(rgb(m.controller().Picture1()) == rgb(QImage(path)));
        }
        const quint32 deal = m.board().dealNumber();
        // What the game looks like when it asks for the drop cue.
        struct {
            int cues = 0;
            bool dealing = true;
            quint32 deal = 0;
            bool cellsNew = false;
        } atCue;
        // Called for every cue the game asks for. Only the drop cue records the board state at
        // that moment.
        fx_->sound.onRoll = [&](const QString& file) {
            if (file == sound::cueFile(sound::Cue::PictureChange)) {
                QString why;
                ++atCue.cues;
                atCue.dealing = m.board().dealing();
                atCue.deal = m.board().dealNumber();
                atCue.cellsNew = cellsShowBoard(m, &why);
            }
        };

        if (step == u"win") {
            // The Win dialog is opened directly, and its Command1 is the OK button.
            Win& win = *m.win();
            win.open();
            click(win.Command1());
            QVERIFY(!win.isVisible());
            Fixture::idle(m);
        } else {
            clickAndSettle(m, m.cmdMove(step == u"next" ? 1 : 0));
        }

        QCOMPARE(int(m.controller().Pn()), to);
        // The new picture is the gallery picture at the destination index.
        QVERIFY(m.controller().Picture1() == game::Controller::picStore(to));
        QCOMPARE(m.board().dealNumber(), deal + 1);
        QString why;
        QVERIFY2(everyTileOnce(m.board(), &why), qPrintable(why));
        QVERIFY2(cellsShowBoard(m, &why), qPrintable(why));
        // Tile 0 of the new deal is the top-left 100 x 100 of that picture in the default 4 x 4
        // grid.
        QVERIFY(rgb(cutTile(*m.Picture2(), {m.board().dealNumber(), 0})) ==
                rgb(game::Controller::picStore(to)).copy(0, 0, 100, 100));
        if (step == u"win") {
            // OK from Win moves on with no drop cue. Next and Back ask for one, only after the
            // deal is done and the cells show it.
            QCOMPARE(atCue.cues, 0);
        } else {
            QCOMPARE(atCue.cues, 1);
            QVERIFY(!atCue.dealing);
            QCOMPARE(atCue.deal, deal + 1);
            QVERIFY(atCue.cellsNew);
        }
    }

    // Each click on a gallery button asks for the cue once, however fast they come.
    void dropCueOncePerClick() {
        Main& m = fx_->shownMain();
        for (int i = 0; i < 3; ++i) {
            // Three Nexts take Pn from 0 to 3, and the Back below returns it to 2, giving four
            // clicks and four cues.
            clickAndSettle(m, m.cmdMove(1));
        }
        clickAndSettle(m, m.cmdMove(0));
        QCOMPARE(fx_->sound.count(sound::Cue::PictureChange), 4);
        QCOMPARE(int(m.controller().Pn()), 2);
    }

    // "expect": null accepts the picture; otherwise the message, "*" for any other message.
    void ownPicture_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expect");
        QTest::newRow("JPEG 400 x 400") << "jpg 400x400" << QString();
        QTest::newRow("bitmap 400 x 400") << "bmp 400x400" << QString();
        QTest::newRow("GIF 400 x 400") << "data own400.gif" << QString();
        QTest::newRow("sample JPEG") << "sample kite.jpg" << QString();
        QTest::newRow("sample GIF") << "sample boat.gif" << QString();
        QTest::newRow("sample bitmap") << "sample teddy.bmp" << QString();
        // One pixel short in height is enough to be refused with the size message.
        QTest::newRow("one row short") << "jpg 400x399" << kWrongSize;
        QTest::newRow("one column over") << "data wide401x400.gif" << kWrongSize;
        QTest::newRow("small bitmap") << "bmp 100x100" << kWrongSize;
        QTest::newRow("big JPEG") << "jpg 800x800" << kWrongSize;
        // The extension says JPEG but the bytes are plain text, so a different message is
        // expected.
        QTest::newRow("text named .jpg") << "bytes notes.jpg hello, not a picture"
                                         << "*";
        // The trailing space leaves no content, so the file has zero bytes.
        QTest::newRow("empty .bmp") << "bytes empty.bmp "
                                    << "*";
        QTest::newRow("PNG named .gif") << "png-as shot.gif"
                                        << "*";
        QTest::newRow("missing file") << "missing"
                                      << "*";
        QTest::newRow("folder") << "folder"
                                << "*";
    }
    void ownPicture() {
        QFETCH(QString, file);
        QFETCH(QString, expect);
        // The file is made before the window is shown, so the dialog answer can point at it.
        const QString path = makeFile(dir_, file);
        Main& m = fx_->shownMain();
        // Pn 7 lets the test show that loading, accepted or not, leaves the gallery index alone.
        m.controller().setPn(7);
        const QImage source = m.controller().Picture1();
        const quint32 deal = m.board().dealNumber();
        const QList<core::TileRef> board = tiles(m.board());
        // Cleared so that only cues asked for during the load are counted.
        fx_->sound.rolled.clear();
        fx_->answer = [path] { return path; };

        clickAndSettle(m, m.cmdLoad());

        // The dialog opens exactly once, with the filter list and a start folder ending in
        // /sample.
        QCOMPARE(fx_->dialogSeen.shown, 1);
        QCOMPARE(fx_->dialogSeen.filters, kFilters);
        QVERIFY2(fx_->dialogSeen.initDir.endsWith(QStringLiteral("/sample")),
                 qPrintable(fx_->dialogSeen.initDir));
        QCOMPARE(int(m.controller().Pn()), 7);
        QCOMPARE(fx_->sound.rolled, QStringList());  // own pictures come without a cue
        // A null expect means accepted: no message, one new deal, and a picture matching the
        // file's pixels.
        if (expect.isNull()) {
            QCOMPARE(fx_->messages.size(), 0);
            QCOMPARE(m.board().dealNumber(), deal + 1);
            QVERIFY(rgb(m.controller().Picture1()) == rgb(QImage(path)));
            QString why;
            QVERIFY2(everyTileOnce(m.board(), &why), qPrintable(why));
            QVERIFY2(cellsShowBoard(m, &why), qPrintable(why));
        } else {
            // A rejected file gives one titled message and leaves deal number, board and picture
            // unchanged.
            QCOMPARE(fx_->messages.size(), 1);
            QCOMPARE(fx_->messages[0].title, QStringLiteral("Tessaro 4.0"));
            if (expect == u"*") {
                QVERIFY(!fx_->messages[0].text.isEmpty());
                // Each "*" row needs some message, and it must not be the size message.
                QVERIFY(fx_->messages[0].text != kWrongSize);
            } else {
                QCOMPARE(fx_->messages[0].text, expect);
            }
            QCOMPARE(m.board().dealNumber(), deal);
            QCOMPARE(tiles(m.board()), board);
            QVERIFY(m.controller().Picture1() == source);
        }
    }

    void cancelAfterAnEarlierChoice() {
        Main& m = fx_->shownMain();
        const QString path = makeFile(dir_, QStringLiteral("jpg 400x400"));
        fx_->answer = [path] { return path; };
        clickAndSettle(m, m.cmdLoad());
        const QImage source = m.controller().Picture1();
        const quint32 deal = m.board().dealNumber();
        const QList<core::TileRef> board = tiles(m.board());

        // An empty optional answer is a cancelled dialog.
        fx_->answer = [] { return std::optional<QString>(); };
        clickAndSettle(m, m.cmdLoad());
        // The count covers both loads in this test.
        QCOMPARE(fx_->dialogSeen.shown, 2);
        QCOMPARE(fx_->messages.size(), 0);
        QCOMPARE(m.board().dealNumber(), deal);
        QCOMPARE(tiles(m.board()), board);
        QVERIFY(m.controller().Picture1() == source);
        // The file chosen before is offered again.
        QCOMPARE(fx_->dialogSeen.selected, path);
    }

    // A finished picture is noticed on a later tick: the cue first, then Win, with the watch off
    // meanwhile. OK moves on to the next gallery picture, and the next win is noticed again.
    void winIsReportedAndOkMovesOn_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("4 x 4") << 4;
        QTest::newRow("3 x 3") << 3;
        QTest::newRow("5 x 5") << 5;
    }
    void winIsReportedAndOkMovesOn() {
        QFETCH(int, n);
        fx_->setUp(reversedDeal(n * n), n);
        Main& m = fx_->shownMain();
        // Waits for the tick timer that watches for a finished picture to start.
        QTRY_VERIFY(m.controller().Timer1().isActive());
        struct Seen {
            // Each default is the failing value, so a Win shown without a cue, or with the timer
            // still on, is caught.
            bool winUpAtCue = true;
            bool timerOn = true;
            int cuesAtShow = 0;
            int pnAtShow = -1;
            bool dealtBeforeClose = false;
        };
        QList<Seen> seen;
        fx_->sound.onRoll = [&](const QString& file) {
            if (file == sound::cueFile(sound::Cue::Win)) {
                // Each Win cue opens a new record and notes whether Win was already on screen.
                seen.append(Seen{});
                seen.last().winUpAtCue = m.win()->isVisible();
            }
        };
        WinWatcher watcher(m);
        watcher.act = [&](Win& win) {
            // If Win appears with no cue before it, a record is still made, so the checks fail
            // instead of reading an empty list.
            if (seen.isEmpty()) {
                seen.append(Seen{});
            }
            Seen& s = seen.last();
            s.timerOn = m.controller().Timer1().isActive();
            s.cuesAtShow = fx_->sound.count(sound::Cue::Win);
            s.pnAtShow = m.controller().Pn();
            // The deal number at the moment Win appears, to check later that OK dealt exactly
            // once.
            const quint32 deal = m.board().dealNumber();
            // The connection is kept in a shared pointer captured by the slot, so the slot can
            // disconnect itself after the first finish.
            auto c = std::make_shared<QMetaObject::Connection>();
            *c = connect(&win, &QDialog::finished, this, [&m, &s, deal, c] {
                // True only if, by the time Win finishes, the next gallery picture is already
                // dealt and shown.
                s.dealtBeforeClose =
                    m.board().dealNumber() == deal + 1 &&
                    m.controller().Picture1() == game::Controller::picStore(m.controller().Pn());
                QObject::disconnect(*c);
            });
            click(win.Command1());
        };

        // A second round shows that the watch starts again after OK and notices the next win.
        for (int round = 1; round <= 2; ++round) {
            Fixture::idle(m);
            solveReversed(m);
            QVERIFY(m.board().isSolved());
            QCOMPARE(watcher.appearances, round - 1);  // not from inside the press
            // Ten seconds for the tick to notice the solved board and show Win.
            QTRY_COMPARE_WITH_TIMEOUT(watcher.appearances, round, 10000);
            QTRY_VERIFY(!m.win()->isVisible());
            QVERIFY(!watcher.stuck);
            QCOMPARE(seen.size(), round);
            const Seen& s = seen.last();
            QVERIFY(!s.winUpAtCue);
            QVERIFY(!s.timerOn);
            QCOMPARE(s.cuesAtShow, round);
            // Win appears while Pn is still the solved picture's: 0 in round 1, 1 in round 2.
            QCOMPARE(s.pnAtShow, round - 1);
            QVERIFY(s.dealtBeforeClose);
            QCOMPARE(int(m.controller().Pn()), round);
            QVERIFY(m.controller().Picture1() == game::Controller::picStore(round));
            QVERIFY(!m.board().isSolved());
            QTRY_VERIFY(m.controller().Timer1().isActive());
        }
    }

    // Keyboard play: Tab reaches the cells after the buttons; arrows move, Space and Enter
    // press exactly as a left click does.
    void keyboardPlaySwapsTiles() {
        Main& m = fx_->shownMain();  // reversed deal: cell n holds tile 15 - n
        m.activateWindow();
        BoardView* board = m.Picture2();
        // Focus enters at cell 0.
        board->setFocus(Qt::TabFocusReason);
        QCOMPARE(board->focusCell(), 0);
        QTest::keyClick(board, Qt::Key_Right);
        QCOMPARE(board->focusCell(), 1);
        // Space on cell 1 lifts tile 14, so the cursor becomes the tile icon.
        QTest::keyClick(board, Qt::Key_Space);
        QCOMPARE(m.cursor().shape(), Qt::BitmapCursor);
        QTest::keyClick(board, Qt::Key_Down);
        // Down moves by one row of 4, from cell 1 to cell 5.
        QCOMPARE(board->focusCell(), 5);
        QTest::keyClick(board, Qt::Key_Up);
        QTest::keyClick(board, Qt::Key_Up);  // the top row stops the frame
        QCOMPARE(board->focusCell(), 1);
        QTest::keyClick(board, Qt::Key_Left);
        // Return on cell 0 drops tile 14 there and sends tile 15 to cell 1.
        QTest::keyClick(board, Qt::Key_Return);
        QCOMPARE(m.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(int(m.board().cell(0).tile), 14);
        QCOMPARE(int(m.board().cell(1).tile), 15);
    }

    void cellsTellScreenReadersWhatTheyHold_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("before");  // cell 5 after the deal
        QTest::addColumn<QString>("after");   // cell 6 once cell 5's tile is dropped there
        // In the solved deal, cell 5 holds tile 5, read one-based as tile 6. Row and column come
        // from 5 / n and 5 % n: for n = 3 that is row 2, column 3, and after the drop on cell 6 it
        // is row 3, column 1.
        QTest::newRow("4 x 4") << 4 << "tile 6 of 16, row 2, column 2, in place"
                               << "tile 6 of 16, row 2, column 3, not in place";
        QTest::newRow("3 x 3") << 3 << "tile 6 of 9, row 2, column 3, in place"
                               << "tile 6 of 9, row 3, column 1, not in place";
        QTest::newRow("5 x 5") << 5 << "tile 6 of 25, row 2, column 1, in place"
                               << "tile 6 of 25, row 2, column 2, not in place";
    }
    void cellsTellScreenReadersWhatTheyHold() {
        QFETCH(int, n);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // Solved deal: each cell holds its own tile, so cell 5 starts "in place".
        fx_->setUp(solvedDeal(n * n), n);
        Main& m = fx_->shownMain();
        // Reads the screen-reader name of the cell child with the given index.
        const auto name = [&m](int cell) {
            return QAccessible::queryAccessibleInterface(m.Picture2())
                ->child(cell)
                ->text(QAccessible::Name);
        };
        QCOMPARE(name(5), before);
        press(m, 5);
        // Lifting the tile leaves cell 5 named "empty".
        QCOMPARE(name(5), QStringLiteral("empty"));
        // Dropping on cell 6 puts tile 5 there, out of its home cell.
        press(m, 6);
        QCOMPARE(name(6), after);
        // The buttons carry their own accessible name and description.
        QCOMPARE(m.cmdMove(0)->accessibleName(), QStringLiteral("Previous Picture"));
        QCOMPARE(m.cmdHint()->accessibleDescription(), QStringLiteral("Show Picture Hint"));
    }

    // A picture file dropped on the window: the same checks and messages as the button; a
    // picture of another size opens the Chooser instead ("chooser").
    void droppedFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expect");
        QTest::newRow("JPEG 400 x 400") << "jpg 400x400" << QString();
        QTest::newRow("small bitmap") << "bmp 100x100"
                                      << "chooser";
        QTest::newRow("text named .jpg") << "bytes notes.jpg hello, not a picture"
                                         << "*";
    }
    void droppedFile() {
        QFETCH(QString, file);
        QFETCH(QString, expect);
        const QString path = makeFile(dir_, file);
        Main& m = fx_->shownMain();
        m.controller().setPn(7);
        const quint32 deal = m.board().dealNumber();
        QMimeData data;
        // The drop carries only a local file URL, as a file manager would send.
        data.setUrls({QUrl::fromLocalFile(path)});
        QWidget* w = &m;
        QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(w, &enter);
        // The window must accept the drag before the drop is sent.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(w, &drop);
        // QString() is empty, so this branch covers an accepted picture.
        if (expect.isEmpty()) {
            // Retried, since the load after a drop may complete on a later event.
            QTRY_COMPARE(m.board().dealNumber(), deal + 1);
            QVERIFY(fx_->messages.isEmpty());
        } else if (expect == u"chooser") {
            // A picture of another size opens the Chooser instead of a message, and nothing is
            // dealt.
            QTRY_VERIFY(m.chooser()->isVisible());
            QCOMPARE(m.board().dealNumber(), deal);
            QVERIFY(fx_->messages.isEmpty());
        } else {
            QTRY_COMPARE(fx_->messages.size(), 1);
            QCOMPARE(m.board().dealNumber(), deal);
            if (expect != u"*") {
                QCOMPARE(fx_->messages.first().text, expect);
            }
            QCOMPARE(fx_->messages.first().title, QStringLiteral("Tessaro 4.0"));
        }
        // A dropped picture, like a loaded one, leaves Pn alone and asks for no drop cue.
        QCOMPARE(int(m.controller().Pn()), 7);
        QCOMPARE(fx_->sound.count(sound::Cue::PictureChange), 0);  // no cue for own pictures
    }

    // With no sound at all (audio folder gone, no device) the game goes exactly as before.
    void withoutSoundEverythingHappensAsBefore() {
        // Set before the window is shown, so every cue request fails to play.
        fx_->sound.silent = true;
        Main& m = fx_->shownMain();
        // The start cue is still asked for once, even though nothing plays.
        QCOMPARE(fx_->sound.count(sound::Cue::Start), 1);
        clickAndSettle(m, m.cmdMove(1));
        QCOMPARE(int(m.controller().Pn()), 1);
        QVERIFY(m.controller().Picture1() == game::Controller::picStore(1));
        QCOMPARE(fx_->sound.count(sound::Cue::PictureChange), 1);
        QTRY_VERIFY(m.controller().Timer1().isActive());
        WinWatcher watcher(m);
        watcher.act = [](Win& win) { click(win.Command1()); };
        solveReversed(m);
        QTRY_COMPARE_WITH_TIMEOUT(watcher.appearances, 1, 10000);
        QTRY_VERIFY(!m.win()->isVisible());
        // OK on Win still moves from picture 1 to picture 2.
        QCOMPARE(int(m.controller().Pn()), 2);
        QCOMPARE(fx_->sound.count(sound::Cue::Win), 1);
        QCOMPARE(fx_->sound.played, 0);  // a failed open plays nothing
        QVERIFY(fx_->messages.isEmpty());
    }

    // A carried tile leaves a hole: however complete the rest looks, that is no win.
    void carriedTileKeepsItUnsolved() {
        Main& m = fx_->shownMain();
        QTRY_VERIFY(m.controller().Timer1().isActive());
        WinWatcher watcher(m);
        watcher.act = [](Win& win) { click(win.Command1()); };
        // Swapping cell n with 15 - n brings tiles n and 15 - n home. For n = 0..6, fourteen tiles
        // go home and cells 7 and 8 stay crossed.
        for (int n = 0; n < 7; ++n) {
            swapCells(m, n, 15 - n);
        }
        // Solved by this swap and picked up again before any tick can run.
        swapCells(m, 7, 8);
        // Lifting tile 0 leaves a hole in an otherwise finished board.
        press(m, 0);
        QVERIFY(m.board().carrying());
        // Several ticks have time to run in 400 ms. None may report a win while the hole is there.
        QTest::qWait(400);
        QCOMPARE(watcher.appearances, 0);
        QCOMPARE(fx_->sound.count(sound::Cue::Win), 0);
        // Putting tile 0 back completes the board, so the next tick reports it.
        press(m, 0);
        QTRY_COMPARE_WITH_TIMEOUT(watcher.appearances, 1, 10000);
        QCOMPARE(fx_->sound.count(sound::Cue::Win), 1);
    }

    // The window system delivers clicks queued behind a close to the closed window until it is
    // deleted, and a press kept back during a deal comes after the deal: none of them may load
    // the game window again, unseen, leaving the program running with no window.
    void inputAfterCloseLeavesTheGameClosed_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("a cell") << "cell";
        QTest::newRow("Load Custom Image") << "cmdLoad";
        QTest::newRow("a cell pressed during a deal") << "deal";
    }
    void inputAfterCloseLeavesTheGameClosed() {
        QFETCH(QString, target);
        Main& m = fx_->shownMain();
        // Guarded by QPointer, which becomes null if the widget is deleted.
        QPointer<QWidget> widget = target == "cmdLoad" ? static_cast<QWidget*>(m.cmdLoad())
                                                       : static_cast<QWidget*>(m.Picture2());
        // Posts, rather than sends, a press and a release, so they wait in the queue and arrive in
        // order after whatever comes first.
        const auto click = [&widget, at = target == "cmdLoad" ? QPoint(10, 10) : cellCentre(m, 3)] {
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QCoreApplication::postEvent(
                    widget, new QMouseEvent(
                                type, at, widget->mapToGlobal(at), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
            }
        };
        // The press is posted during a deal, delivered by processEvents and held back, and only
        // then is the window closed.
        if (target == "deal") {
            m.controller().setPicture1(game::Controller::picStore(4));
            m.controller().Puzzle();
            click();  // the press arrives mid-deal and waits for the finished board
            QCoreApplication::processEvents();
            m.close();
        } else {
            m.close();
            click();
        }
        // Time for the queued events to be delivered to the closed window.
        QTest::qWait(50);
        QVERIFY(fx_->closed);
        QVERIFY(!m.isVisible());
        QCOMPARE(m.phase(), Main::Phase::Closed);
        QVERIFY(!m.board().carrying());
        // Load Custom Image must never have opened the file dialog.
        QCOMPARE(fx_->dialogSeen.shown, 0);
    }

    // Win taken away without OK: the picture stays and the next tick reports it again.
    void winClosedWithoutOk() {
        Main& m = fx_->shownMain();
        QTRY_VERIFY(m.controller().Timer1().isActive());
        QList<int> pnAtShow;
        WinWatcher watcher(m);
        watcher.act = [&](Win& win) {
            pnAtShow << m.controller().Pn();
            // The first Win is closed without OK and the second gets OK.
            if (watcher.appearances == 1) {
                win.close();
            } else {
                click(win.Command1());
            }
        };
        solveReversed(m);
        QTRY_COMPARE_WITH_TIMEOUT(watcher.appearances, 2, 10000);
        QTRY_VERIFY(!m.win()->isVisible());
        // Both appearances show picture 0, so closing Win did not move on.
        QCOMPARE(pnAtShow, (QList<int>{0, 0}));
        QCOMPARE(fx_->sound.count(sound::Cue::Win), 2);
        // Only the OK moved the gallery forward.
        QCOMPARE(int(m.controller().Pn()), 1);
    }

    // Quiet play asks for no cue and waits for none, from the start or once Ctrl+M is
    // pressed, even in the middle of a cue; the title says so, and Ctrl+M again brings the
    // cues back.
    void quietPlay_data() {
        QTest::addColumn<bool>("fromStart");
        QTest::newRow("started quiet") << true;
        QTest::newRow("Ctrl+M during a cue") << false;
    }
    void quietPlay() {
        QFETCH(bool, fromStart);
        // Quiet is set before the window is shown, for the started-quiet row.
        fx_->quiet = fromStart;
        Main& m = fx_->shownMain();
        const QString normalTitle =
            QStringLiteral(" Tessaro 4.0  -  Copyright \u00A9 2026 Pebblewick Software ");
        if (!fromStart) {
            QCOMPARE(m.windowTitle(), normalTitle);
            fx_->sound.lengthMs = 60000;  // a cue that would hold the game for a minute
            click(m.cmdMove(1));
            // With a one-minute cue, Next holds the game in the Cue phase.
            QTRY_COMPARE(m.phase(), Main::Phase::Cue);
            QTest::keyClick(&m, Qt::Key_M, Qt::ControlModifier);
            // Ctrl+M ends the waiting at once and stops the playing cue exactly once.
            QCOMPARE(m.phase(), Main::Phase::Idle);
            QCOMPARE(fx_->sound.stopped, 1);
        }
        QVERIFY(m.quiet());
        QCOMPARE(m.windowTitle(),
                 QStringLiteral(" Tessaro 4.0  -  Copyright \u00A9 2026 Pebblewick "
                                "Software  -  Sound off "));
        // The cue count so far, so later requests can be counted exactly.
        const int asked = int(fx_->sound.rolled.size());
        click(m.cmdMove(1));
        // In quiet play, Next goes straight to dealing with no Cue phase.
        QCOMPARE(m.phase(), Main::Phase::Dealing);
        Fixture::idle(m);
        WinWatcher watcher(m);
        watcher.act = [](Win& win) { click(win.Command1()); };
        solveReversed(m);
        QTRY_COMPARE_WITH_TIMEOUT(watcher.appearances, 1, 10000);
        QCOMPARE(fx_->sound.rolled.size(), asked);  // no drop cue, no fanfare

        // The shortcut is the game window's: it takes keys once it is active again.
        m.activateWindow();
        // The shortcut only reaches the game window once it is active again.
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QTest::keyClick(&m, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!m.quiet());
        QCOMPARE(m.windowTitle(), normalTitle);
        // A zero-length cue, so clickAndSettle is not held up by the cue.
        fx_->sound.lengthMs = 0;
        clickAndSettle(m, m.cmdMove(1));
        // Sound back on: exactly one more cue, the drop cue for Next.
        QCOMPARE(fx_->sound.rolled.size(), asked + 1);
    }
};

// Builds the test program's main, which creates the application and runs every slot above.
QTEST_MAIN(TestMainPlay)
#include "tst_mainplay.moc"
