// The windows as the child sees them: where every control sits, its colours, words, fonts and
// tips, what actually gets painted, and how the keyboard moves through the game window.
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "widgets/boardview.h"
#include "widgets/captionbar.h"
#include "widgets/classicbutton.h"
#include "widgets/imagebox.h"
#include "widgets/shape.h"
#include "windows/about.h"
#include "windows/hint.h"
#include "windows/start.h"
#include "windowsfixture.h"

using namespace wfix;

namespace {

// Text of a button, a label or a group box's title; any other widget gives a null string.
QString textOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        return b->text();
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        return l->text();
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        return g->title();
    }
    return QString();
}

// The colour a control is filled with: a button's face, a box's or label's ground, a shape's fill.
QColor groundOf(QWidget* w) {
    // ClassicButton is tried first, since its face colour is read from its own property, not from
    // the palette.
    if (auto* b = qobject_cast<ClassicButton*>(w)) {
        return b->BackColor();
    }
    if (auto* s = qobject_cast<Shape*>(w)) {
        return s->fill();
    }
    // For anything else the palette's Window colour, which is what the widget is set to;
    // mainPaintsItsColours checks what is painted.
    return w->palette().color(QPalette::Window);
}

// A label's text colour, a shape's border.
QColor inkOf(QWidget* w) {
    if (auto* s = qobject_cast<Shape*>(w)) {
        return s->border();
    }
    // For anything but a shape, the palette's WindowText colour.
    return w->palette().color(QPalette::WindowText);
}

// Families the controls must both ask for and actually get, since mainControls also checks them
// through QFontInfo.
const QString kLiberation = QStringLiteral("Liberation Sans");
const QString kDejaVu = QStringLiteral("DejaVu Sans");
const QString kCondensed = QStringLiteral("DejaVu Sans Condensed");
const QString kComic = QStringLiteral("Comic Neue");

}  // namespace

