// Full screen, on screens of three shapes (the offscreen platform is given them): the whole
// game scaled uniformly, centred on the game's ground, played at the scale, and back to the
// exact window; the window system's own way into full screen and out of it.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include "help/helpviewer.h"
#include "help/helpwindow.h"
#include "widgets/boardview.h"
#include "windows/about.h"
#include "windows/hint.h"
#include "windows/start.h"
#include "windowsfixture.h"

using namespace wfix;

namespace {

QScreen* screenNamed(const QString& name) {
    for (QScreen* s : QGuiApplication::screens()) {
        if (s->name() == name) {
            return s;
        }
    }
    return nullptr;
}

}  // namespace

class TestFullScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> fx_ = std::make_unique<Fixture>();  // made fresh for each test

  private slots:
    void initTestCase() {
        Fixture::initCase();
        QVERIFY(screenNamed("wide"));
    }
    void init() {
        fx_ = std::make_unique<Fixture>();
        fx_->setUp();
    }
    void cleanup() { fx_->tearDown(); }

    // Full screen: the whole game scaled uniformly to the screen and centred on the game's
    // ground; a click at a scaled cell swaps the right tiles, the board shows the picture at
    // the scale, and F11 puts every control back exactly where it was.
    void fullScreen_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("wide 1920 x 1080") << "wide";
        QTest::newRow("4:3 1024 x 768") << "four-three";
        QTest::newRow("tall 900 x 1400") << "tall";
    }
    void fullScreen() {
        QFETCH(QString, name);
        fx_->setUp(solvedDeal());
        Main& m = fx_->shownMain();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QScreen* on = screenNamed(name);
        QVERIFY(on);
        m.windowHandle()->setScreen(on);
        const QSize screen = on->geometry().size();
        const QSize windowed = m.size();
        QWidget* area = client(m);
        QHash<QWidget*, QRect> laidOut;
        for (QWidget* w : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            laidOut.insert(w, w->geometry());
        }

        m.cmdHint_Click();  // open across the change, never over the board
        QTest::keyClick(&m, Qt::Key_F11);
        QVERIFY(m.fullScreen());
        QTRY_COMPARE(m.size(), screen);
        QTRY_VERIFY(area->width() > Main::ClientWidth);
        const qreal s = area->width() / qreal(Main::ClientWidth);
        const QWidget* stage = area->parentWidget();
        // Fits and fills one way (a wide screen may give a little of it to the hint's place).
        QVERIFY(stage->width() <= screen.width() && stage->height() <= screen.height());
        QVERIFY2(
            stage->width() >= screen.width() * 0.98 || stage->height() >= screen.height() * 0.98,
            qPrintable(QStringLiteral("%1 x %2").arg(stage->width()).arg(stage->height())));
        QVERIFY(qAbs(area->height() - Main::ClientHeight * s) <= 1);
        for (auto it = laidOut.cbegin(); it != laidOut.cend(); ++it) {
            const QRect want(
                QPoint(qRound(it->left() * s), qRound(it->top() * s)),
                QPoint(qRound((it->right() + 1) * s) - 1, qRound((it->bottom() + 1) * s) - 1));
            const QRect got = it.key()->geometry();
            QVERIFY2((got.topLeft() - want.topLeft()).manhattanLength() <= 2 &&
                         (got.bottomRight() - want.bottomRight()).manhattanLength() <= 2,
                     qPrintable(it.key()->objectName()));
        }

        const auto overBoard = [&m] {
            const QRect board(m.Picture2()->mapToGlobal(QPoint(0, 0)), m.Picture2()->size());
            return m.hint()->frameGeometry().intersects(board);
        };
        QVERIFY(m.hint()->isVisible());
        QVERIFY(m.geometry().contains(m.hint()->geometry()));
        QVERIFY(!overBoard());
        if (name != u"four-three") {
            // The hint has a place of its own beside the game or below it: no control covered.
            for (const QWidget* c : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QRect at(c->mapToGlobal(QPoint(0, 0)), c->size());
                QVERIFY2(c->objectName() == u"Image2" || !m.hint()->frameGeometry().intersects(at),
                         qPrintable(c->objectName()));
            }
        }
        m.hint()->Command1_Click();
        // In the middle across, the menu bar at the top or the game in the middle both ways.
        QTRY_VERIFY(qAbs(stage->geometry().center().x() - m.rect().center().x()) <= 2);
        QVERIFY(stage->y() == 0 ||
                qAbs(stage->geometry().center().y() - m.rect().center().y()) <= 2);

        const QImage shot = m.grab().toImage();
        // The margins in the game's ground colour.
        QCOMPARE(shot.pixelColor(stage->x() > 0 ? QPoint(1, screen.height() / 2)
                                                : QPoint(screen.width() / 2, 1)),
                 QColor(0xBE, 0xB8, 0xAD));
        // The board is the picture at the scale.
        BoardView* board = m.Picture2();
        const QImage shown = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage want =
            m.controller()
                .Picture1()
                .convertToFormat(QImage::Format_RGB32)
                .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double boardOff = meanDifference(shown, want);
        QVERIFY2(boardOff <= 2, qPrintable(QString::number(boardOff)));
        // The backdrop, kept as its corners, looks as its sharpest art stretched to it.
        const QImage backdrop =
            area->findChild<QWidget*>(QStringLiteral("Image2"))->grab().toImage();
        const double backdropOff = meanDifference(
            backdrop,
            QImage(QStringLiteral(":/art/backdrop@4x.png"))
                .scaled(backdrop.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        QVERIFY2(backdropOff < 1.5, qPrintable(QString::number(backdropOff)));

        // A click in the middle of cell 5 as scaled, then in cell 10: the two swap.
        const auto scaledCentre = [&](int cell) {
            const QRect r(QPoint(100 * (cell % 4), 100 * (cell / 4)), QSize(100, 100));
            return (QPointF(r.center()) * s).toPoint();
        };
        QTest::mouseClick(board, Qt::LeftButton, {}, scaledCentre(5));
        QTest::mouseClick(board, Qt::LeftButton, {}, scaledCentre(10));
        QCOMPARE(m.board().cell(5).tile, 10);
        QCOMPARE(m.board().cell(10).tile, 5);

        QTest::keyClick(&m, Qt::Key_F11);
        QVERIFY(!m.fullScreen());
        QTRY_COMPARE(m.size(), windowed);
        QCOMPARE(m.minimumSize(), windowed);
        QCOMPARE(m.maximumSize(), windowed);
        QCOMPARE(area->size(), QSize(Main::ClientWidth, Main::ClientHeight));
        for (auto it = laidOut.cbegin(); it != laidOut.cend(); ++it) {
            QCOMPARE(it.key()->geometry(), it.value());
        }
        // Escape leaves full screen too, and does nothing in the window.
        QTest::keyClick(&m, Qt::Key_F11);
        QVERIFY(m.fullScreen());
        QTest::keyClick(&m, Qt::Key_Escape);
        QVERIFY(!m.fullScreen());
        QTest::keyClick(&m, Qt::Key_Escape);
        QVERIFY(!m.fullScreen());
        QTRY_COMPARE(m.size(), windowed);
    }

    // A full-screen state the window system gives (its own key or menu) is the game's full
    // screen, and its way back the game's way back; maximising is still undone.
    void followsTheWindowSystem() {
        Main& m = fx_->shownMain();
        const QSize windowed = m.size();
        m.windowHandle()->setScreen(screenNamed("wide"));
        m.windowHandle()->setWindowStates(Qt::WindowFullScreen);
        QTRY_VERIFY(m.fullScreen());
        QTRY_COMPARE(m.size(), QSize(1920, 1080));
        QTRY_VERIFY(client(m)->width() > Main::ClientWidth);
        m.windowHandle()->setWindowStates(Qt::WindowNoState);
        QTRY_VERIFY(!m.fullScreen());
        QTRY_COMPARE(m.size(), windowed);
        QCOMPARE(m.minimumSize(), windowed);
        QCOMPARE(client(m)->size(), QSize(Main::ClientWidth, Main::ClientHeight));

        m.windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTRY_VERIFY(!(m.windowState() & Qt::WindowMaximized));
        QVERIFY(!m.fullScreen());
        QTRY_COMPARE(m.size(), windowed);
    }

    // In full screen on the 1920 x 1080 screen, the windows a child must answer grow with the
    // game: "You Win !", the hint, About and the Start card of a game started full screen, each
    // button at least twice its laid-out size, answering a tap at its middle, over the game; out of
    // full screen, everything as laid out again.
    void ownedWindowsGrowWithTheGame() {
        const auto twice = [](QWidget* b, QSize laidOut) {
            return b->width() >= 2 * laidOut.width() && b->height() >= 2 * laidOut.height();
        };
        const auto tap = [](QWidget* b) {
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        };
        {
            // The Start card: full screen on its screen, START where a finger finds it.
            Start start;
            start.setScreen(screenNamed("wide"));
            start.setFullScreen(true);
            start.show();
            QVERIFY(QTest::qWaitForWindowExposed(&start));
            QTRY_COMPARE(start.size(), QSize(1920, 1080));
            QVERIFY2(twice(start.Command1(), {73, 25}),
                     qPrintable(QStringLiteral("START is %1 x %2")
                                    .arg(start.Command1()->width())
                                    .arg(start.Command1()->height())));
            QSignalSpy finished(&start, &Start::finished);
            tap(start.Command1());
            QCOMPARE(finished.count(), 1);
            QCOMPARE(finished.at(0).at(0).toBool(), true);
        }

        Main& m = fx_->shownMain();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        m.windowHandle()->setScreen(screenNamed("wide"));
        QTest::keyClick(&m, Qt::Key_F11);
        QTRY_COMPARE(m.size(), QSize(1920, 1080));
        QTRY_VERIFY(m.Picture2()->width() >= 800);
        const QRect board(m.Picture2()->mapToGlobal(QPoint(0, 0)), m.Picture2()->size());

        m.cmdHint_Click();
        Hint* hint = m.hint();
        QVERIFY(QTest::qWaitForWindowExposed(hint));
        QVERIFY(twice(hint->Command1(), {89, 25}));
        QVERIFY(twice(hint->imgHint(), {200, 200}));
        QVERIFY(m.geometry().contains(hint->geometry()));  // in sight
        QVERIFY(!hint->geometry().intersects(board));
        QCOMPARE(hint->windowHandle()->transientParent(), m.windowHandle());
        tap(hint->Command1());
        QTRY_VERIFY(!hint->isVisible());

        Win* win = m.win();
        win->open();
        QVERIFY(QTest::qWaitForWindowExposed(win));
        QVERIFY(twice(win->Command1(), {57, 33}));
        QVERIFY(m.geometry().contains(win->geometry()));
        QCOMPARE(win->windowHandle()->transientParent(), m.windowHandle());
        QSignalSpy ok(win, &Win::okClicked);
        tap(win->Command1());
        QCOMPARE(ok.count(), 1);
        QTRY_VERIFY(!win->isVisible());

        m.About1_Click();
        About* about = m.about();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QVERIFY(twice(about->Command1(), {65, 25}));
        QVERIFY(m.geometry().contains(about->geometry()));
        tap(about->Command1());
        QTRY_VERIFY(!about->isVisible());

        // The help viewer at the scale too, in sight.
        m.Contents_Click();
        help::HelpWindow* viewer = help::helpWindow();
        QVERIFY(viewer && QTest::qWaitForWindowExposed(viewer));
        QVERIFY2(viewer->width() >= 1100 && viewer->height() >= 1000,
                 qPrintable(QStringLiteral("%1 x %2").arg(viewer->width()).arg(viewer->height())));
        QVERIFY(m.screen()->geometry().contains(viewer->frameGeometry()));
        viewer->close();

        // Qt's own message box over the game: its text at the game's scale, its OK grown
        // by the text it holds (Qt's own padding stays as it is).
        const auto messageOk = [&m] {
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tessaro"), QStringLiteral("!"),
                            QMessageBox::Ok, &m);
            QAbstractButton* button = box.button(QMessageBox::Ok);
            return std::make_pair(button->fontMetrics().height(), button->sizeHint());
        };
        const auto [fullText, fullOk] = messageOk();

        m.setFullScreen(false);
        QTRY_VERIFY(m.width() < 1000);
        const auto [windowedText, windowedOk] = messageOk();
        QVERIFY(fullText >= 2 * windowedText - 1);
        QVERIFY(fullOk.height() - windowedOk.height() >= fullText - windowedText - 1);
        QCOMPARE(about->Command1()->size(), QSize(65, 25));
        QCOMPARE(hint->Command1()->size(), QSize(89, 25));
        QCOMPARE(hint->size(), QSize(233, 275));
        win->open();
        QVERIFY(QTest::qWaitForWindowExposed(win));
        QCOMPARE(win->Command1()->size(), QSize(57, 33));
        QTRY_COMPARE(win->size(), QSize(217, 103));
        win->done(QDialog::Rejected);
    }
};

// Three screens side by side for the offscreen platform, before the application starts.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        return 1;
    }
    file.write(R"({"screens": [
        {"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "four-three", "x": 1920, "y": 0, "width": 1024, "height": 768,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "tall", "x": 2944, "y": 0, "width": 900, "height": 1400,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    TestFullScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fullscreen.moc"
