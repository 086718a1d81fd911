// The Chooser: the frame's geometry, the ways a player moves and sizes it, and what Play and
// Cancel leave behind; and the ways into it (the File menu, a drop, a photo from elsewhere).
#include <QAccessible>
#include <QFileDialog>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTreeView>

#include "core/photo.h"
#include "desktop/filedialog.h"
#include "widgets/squareframe.h"
#include "windows/chooser.h"
#include "windows/hint.h"
#include "windowsfixture.h"

using namespace wfix;
namespace sf = squareframe;

namespace {

// A photo whose every part differs from its neighbours, so a square cut from the wrong place
// shows.
QImage photo(QSize size) {
    // Red rises with x and green with y (x = 500 of 1000 gives red 127), and blue is 0 or 200 in
    // alternating 50-pixel cells. Two squares cut from different places therefore differ in
    // colour, which lets tests compare a played picture with the cut they expect.
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            img.setPixel(x, y,
                         qRgb((x * 255) / size.width(), (y * 255) / size.height(),
                              ((x / 50 + y / 50) % 2) * 200));
        }
    }
    return img;
}

// The file name carries size and format, for example photo1000x750.png, so each size and format
// gets its own file in the given folder.
QString writePhoto(const QTemporaryDir& dir, QSize size, const char* format = "png") {
    const QString path = dir.filePath(
        QStringLiteral("photo%1x%2.%3").arg(size.width()).arg(size.height()).arg(format));
    // dir_ lives for the whole test case, so a photo of the same size and format is written once
    // and reused by later tests.
    if (!QFileInfo::exists(path)) {
        photo(size).save(path, format);
    }
    return path;
}

// Sends the drag-enter and then the drop straight to the widget with sendEvent, at the same point
// and with the file's local URL. The enter must be accepted before the drop is sent.
void drop(QWidget* w, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(w, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(w, &dropped);
}

}  // namespace