// Every test starts from a new fixture and leaves through cleanup, so no window survives from one
// test to the next.
class TestMainLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> fx_ = std::make_unique<Fixture>();  // made fresh for each test
    std::unique_ptr<Start> start_;

  private slots:
    void initTestCase() { Fixture::initCase(); }
    void init() {
        fx_ = std::make_unique<Fixture>();
        fx_->setUp();
    }
    void cleanup() {
        // The Start card is destroyed before the fixture's windows are torn down.
        start_.reset();
        fx_->tearDown();
    }

    // Each row names a control of Main's client area and what it must look like; the column
    // comments give the value that skips each check.
    void mainControls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("text");     // null: not a text control
        QTest::addColumn<QColor>("ground");    // invalid: not checked
        QTest::addColumn<QColor>("ink");       // text colour or border
        QTest::addColumn<int>("borderWidth");  // -1: not a shape
        QTest::addColumn<QString>("family");   // empty: font not checked
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("tip");

        // An invalid colour skips the ground or ink check.
        const QColor none;
        const QColor cream(0xFF, 0xFF, 0xC0), grey(0xC6, 0xC6, 0xC6), brown(0x80, 0x40, 0x00);
        const QColor sage(0x97, 0xA9, 0x8B), cell(0x41, 0x62, 0x3E);
        const QString noText;
        // Fills the name, geometry and visibility columns; the remaining values are streamed onto
        // the returned row in column order.
        auto row = [](const char* name, QRect g, bool visible) -> QTestData& {
            return QTest::newRow(name) << QString::fromLatin1(name) << g << visible;
        };

        // The arrow buttons have a null text, so their caption is not compared, but their tooltip
        // is.
        row("cmdMove_0", {529, 165, 73, 89}, true)
            << QString() << cream << none << -1 << kLiberation << 11 << false << "Previous Picture";
        row("cmdMove_1", {612, 167, 73, 89}, true)
            << QString() << cream << none << -1 << kLiberation << 11 << false << "Next Picture";
        row("cmdLoad", {541, 395, 137, 57}, true)
            << "Load Custom  Image" << QColor(0xF4, 0xF2, 0xCA) << none << -1 << kCondensed << 16
            << true << "Load Your Own Image";
        row("cmdHint", {530, 261, 155, 54}, true)
            << "Give Me A Hint !" << QColor(0xFF, 0xC0, 0x80) << none << -1 << kLiberation << 16
            << true << "Show Picture Hint";
        row("Image3", {496, 30, 218, 57}, true)
            << noText << none << none << -1 << QString() << 0 << false << QString();
        row("Label1_0", {529, 140, 73, 19}, true)
            << "Back" << grey << brown << -1 << kLiberation << 11 << true << QString();
        row("Label1_1", {613, 140, 70, 19}, true)
            << "Next" << grey << brown << -1 << kLiberation << 11 << true << QString();
        row("Label3", {566, 104, 115, 24}, true) << "Change Picture" << sage << QColor(Qt::white)
                                                 << -1 << kDejaVu << 13 << true << QString();
        row("Image1", {527, 98, 32, 32}, true)
            << noText << none << none << -1 << QString() << 0 << false << QString();
        // Border width 5 puts the panel's border on x 499 to 503, sampled at 501 in
        // mainPaintsItsColours, with the fill sampled at 508.
        row("Shape1", {499, 68, 212, 269}, true) << noText << sage << QColor(0xDA, 0xC9, 0x85) << 5
                                                 << QString() << 0 << false << QString();
        row("Label2", {512, 358, 188, 109}, true)
            << "Use Your Own Picture !" << QColor(0x75, 0xB1, 0x63) << cream << -1 << kComic << 16
            << false << QString();
        // Border width 2 covers x 41 and 42; the fill is sampled at 46.
        row("Shape2", {41, 41, 418, 418}, true)
            << noText << QColor(0x68, 0x57, 0x66) << QColor(0xE0, 0xE0, 0xE0) << 2 << QString() << 0
            << false << QString();
        row("Image2", {2, 1, 774, 511}, true)
            << noText << none << none << -1 << QString() << 0 << false << QString();
        row("Picture2", {50, 50, 400, 400}, true)
            << noText << none << none << -1 << QString() << 0 << false << QString();
    }
    void mainControls() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(bool, visible);
        QFETCH(QString, text);
        QFETCH(QColor, ground);
        QFETCH(QColor, ink);
        QFETCH(int, borderWidth);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QString, tip);

        Main& m = fx_->shownMain();
        QWidget* w = child<QWidget>(&m, name);
        QVERIFY(w);
        // Every control sits directly on the client area, not on Main or on a nested panel.
        QCOMPARE(w->parentWidget(), client(m));
        QCOMPARE(w->geometry(), geometry);
        QCOMPARE(w->isVisible(), visible);
        // A null text, not an empty one, skips the check, so a row can still demand an empty
        // caption.
        if (!text.isNull()) {
            QCOMPARE(textOf(w), text);
        }
        if (ground.isValid()) {
            QCOMPARE(groundOf(w), ground);
        }
        if (ink.isValid()) {
            QCOMPARE(inkOf(w), ink);
        }
        // A border width of -1 marks a control that is not a shape.
        if (borderWidth >= 0) {
            auto* shape = qobject_cast<Shape*>(w);
            QVERIFY(shape);
            QCOMPARE(shape->borderWidth(), borderWidth);
        }
        // Pixel size and weight are checked only together with the family.
        if (!family.isEmpty()) {
            QCOMPARE(w->font().family(), family);
            // The bundled face must really be there, or the text falls back to any font.
            QCOMPARE(QFontInfo(w->font()).family(), family);
            QCOMPARE(w->font().pixelSize(), pixelSize);
            QCOMPARE(w->font().bold(), bold);
        }
        // The tooltip is always compared; an empty expectation means the control has none.
        QCOMPARE(w->toolTip(), tip);
    }

    // Colours as painted, where a wrong fill, a missing border or a label that does not fill
    // its ground would show.
    void mainPaintsItsColours_data() {
        // Each point lies 2 px inside its control: the Back label at (529, 140) is sampled at
        // (531, 142).
        QTest::addColumn<QPoint>("at");  // in the client area
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Back label ground") << QPoint(531, 142) << QColor(0xC6, 0xC6, 0xC6);
        QTest::newRow("Next label ground") << QPoint(615, 142) << QColor(0xC6, 0xC6, 0xC6);
        QTest::newRow("Change Picture ground") << QPoint(568, 106) << QColor(0x97, 0xA9, 0x8B);
        QTest::newRow("own picture label ground") << QPoint(514, 458) << QColor(0x75, 0xB1, 0x63);
        QTest::newRow("picture panel fill") << QPoint(508, 200) << QColor(0x97, 0xA9, 0x8B);
        QTest::newRow("picture panel border") << QPoint(501, 200) << QColor(0xDA, 0xC9, 0x85);
        QTest::newRow("board frame fill") << QPoint(46, 250) << QColor(0x68, 0x57, 0x66);
        QTest::newRow("board frame border") << QPoint(41, 250) << QColor(0xE0, 0xE0, 0xE0);
    }
    void mainPaintsItsColours() {
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        Main& m = fx_->shownMain();
        // The client area is grabbed, so points are in its coordinates, with no menu bar above
        // them.
        const QImage shot = client(m)->grab().toImage();
        QCOMPARE(shot.pixelColor(at), colour);
    }

    // The backdrop keeps only its corners and draws the rest by stretching their edges: it
    // must look as the whole art stretched to its box does.
    void backdropLooksAsItsArtStretched() {
        Main& m = fx_->shownMain();
        auto* box = client(m)->findChild<ImageBox*>(QStringLiteral("Image2"));
        QVERIFY(box);
        const QImage shown = box->grab().toImage();
        // The full art, smoothly scaled to the box without keeping its aspect, is the look the
        // stretched corners must match.
        const QImage art =
            QImage(QStringLiteral(":/art/backdrop.png"))
                .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double mean = meanDifference(shown, art);
        // The mean difference, as meanDifference measures it, must stay below 1.0.
        QVERIFY2(mean < 1.0, qPrintable(QString::number(mean)));
        // The centre, far from the kept corners, must show this exact colour.
        QCOMPARE(shown.pixelColor(shown.rect().center()), QColor(0xE9, 0xDC, 0xC3));
    }

    void mainWindowFrame() {
        Main& m = fx_->shownMain();
        QWidget* w = &m;
        // The title must match exactly, including the spaces at both ends.
        QCOMPARE(w->windowTitle(),
                 QStringLiteral(" Tessaro 4.0  -  Copyright \u00A9 2026 Pebblewick Software "));
        QCOMPARE(m.windowTitle(), w->windowTitle());

        QMenuBar* bar = m.menuBar();
        QCOMPARE(bar->objectName(), QStringLiteral("menuBar"));
        QStringList captions;
        for (QAction* a : bar->actions()) {
            captions << a->text();
        }
        // Top-level captions keep their padding: the trailing spaces after File and the leading
        // space before Help.
        QCOMPARE(captions, (QStringList{"File    ", "Board", " Help"}));
        auto items = [](QAction* menuAction) {
            QStringList out;
            for (QAction* a : menuAction->menu()->actions()) {
                // Each item reads objectName=text; separators have neither and show as a bare "=".
                out << a->objectName() + '=' + a->text();
            }
            return out;
        };
        QCOMPARE(
            items(bar->actions().at(0)),
            (QStringList{"PlayPhoto=Play a Photo…", "=", "Quiet=Play quietly", "=", "Exit=Exit"}));
        QCOMPARE(
            items(bar->actions().at(1)),
            (QStringList{"Grid2=2 x 2 tiles", "Grid3=3 x 3 tiles", "Grid4=4 x 4 tiles (standard)",
                         "Grid5=5 x 5 tiles", "Grid6=6 x 6 tiles"}));
        QCOMPARE(items(bar->actions().at(2)),
                 (QStringList{"Contents=How to Use", "Ordering=Ordering Information",
                              "License=License Agreement", "About1=About"}));

        // The client area sits right under the menu bar and fills the rest of the window.
        QWidget* area = client(m);
        QVERIFY(bar->height() > 0);
        // The client area has the fixed client size and starts at the window's left edge just
        // under the bar.
        QCOMPARE(area->size(), QSize(Main::ClientWidth, Main::ClientHeight));
        QCOMPARE(area->mapTo(w, QPoint(0, 0)), QPoint(0, bar->height()));
        // The window is the 777 x 517 client plus the menu bar's height.
        QCOMPARE(w->size(), QSize(777, 517 + bar->height()));
    }

    void mainCannotBeResized() {
        Main& m = fx_->shownMain();
        QWidget* w = &m;
        const QSize size = w->size();
        // Equal minimum and maximum sizes pin the window.
        QCOMPARE(w->minimumSize(), size);
        QCOMPARE(w->maximumSize(), size);
        w->resize(size + QSize(120, 80));
        // The short wait lets any resize the window system grants arrive before the size is read.
        QTest::qWait(50);
        QCOMPARE(w->size(), size);
        // Shrinking is refused as well as growing.
        w->resize(300, 200);
        QTest::qWait(50);
        QCOMPARE(w->size(), size);
    }

    // Whatever the board size, its cells lie edge to edge over the 400 x 400 board, in reading
    // order, and there are no more of them than the board has.
    void boardCellsCoverTheBoard_data() {
        // Offsets where each column and row of cells starts within the board, ending with 400.
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("edges");
        // Each inner edge is i x 400 / n rounded down: for 3 x 3, 400 / 3 = 133.3 gives 133 and
        // 800 / 3 = 266.7 gives 266.
        QTest::newRow("2 x 2") << 2 << QList<int>{0, 200, 400};
        QTest::newRow("3 x 3") << 3 << QList<int>{0, 133, 266, 400};
        QTest::newRow("4 x 4") << 4 << QList<int>{0, 100, 200, 300, 400};
        QTest::newRow("5 x 5") << 5 << QList<int>{0, 80, 160, 240, 320, 400};
        QTest::newRow("6 x 6") << 6 << QList<int>{0, 66, 133, 200, 266, 333, 400};
    }
    void boardCellsCoverTheBoard() {
        QFETCH(int, n);
        QFETCH(QList<int>, edges);
        // The fixture is set up again with an n x n deal, replacing the one made in init.
        fx_->setUp(reversedDeal(n * n), n);
        Main& m = fx_->shownMain();
        QCOMPARE(m.board().cellCount(), n * n);
        BoardView* board = m.Picture2();
        QVERIFY(board->isVisible());
        for (int i = 0; i < n * n; ++i) {
            const int c = i % n, r = i / n;
            // Cell rects are in board coordinates; moving them by the board's position puts them
            // in the client area, where the board starts at (50, 50).
            const QRect cell = board->cellRect(i).translated(board->pos());
            // Built from inclusive corners, so a cell ends one pixel before the next begins: for 3
            // x 3 the first column spans x 50 to 182 and the second starts at 183.
            QCOMPARE(cell, QRect(QPoint(50 + edges[c], 50 + edges[r]),
                                 QPoint(49 + edges[c + 1], 49 + edges[r + 1])));
            // The centre of each cell maps back to the same index.
            QCOMPARE(board->cellAt(board->cellRect(i).center()), i);
        }
        // A point left of the board belongs to no cell.
        QCOMPARE(board->cellAt(QPoint(-1, 10)), -1);
        // Screen readers see exactly one child per cell.
        QCOMPARE(QAccessible::queryAccessibleInterface(board)->childCount(), n * n);
    }

    // The buttons come first in the tab order, then the cells for keyboard play, then round.
    void mainKeyboardFocus() {
        Main& m = fx_->shownMain();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        // Focus must start on the hint button before any Tab.
        QTRY_COMPARE(QApplication::focusWidget(), m.cmdHint());
        QStringList expected{"cmdLoad", "cmdMove_1", "cmdMove_0"};
        // Sixteen cell stops means the fixture's default board must have sixteen cells.
        for (int i = 0; i < 16; ++i) {
            expected << QStringLiteral("Picture2 cell %1").arg(i);
        }
        expected << "cmdHint";
        QStringList order;
        // One Tab per expected stop; the last one wraps round to the hint button.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // The board is one widget, so its stops are told apart by the cell holding focus.
            order << (focus == m.Picture2()
                          ? QStringLiteral("Picture2 cell %1").arg(m.Picture2()->focusCell())
                          : focus->objectName());
        }
        QCOMPARE(order, expected);
    }

    void smallWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("ground");  // invalid: the desktop's own
        QTest::addColumn<QPoint>("groundAt");
        QTest::addColumn<bool>("frameless");
        QTest::addColumn<QString>("caption");  // null: no title bar to check
        QTest::addColumn<QString>("focus");    // empty: not checked
        // Start is frameless with no title to check; its ground is sampled at (5, 300) and focus
        // must land on its first button.
        QTest::newRow("Start") << "Start" << QSize(581, 393) << QColor(0x97, 0xA9, 0x8B)
                               << QPoint(5, 300) << true << QString() << "Command1";
        // The hint draws its own caption bar above its client area.
        QTest::newRow("Hint") << "Hint" << QSize(231, 255) << QColor(0xC6, 0xBD, 0xB5)
                              << QPoint(2, 2) << true << " Your Tessaro Hint ! " << QString();
        QTest::newRow("Win") << "Win" << QSize(217, 103) << QColor(0xE0, 0xE0, 0xE0) << QPoint(2, 2)
                             << true << QString() << "Command1";
        // About keeps the desktop's frame and ground, so only its size and title are checked.
        QTest::newRow("About") << "About" << QSize(353, 306) << QColor() << QPoint() << false
                               << "  About Tessaro 4.0" << QString();
    }
    void smallWindows() {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QFETCH(QColor, ground);
        QFETCH(QPoint, groundAt);
        QFETCH(bool, frameless);
        QFETCH(QString, caption);
        QFETCH(QString, focus);

        // Opened as the game opens it, through openSmall.
        QWidget* w = openSmall(window);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(bool(w->windowFlags() & Qt::FramelessWindowHint), frameless);
        QWidget* client = w;
        QSize outer = size;
        // A window with a caption bar is measured through its client child; the others are their
        // own client.
        if (auto* bar = w->findChild<CaptionBar*>()) {
            // Its own frame: a one-pixel border, the bar, and the client area under it.
            client = child<QWidget>(w, QStringLiteral("client"));
            QVERIFY(client);
            // The bar starts 1 px in from the border and is exactly as wide as the client.
            QCOMPARE(bar->geometry(), QRect(1, 1, size.width(), CaptionBar::kHeight));
            QCOMPARE(client->geometry(), QRect(QPoint(1, 1 + bar->height()), size));
            // The outer size grows by 1 px at left, right and bottom and by the bar plus 1 px at
            // the top: the 231 x 255 hint becomes 233 wide and 257 plus the bar's height tall.
            outer = size.grownBy({1, 1 + bar->height(), 1, 1});
            // The caption shows whole, beside the close box.
            QCOMPARE(bar->shownText(), caption);
            // The caption must fit the text rect in the bar's own font.
            QVERIFY(QFontMetrics(bar->font()).horizontalAdvance(caption) <=
                    bar->textRect().width());
            // The close box may not overlap the caption's room.
            QVERIFY(!bar->closeBox()->geometry().intersects(bar->textRect()));
            QCOMPARE(bar->closeBox()->accessibleName(), QStringLiteral("Close"));
            // The close box takes no keyboard focus.
            QCOMPARE(bar->closeBox()->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(client->size(), size);
        QCOMPARE(w->size(), outer);
        // Fixed size, like Main.
        QCOMPARE(w->minimumSize(), outer);
        QCOMPARE(w->maximumSize(), outer);
        if (!caption.isNull()) {
            QCOMPARE(w->windowTitle(), caption);
        }
        if (ground.isValid()) {
            // The ground is sampled on a grab of the client, so a caption bar drawn by the window
            // itself is not in the picture.
            QCOMPARE(client->grab().toImage().pixelColor(groundAt), ground);
        }
        if (!focus.isEmpty()) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            // QTRY retries until focus settles on the named control or its timeout passes.
            QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(w, focus));
        }
    }

    void smallWindowControls_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");  // empty: the window itself
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");  // null: not checked
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("ink");
        const QColor none;
        // A null parent name means the control sits directly on the window.
        const QString top;
        QTest::newRow("Start START")
            << "Start"
            << "Command1"
            << "card" << QRect(480, 320, 73, 25) << "START" << none << none;
        QTest::newRow("Start CANCEL")
            << "Start"
            << "Command2"
            << "card" << QRect(480, 352, 73, 25) << "CANCEL" << none << none;
        QTest::newRow("Hint picture")
            << "Hint"
            << "imgHint"
            << "client" << QRect(16, 16, 200, 200) << QString() << none << none;
        QTest::newRow("Hint Close")
            << "Hint"
            << "Command1"
            << "client" << QRect(71, 224, 89, 25) << "Close" << QColor(0xFF, 0xFF, 0x80) << none;
        QTest::newRow("Win label") << "Win"
                                   << "Label1" << top << QRect(12, 8, 193, 49) << "You Win !"
                                   << QColor(0xFF, 0xFF, 0x00) << QColor(0x62, 0x7C, 0x88);
        // Three smileys 40 px apart, at x 16, 56 and 96.
        for (int i = 0; i < 3; ++i) {
            const QByteArray name = "Image1_" + QByteArray::number(i);
            QTest::newRow(("Win smiley " + name).constData())
                << "Win" << QString::fromLatin1(name) << top << QRect(16 + 40 * i, 64, 32, 32)
                << QString() << none << none;
        }
        QTest::newRow("Win OK") << "Win"
                                << "Command1" << top << QRect(144, 64, 57, 33) << "OK !" << none
                                << none;
        QTest::newRow("About frame")
            << "About"
            << "Frame1" << top << QRect(16, 112, 321, 177) << "About" << none << none;
        QTest::newRow("About notice")
            << "About"
            << "Label1"
            << "Frame1" << QRect()
            << QStringLiteral("Tessaro 4.0") + QString(33, ' ') +
                   QStringLiteral("Copyright \u00A9 2026 Pebblewick Software")
            << none << none;
        QTest::newRow("About web address")
            << "About"
            << "Label4"
            << "Frame1" << QRect() << "www.pebblewick.example" << none << QColor(0x00, 0x00, 0xC0);
        QTest::newRow("About Close")
            << "About"
            << "Command1"
            << "Frame1" << QRect(240, 136, 65, 25) << "Close" << none << none;
        QTest::newRow("About logo")
            << "About"
            << "Image1" << top << QRect(16, 16, 319, 92) << QString() << none << none;
    }
    void smallWindowControls() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QColor, ground);
        QFETCH(QColor, ink);

        QWidget* w = openSmall(window);
        QVERIFY(w);
        QWidget* c = child<QWidget>(w, name);
        QVERIFY(c);
        // An empty parent means the window itself; otherwise the named child found under it.
        QCOMPARE(c->parentWidget(), parent.isEmpty() ? w : child<QWidget>(w, parent));
        QVERIFY(c->isVisible());
        // Only valid rects are compared, so rows can leave a control's position unchecked.
        if (geometry.isValid()) {
            QCOMPARE(c->geometry(), geometry);
        }
        if (!text.isNull()) {
            QCOMPARE(textOf(c), text);
        }
        if (ground.isValid()) {
            QCOMPARE(groundOf(c), ground);
        }
        if (ink.isValid()) {
            QCOMPARE(inkOf(c), ink);
        }
    }

  private:
    // Opens a small window the way the game does, without the modal wait of Win.
    QWidget* openSmall(const QString& name) {
        // Unknown names leave this null, which callers verify.
        QWidget* w = nullptr;
        if (name == u"Start") {
            // Start is made on its own and kept in start_, so cleanup destroys it.
            start_ = std::make_unique<Start>();
            w = start_.get();
            w->show();
        } else {
            Main& m = fx_->shownMain();
            if (name == u"Hint") {
                m.hint()->open();
                w = m.hint();
            } else if (name == u"Win") {
                // Win is opened with open(), so the test goes on while it is up.
                m.win()->open();
                w = m.win();
            } else if (name == u"About") {
                // About is opened through Main's click handler rather than by showing the window
                // directly.
                m.About1_Click();
                w = m.about();
            }
        }
        // Waits for a found window to be exposed; the wait's result is ignored and callers check
        // visibility themselves.
        if (w) {
            (void)QTest::qWaitForWindowExposed(w);
        }
        return w;
    }
};

QTEST_MAIN(TestMainLayout)
#include "tst_mainlayout.moc"