class TestChooser : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> fx_ = std::make_unique<Fixture>();
    // One folder for the whole test case, shared by every photo that writePhoto makes.
    QTemporaryDir dir_;

    // The game up, the Chooser open on a photo of `size`.
    Chooser& openOn(QSize size) {
        Main& m = fx_->shownMain();
        m.openPhoto(writePhoto(dir_, size));
        Chooser& c = *m.chooser();
        // QTRY_VERIFY returns from the enclosing function on failure, which needs a void function.
        // The lambda, called at once, gives it one, so openOn can still return a reference. On
        // failure the test is already marked failed and c is returned anyway.
        [&] { QTRY_VERIFY(c.isVisible()); }();
        return c;
    }

  private slots:
    void initTestCase() {
        Fixture::initCase();
        // writePhoto writes into dir_, so every later test depends on this check.
        QVERIFY(dir_.isValid());
    }
    void init() {
        fx_ = std::make_unique<Fixture>();
        fx_->setUp();
    }
    void cleanup() { fx_->tearDown(); }

    // Moves and sizes on a 1000 x 750 photo (and a tiny one): always a whole square inside it,
    // never below the minimum side, resized about its centre, a corner drag holding the other.
    void frameMaths_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QRect>("square");
        QTest::addColumn<QPoint>("arg");  // move: delta; size: side in x; corner: pointer
        QTest::addColumn<QRect>("expect");
        const QSize p(1000, 750);
        // 125 - 50 = 75; the square already fills the photo's height, so y stays 0.
        QTest::newRow("move within")
            << "move" << p << QRect(125, 0, 750, 750) << QPoint(-50, 0) << QRect(75, 0, 750, 750);
        // 125 - 500 is held at 0, and the y step of 9 is dropped because a 750 square has no room
        // to move down in a 750-high photo.
        QTest::newRow("move past the left")
            << "move" << p << QRect(125, 0, 750, 750) << QPoint(-500, 9) << QRect(0, 0, 750, 750);
        // Held at 1000 - 100 = 900 and 750 - 100 = 650.
        QTest::newRow("move past bottom right") << "move" << p << QRect(0, 0, 100, 100)
                                                << QPoint(5000, 5000) << QRect(900, 650, 100, 100);
        // The centre stays at (500, 400), so a side of 300 puts the left edge at 500 - 150 = 350
        // and the top at 400 - 150 = 250.
        QTest::newRow("grow about the centre") << "size" << p << QRect(400, 300, 200, 200)
                                               << QPoint(300, 0) << QRect(350, 250, 300, 300);
        // 2000 is cut to the short side, 750. About the centre (850, 650) that gives 475, 275,
        // then it is shifted in until the right and bottom edges fit: 1000 - 750 = 250 and 0.
        QTest::newRow("grow past the short side") << "size" << p << QRect(800, 600, 100, 100)
                                                  << QPoint(2000, 0) << QRect(250, 0, 750, 750);
        // About the centre (100, 100), a side of 300 starts at -50, -50, so it is shifted in to 0,
        // 0.
        QTest::newRow("grow at a corner shifts in")
            << "size" << p << QRect(0, 0, 200, 200) << QPoint(300, 0) << QRect(0, 0, 300, 300);
        // The side is raised to the minimum of 100, about the same centre (500, 400): 450, 350.
        QTest::newRow("shrink below the minimum") << "size" << p << QRect(400, 300, 200, 200)
                                                  << QPoint(10, 0) << QRect(450, 350, 100, 100);
        // A minimum of 100 cannot fit a photo 60 high, so the short side, 60, wins, centred at
        // (40, 30).
        QTest::newRow("tiny photo: its short side")
            << "size" << QSize(80, 60) << QRect(10, 0, 60, 60) << QPoint(10, 0)
            << QRect(10, 0, 60, 60);
        // The side is the larger pointer distance from the held corner: 300 across beats 200 down.
        QTest::newRow("corner down right") << "corner" << p << QRect(100, 100, 0, 0)
                                           << QPoint(400, 300) << QRect(100, 100, 300, 300);
        // The pointer is up and to the left of the held corner (500, 400), so the side of 200
        // grows that way: 300, 200.
        QTest::newRow("corner up left") << "corner" << p << QRect(500, 400, 0, 0)
                                        << QPoint(300, 350) << QRect(300, 200, 200, 200);
        // 890 across would pass the photo's bottom, which allows only 750 - 100 = 650, so the side
        // stops there.
        QTest::newRow("corner held by the photo's edge")
            << "corner" << p << QRect(100, 100, 0, 0) << QPoint(990, 200)
            << QRect(100, 100, 650, 650);
        // The pointer is right of the corner but above it, so the minimum square of 100 extends
        // upward from y = 100 to the top, y = 0.
        QTest::newRow("corner below the minimum")
            << "corner" << p << QRect(100, 100, 0, 0) << QPoint(110, 90) << QRect(100, 0, 100, 100);
        // Only 10 pixels remain beyond the corner, so a 100 square cannot hold the corner at 990,
        // 740 and is shifted in to 900, 650 instead.
        QTest::newRow("corner at the edge, minimum")
            << "corner" << p << QRect(990, 740, 0, 0) << QPoint(995, 745)
            << QRect(900, 650, 100, 100);
    }
    void frameMaths() {
        QFETCH(QString, op);
        QFETCH(QSize, photo);
        QFETCH(QRect, square);
        QFETCH(QPoint, arg);
        QFETCH(QRect, expect);
        QRect got;
        // Only "move" and "size" are named; every other op, here "corner", builds the square from
        // the held top-left corner and the pointer.
        if (op == u"move") {
            got = sf::moveSquare(square, arg, photo);
        } else if (op == u"size") {
            got = sf::resizeSquare(square, arg.x(), photo);
        } else {
            got = sf::squareFromCorner(square.topLeft(), arg, photo);
        }
        QCOMPARE(got, expect);
        // Every row must also give a square that lies wholly within the photo, whatever op
        // produced it.
        QCOMPARE(got.width(), got.height());
        QVERIFY(QRect(QPoint(), photo).contains(got));
    }

    // The photo fitted whole and centred, and points and squares mapped both ways.
    void mapping_data() {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QRectF>("view");
        QTest::addColumn<QRect>("square");
        QTest::addColumn<QRectF>("shown");
        // 1000 x 750 is shrunk by 0.4 to 400 x 300 and centred, 50 from the top. The square 125,
        // 0, 750 then maps to 50, 0 + 50, 300, 300.
        QTest::newRow("landscape") << QSize(1000, 750) << QRectF(0, 50, 400, 300)
                                   << QRect(125, 0, 750, 750) << QRectF(50, 50, 300, 300);
        // 750 x 1000 becomes 300 x 400, 50 from the left. The square's top of 250 maps to 250 x
        // 0.4 = 100.
        QTest::newRow("portrait") << QSize(750, 1000) << QRectF(50, 0, 300, 400)
                                  << QRect(0, 250, 750, 750) << QRectF(50, 100, 300, 300);
        // A photo smaller than the view is enlarged by 2 to 400 x 200, 100 from the top, so the
        // square 50, 0, 100 shows at 100, 100, 200, 200.
        QTest::newRow("small, enlarged") << QSize(200, 100) << QRectF(0, 100, 400, 200)
                                         << QRect(50, 0, 100, 100) << QRectF(100, 100, 200, 200);
    }
    void mapping() {
        QFETCH(QSize, photo);
        QFETCH(QRectF, view);
        QFETCH(QRect, square);
        QFETCH(QRectF, shown);
        QCOMPARE(sf::fitPhoto(photo, QRectF(0, 0, 400, 400)), view);
        QCOMPARE(sf::toWidget(square, view, photo), shown);
        QCOMPARE(sf::toPhoto(shown.topLeft(), view, photo), QPointF(square.topLeft()));
        // QRect::bottomRight is one pixel inside the rectangle, so the far corner is built from
        // topLeft plus the size to match the exclusive edge of the QRectF.
        QCOMPARE(sf::toPhoto(shown.bottomRight(), view, photo),
                 QPointF(square.topLeft() + QPoint(square.width(), square.height())));
    }

    // The keys on the frame, from the largest centred square of a 1000 x 750 photo.
    void keys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QRect>("expect");
        // Opens on the largest centred square: (1000 - 750) / 2 = 125.
        QTest::newRow("fresh") << QList<int>{} << QRect(125, 0, 750, 750);
        // At this size one arrow press moves the square 18 photo pixels.
        QTest::newRow("left") << QList<int>{Qt::Key_Left} << QRect(107, 0, 750, 750);
        QTest::newRow("right") << QList<int>{Qt::Key_Right} << QRect(143, 0, 750, 750);
        // The square already fills the height, so Up and Plus leave it where it is.
        QTest::newRow("up at the top") << QList<int>{Qt::Key_Up} << QRect(125, 0, 750, 750);
        QTest::newRow("plus at the largest") << QList<int>{Qt::Key_Plus} << QRect(125, 0, 750, 750);
        // The side drops by 75 to 675 about the centre, and the half of 75 is rounded down, so
        // both edges move in by 37.
        QTest::newRow("minus") << QList<int>{Qt::Key_Minus} << QRect(162, 37, 675, 675);
        QTest::newRow("minus, down, plus")
            << QList<int>{Qt::Key_Minus, Qt::Key_Down, Qt::Key_Plus} << QRect(128, 8, 742, 742);
        // Twenty presses would move 360 pixels, but the square is held at 1000 - 750 = 250.
        QTest::newRow("far right") << QList<int>(20, Qt::Key_Right) << QRect(250, 0, 750, 750);
    }
    void keys() {
        QFETCH(QList<int>, keys);
        QFETCH(QRect, expect);
        Chooser& c = openOn({1000, 750});
        // keyClick sends to the frame directly, so this only rules out the focus resting on some
        // other widget. A platform that gives no widget focus at all is accepted.
        QTRY_VERIFY(c.frame()->hasFocus() || !QApplication::focusWidget());
        for (int k : keys) {
            QTest::keyClick(c.frame(), Qt::Key(k));
        }
        QCOMPARE(c.square(), expect);
        // None of these keys may close the Chooser; only Return and Escape end it.
        QVERIFY(c.isVisible());
    }

    // Mouse, wheel and fingers on the frame shown at 400 x 300 for a 1000 x 750 photo (2.5
    // photo pixels to a widget pixel), starting from the centred square at 50..350 across.
    void pointer_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QRect>("expect");
        // The 40-pixel pull left is 40 x 2.5 = 100 photo pixels, giving 125 - 100 = 25. The 20
        // pixels down are dropped because the square fills the height.
        QTest::newRow("drag left") << "drag" << QRect(25, 0, 750, 750);
        // One notch shrinks 750 to 682 about the centre (500, 375): 500 - 341 = 159 and 375 - 341
        // = 34.
        QTest::newRow("wheel down a notch") << "wheel" << QRect(159, 34, 682, 682);
        // The press at 50, 50 is on the square's top-left corner. Moving 80 widget pixels is 200
        // photo pixels, so that corner goes to 325, 200 while the bottom-right stays at 875, 750.
        QTest::newRow("drag the top-left corner in") << "corner" << QRect(325, 200, 550, 550);
        QTest::newRow("a finger drags") << "finger" << QRect(25, 0, 750, 750);
        // The fingers go from 200 apart to 100 apart, so the side halves to 375 about the centre.
        // 312.5 and 187.5 land at 312 and 187.
        QTest::newRow("two fingers pinch") << "pinch" << QRect(312, 187, 375, 375);
    }
    void pointer() {
        QFETCH(QString, how);
        QFETCH(QRect, expect);
        Chooser& c = openOn({1000, 750});
        QWidget* f = c.frame();
        // The pixel ratio of 2.5 in the rows above holds only at this frame size, that is, at
        // scale 1.
        QCOMPARE(f->size(), QSize(400, 400));
        if (how == u"drag") {
            QTest::mousePress(f, Qt::LeftButton, {}, QPoint(200, 200));
            QTest::mouseMove(f, QPoint(180, 210));
            QTest::mouseMove(f, QPoint(160, 220));
            QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(160, 220));
        } else if (how == u"wheel") {
            QWheelEvent wheel(QPointF(200, 200), f->mapToGlobal(QPointF(200, 200)), QPoint(),
                              QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(f, &wheel);
        } else if (how == u"corner") {
            QTest::mousePress(f, Qt::LeftButton, {}, QPoint(50, 50));
            QTest::mouseMove(f, QPoint(100, 100));
            QTest::mouseMove(f, QPoint(130, 130));
            QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(130, 130));
        } else {
            // Static, so one touch device serves every row of the test.
            static QPointingDevice* screen = QTest::createTouchDevice();
            if (how == u"finger") {
                QTest::touchEvent(f, screen).press(0, QPoint(200, 200));
                QTest::touchEvent(f, screen).move(0, QPoint(180, 210));
                QTest::touchEvent(f, screen).move(0, QPoint(160, 220));
                QTest::touchEvent(f, screen).release(0, QPoint(160, 220));
            } else {
                QTest::touchEvent(f, screen).press(0, QPoint(100, 200)).press(1, QPoint(300, 200));
                QTest::touchEvent(f, screen).move(0, QPoint(130, 200)).move(1, QPoint(270, 200));
                QTest::touchEvent(f, screen).move(0, QPoint(150, 200)).move(1, QPoint(250, 200));
                QTest::touchEvent(f, screen)
                    .release(0, QPoint(150, 200))
                    .release(1, QPoint(250, 200));
            }
        }
        QCOMPARE(c.square(), expect);
    }

    // Play, by Return on a fresh Chooser or by the button after a move, hands over the square
    // cut to the board's size, which then plays as a picture of the player's own: dealt anew,
    // no cue, the gallery where it was, the hint showing it.
    void playPlaysTheSquare_data() {
        QTest::addColumn<bool>("moved");
        QTest::newRow("Return, the proposed square") << false;
        QTest::newRow("Play after a move") << true;
    }
    void playPlaysTheSquare() {
        QFETCH(bool, moved);
        Chooser& c = openOn({1000, 750});
        Main& m = *fx_->main;
        // Set beforehand so the check on Pn() below shows that playing a photo leaves the gallery
        // position as it was.
        m.controller().setPn(7);
        const quint32 deal = m.board().dealNumber();
        QList<QImage> handed;
        connect(&c, &Chooser::played, this, [&](const QImage& p) { handed << p; });
        const QImage from = c.photo();
        // A fresh Chooser proposes the centred square, which Return plays unchanged.
        QRect square = core::centredSquare(from.size());
        if (moved) {
            QTest::keyClick(c.frame(), Qt::Key_Minus);
            QTest::keyClick(c.frame(), Qt::Key_Left);
            square = c.square();
            // Guards the row: if the keys did not move the square, both rows would test the same
            // thing.
            QVERIFY(square != core::centredSquare(from.size()));
            click(c.cmdPlay());
        } else {
            QTest::keyClick(c.frame(), Qt::Key_Return);
        }
        // Checked straight after the click, so the Chooser must be hidden by the time Play
        // returns.
        QVERIFY(!c.isVisible());
        QCOMPARE(handed.size(), 1);
        // The expected picture is cut from the Chooser's own photo with the same square, then
        // sized to the board's 400 x 400.
        const QImage want = core::cutSquare(from, square);
        QCOMPARE(handed.first().size(), QSize(400, 400));
        QCOMPARE(rgb(handed.first()), rgb(want));
        // The new deal arrives later than the played signal, hence the retry.
        QTRY_COMPARE(m.board().dealNumber(), deal + 1);
        Fixture::idle(m);
        QCOMPARE(rgb(m.controller().Picture1()), rgb(want));
        QCOMPARE(int(m.controller().Pn()), 7);
        QCOMPARE(fx_->sound.count(sound::Cue::PictureChange), 0);
        QCOMPARE(rgb(m.hint()->imgHint()->picture().image()), rgb(want));
        QVERIFY(fx_->messages.isEmpty());
    }

    // Cancel, by the button, Escape or the window's close, changes nothing.
    void cancelChangesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close") << "close";
    }
    void cancelChangesNothing() {
        QFETCH(QString, how);
        Chooser& c = openOn({1000, 750});
        Main& m = *fx_->main;
        const quint32 deal = m.board().dealNumber();
        const QImage before = m.controller().Picture1();
        bool played = false;
        connect(&c, &Chooser::played, this, [&] { played = true; });
        QTest::keyClick(c.frame(), Qt::Key_Left);
        if (how == u"button") {
            click(c.cmdCancel());
        } else if (how == u"escape") {
            QTest::keyClick(c.frame(), Qt::Key_Escape);
        } else {
            c.close();
        }
        QVERIFY(!c.isVisible());
        // Gives a late played signal time to arrive, so the check below would catch it.
        QTest::qWait(50);
        QVERIFY(!played);
        QCOMPARE(m.board().dealNumber(), deal);
        QCOMPARE(m.controller().Picture1(), before);
        QVERIFY(fx_->messages.isEmpty());
        // Escape went to the frame, so it must close only the Chooser and must not leave full
        // screen.
        QVERIFY(!m.fullScreen());  // Escape was the Chooser's, not full screen's
    }

    // A dropped file: exactly 400 x 400 plays at once as before, any other photo opens the
    // Chooser, and one the game cannot read gets its message.
    void dropped_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expect");
        // Only a photo exactly the board's size and of a kind the game loads directly skips the
        // Chooser.
        QTest::newRow("JPEG 400 x 400") << "jpg 400x400"
                                        << "plays";
        QTest::newRow("JPEG 1000 x 750") << "jpg 1000x750"
                                         << "chooser";
        // Not a kind "Load Custom  Image" takes, so a square of it is chosen.
        QTest::newRow("PNG 400 x 400") << "png 400x400"
                                       << "chooser";
        QTest::newRow("small bitmap") << "bmp 120x90"
                                      << "chooser";
        // A text file named notes.jpg, so the outcome is decided by reading the file, not by its
        // extension.
        QTest::newRow("not a picture") << "text"
                                       << "message";
    }
    void dropped() {
        QFETCH(QString, file);
        QFETCH(QString, expect);
        QString path;
        if (file == u"text") {
            path = dir_.filePath(QStringLiteral("notes.jpg"));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("hello, not a picture");
        } else {
            // "jpg 1000x750" gives "1000x750", split at the x into 1000 and 750, with "jpg" as the
            // format to write.
            const QString size = file.section(' ', 1);
            path = writePhoto(dir_, {size.section('x', 0, 0).toInt(), size.section('x', 1).toInt()},
                              qPrintable(file.section(' ', 0, 0)));
        }
        Main& m = fx_->shownMain();
        const quint32 deal = m.board().dealNumber();
        drop(&m, path);
        if (expect == u"plays") {
            QTRY_COMPARE(m.board().dealNumber(), deal + 1);
            QVERIFY(!m.chooser()->isVisible());
        } else if (expect == u"chooser") {
            QTRY_VERIFY(m.chooser()->isVisible());
            QCOMPARE(m.board().dealNumber(), deal);
        } else {
            QTRY_COMPARE(fx_->messages.size(), 1);
            // The expected text comes from the same functions the game uses, so the row checks
            // that this message is shown without fixing its wording.
            QCOMPARE(fx_->messages.first().text, core::photoMessage(core::readPhoto(path)));
            QVERIFY(!m.chooser()->isVisible());
            QCOMPARE(m.board().dealNumber(), deal);
        }
        if (expect != u"message") {
            QVERIFY(fx_->messages.isEmpty());
        }
    }

    // File > Play a Photo: Ctrl+O, an open dialog listing the photo kinds, the Chooser on the
    // chosen photo, a refused photo's message, and Cancel in the dialog doing nothing.
    void photoCommand() {
        Main& m = fx_->shownMain();
        QAction* item = action(m, "PlayPhoto");
        QVERIFY(item);
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        for (QAction* other : m.findChildren<QAction*>()) {
            // No other action in the window may share Ctrl+O.
            QVERIFY(other == item || other->shortcut() != item->shortcut());
        }
        // Added to the window itself as well as the menu, so the shortcut works while no menu is
        // open.
        QVERIFY(m.actions().contains(item));  // works with the menus closed
        item->trigger();
        QCOMPARE(fx_->dialogSeen.shown, 1);
        QVERIFY(QFileInfo(fx_->dialogSeen.initDir).isDir());  // Pictures, or home without one
        const QString all = fx_->dialogSeen.filters.join(' ');
        // Each suffix must appear in the first filter and exactly twice across all filters.
        // Counting only where a space or ')' follows keeps "*.jpe" from matching inside "*.jpeg".
        for (const char* suffix :
             {"*.jpg", "*.jpeg", "*.jpe", "*.png", "*.gif", "*.bmp", "*.webp", "*.tif", "*.tiff"}) {
            QVERIFY2(fx_->dialogSeen.filters.first().contains(QLatin1String(suffix)), suffix);
            QVERIFY2(all.count(QLatin1String(suffix) + QLatin1Char(' ')) +
                             all.count(QLatin1String(suffix) + QLatin1Char(')')) ==
                         2,
                     suffix);
        }
        QVERIFY(!m.chooser()->isVisible());
        QVERIFY(fx_->messages.isEmpty());

        const QString path = writePhoto(dir_, {640, 480});
        // From here the dialog answers with this path instead of being cancelled.
        fx_->answer = [path] { return std::optional<QString>(path); };
        item->trigger();
        QTRY_VERIFY(m.chooser()->isVisible());
        QCOMPARE(m.chooser()->photo().size(), QSize(640, 480));
        // 640 x 480 opens on the centred 480 square: (640 - 480) / 2 = 80.
        QCOMPARE(m.chooser()->square(), QRect(80, 0, 480, 480));
        // The photo's short side is 480, at least the board's 400, so there is no note about
        // enlarging.
        QVERIFY(m.chooser()->note()->isHidden());
        m.chooser()->reject();

        // Offered again next time.
        item->trigger();
        // The next dialog opens with the previous choice already selected.
        QCOMPARE(fx_->dialogSeen.selected, path);
        m.chooser()->reject();

        const QString broken = dir_.filePath(QStringLiteral("broken.png"));
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The eight-byte PNG signature followed by 40 bytes of filler: the file starts like a PNG
        // but cannot be read as one.
        f.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, 'x'));
        f.close();
        const quint32 deal = m.board().dealNumber();
        fx_->answer = [broken] { return std::optional<QString>(broken); };
        item->trigger();
        QTRY_COMPARE(fx_->messages.size(), 1);
        QVERIFY(!fx_->messages.first().text.isEmpty());
        QCOMPARE(fx_->messages.first().text, core::photoMessage(core::readPhoto(broken)));
        // A refused photo's message carries the game's own title.
        QCOMPARE(fx_->messages.first().title, QStringLiteral("Tessaro 4.0"));
        QVERIFY(!m.chooser()->isVisible());
        QCOMPARE(m.board().dealNumber(), deal);
    }

    // The photo command's open dialog lists every kind of photo it names, whatever the case
    // of the name (cameras write PHOTO.JPG), and nothing else.
    void photoDialogListsEveryKind() {
        Main& m = fx_->shownMain();
        action(m, "PlayPhoto")->trigger();
        QTemporaryDir folder;
        // Mixed-case names; each must be listed whatever its case.
        const QStringList photos{"a.jpg", "B.JPEG", "c.Jpe",  "d.png", "E.PNG",
                                 "f.gif", "g.bmp",  "h.WEBP", "i.tif", "J.TIFF"};
        // Three more files that must not be listed: a plain text file, a .jpg name ending in .txt,
        // and a kind the filters do not name.
        for (const QString& name : photos + QStringList{"notes.txt", "k.jpg.txt", "l.heic"}) {
            QFile f(folder.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        desktop::OpenRequest request;
        request.nameFilters = fx_->dialogSeen.filters;
        request.folder = folder.path();
        // Opens a real file dialog with the filters recorded from the photo command, pointed at
        // the folder just filled.
        desktop::openFileDialog({}, &m, request, {});
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = m.findChild<QFileDialog*>()) && dialog->isVisible());
        // Rejects the dialog on every exit from the test, including a failed check.
        const auto close = qScopeGuard([&] { dialog->reject(); });
        // The file list inside a non-native QFileDialog, found by its object name.
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(view);
        QStringList listed;
        // The dialog's file model fills in the background, so the listing is read again until it
        // matches or 5 seconds pass.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                listed.clear();
                for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r) {
                    listed << view->model()->index(r, 0, view->rootIndex()).data().toString();
                }
                // Sorted without regard to case so it can be compared with photos, which is
                // already in that order.
                listed.sort(Qt::CaseInsensitive);
                return listed == photos;
            }(),
            5000);
    }

    // A photo smaller than the board is made bigger, and the Chooser says so in a line; the
    // square played is then the board's size from real pixels, never from a smaller cut.
    void smallPhotoIsScaledUp() {
        Chooser& c = openOn({200, 150});
        // 200 x 150 is enlarged until its short side reaches the board's 400: 200 x 400 / 150 =
        // 533.3, shown as 534.
        QCOMPARE(c.photo().size(), QSize(534, 400));
        // Centred: (534 - 400) / 2 = 67.
        QCOMPARE(c.square(), QRect(67, 0, 400, 400));
        QVERIFY(c.note()->isVisible());
        QVERIFY(!c.note()->text().isEmpty());
        const QFontMetrics fm(c.note()->font());
        // The note must fit its label's width, so it reads as a single line.
        QVERIFY(fm.horizontalAdvance(c.note()->text()) <= c.note()->width());  // one line
        c.reject();
        // 400 x 300 still has a short side below 400, so it is enlarged too and the note shows
        // again.
        fx_->main->openPhoto(writePhoto(dir_, {400, 300}));
        QTRY_VERIFY(c.isVisible());
        QVERIFY(c.note()->isVisible());
        c.reject();
        // A short side of exactly 400 needs no enlarging, so the note is hidden.
        fx_->main->openPhoto(writePhoto(dir_, {600, 400}));
        QTRY_VERIFY(c.isVisible());
        QVERIFY(c.note()->isHidden());
    }

    // Window-modal over the game, and at the game's scale in full screen, the square kept.
    void modalAndScaled() {
        Chooser& c = openOn({1000, 750});
        QCOMPARE(c.windowModality(), Qt::WindowModal);
        QCOMPARE(c.parentWidget(), fx_->main.get());
        const QSize laidOut = c.size();
        QTest::keyClick(c.frame(), Qt::Key_Minus);
        const QRect square = c.square();
        // Scaling changes the window and frame sizes but must keep the square, which is held in
        // photo pixels.
        c.setScale(1.25);
        QCOMPARE(c.size(), laidOut * 1.25);
        QCOMPARE(c.frame()->size(), QSize(500, 500));
        QCOMPARE(c.square(), square);
        // Larger than the screen allows: as large as fits, buttons and all.
        c.setScale(3.0);
        const QRect area = c.screen()->availableGeometry();
        QVERIFY(c.height() <= area.height() && c.height() > laidOut.height());
        QVERIFY(c.geometry().bottom() <= area.bottom());
        QCOMPARE(c.square(), square);
        c.setScale(1.0);
        QCOMPARE(c.size(), laidOut);
    }

    // A screen reader hears what the window is and what each key does, on the window and on
    // the frame that has the focus.
    void screenReaderHearsTheKeys() {
        Chooser& c = openOn({1000, 750});
        // Both the window and the focused frame must name themselves and describe every key.
        for (QObject* o : {static_cast<QObject*>(&c), static_cast<QObject*>(c.frame())}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
            QVERIFY(a);
            QVERIFY(!a->text(QAccessible::Name).isEmpty());
            const QString keys = a->text(QAccessible::Description);
            for (const char* word : {"Arrow", "plus", "minus", "Return", "Escape"}) {
                QVERIFY2(keys.contains(QLatin1String(word)), qPrintable(keys));
            }
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(&c)->role(), QAccessible::Window);
        QCOMPARE(QAccessible::queryAccessibleInterface(c.frame())->role(), QAccessible::Graphic);
        QCOMPARE(QAccessible::queryAccessibleInterface(c.cmdPlay())->text(QAccessible::Name),
                 QStringLiteral("Play !"));
    }
};

QTEST_MAIN(TestChooser)
#include "tst_chooser.moc"
