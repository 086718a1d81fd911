// The game's windows on a real Wayland compositor, as its screenshot shows them: the game
// window wears its own caption bar (no maximise box), and the hint opens beside it, clear of
// the Back, Next and hint buttons. tests/e2e/test_wayland.sh runs this under weston with its
// screenshooter allowed; on any other platform it skips.
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <cstring>

#include "widgets/captionbar.h"
#include "windows/hint.h"
#include "windowsfixture.h"

using namespace wfix;

namespace {

// One picture of the compositor's whole output, from weston's screenshooter.
QImage shoot(QString* why) {
    QTemporaryDir dir;
    QProcess shooter;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("WAYLAND_DEBUG"));  // the protocol log is the game's
    shooter.setProcessEnvironment(env);
    shooter.setWorkingDirectory(dir.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(20000) || shooter.exitCode() != 0) {
        *why = QStringLiteral("weston-screenshooter failed: ") +
               QString::fromLocal8Bit(shooter.readAllStandardError());
        return QImage();
    }
    const QStringList shots = QDir(dir.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    if (shots.isEmpty()) {
        *why = QStringLiteral("weston-screenshooter saved no picture");
        return QImage();
    }
    return rgb(QImage(dir.filePath(shots.constFirst())));
}

// The output once it is still: two pictures alike, so no fade or zoom of a window appearing
// is caught half way.
QImage screenshot(QString* why) {
    QImage last = shoot(why);
    for (int tries = 0; !last.isNull() && tries < 20; ++tries) {
        QTest::qWait(100);
        const QImage next = shoot(why);
        if (next == last) {
            break;
        }
        last = next;
    }
    // Kept for a person to look at, where the script asks for it.
    const QString keep = qEnvironmentVariable("TESSARO_SHOTS");
    if (!keep.isEmpty() && !last.isNull()) {
        last.save(QDir(keep).filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                                      QStringLiteral(".png")));
    }
    return last;
}

// Where `window`, as it paints itself, shows whole in `shot`; (-1, -1) when nowhere.
QPoint findWindow(const QImage& shot, QWidget* window) {
    const QImage needle = rgb(window->grab().toImage());
    const int w = needle.width();
    const int h = needle.height();
    for (int y = 0; y + h <= shot.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        const auto* first = reinterpret_cast<const QRgb*>(needle.constScanLine(0));
        for (int x = 0; x + w <= shot.width(); ++x) {
            if (row[x] != first[0] || std::memcmp(row + x, first, size_t(w) * 4) != 0) {
                continue;
            }
            bool whole = true;
            for (int r = 1; whole && r < h; ++r) {
                whole = std::memcmp(reinterpret_cast<const QRgb*>(shot.constScanLine(y + r)) + x,
                                    needle.constScanLine(r), size_t(w) * 4) == 0;
            }
            if (whole) {
                return QPoint(x, y);
            }
        }
    }
    return QPoint(-1, -1);
}

// Whether the part of `shot` at `at` is `part` exactly, as far as the screen reaches.
bool shows(const QImage& shot, QPoint at, const QImage& part) {
    const QRect onScreen = QRect(at, part.size()).intersected(shot.rect());
    if (onScreen.isEmpty()) {
        return false;
    }
    return shot.copy(onScreen) == part.copy(onScreen.translated(-at));
}

}  // namespace

class TestWayland : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> fx = std::make_unique<Fixture>();  // made fresh for each test

  private slots:
    void initTestCase() {
        Fixture::initCase();
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            QSKIP("for a Wayland compositor: tests/e2e/test_wayland.sh runs it under weston");
        }
    }
    void init() {
        fx = std::make_unique<Fixture>();
        fx->setUp();
    }
    void cleanup() { fx->tearDown(); }

    void mainWearsItsOwnCaptionWithoutMaximiseBox() {
        Main& m = fx->shownMain();
        QWidget* window = &m;
        // Qt draws no title bar of its own around the window...
        QCOMPARE(window->windowHandle()->frameMargins(), QMargins());
        // ...the game's own bar has a minimise and a close box, and no other.
        auto* bar = window->findChild<CaptionBar*>();
        QVERIFY(bar);
        QVERIFY(bar->minimiseBox() && bar->closeBox());
        QCOMPARE(bar->findChildren<QAbstractButton*>().size(), 2);
        QCOMPARE(bar->mapTo(window, QPoint(0, 0)), QPoint(1, 1));
        QCOMPARE(bar->shownText(), m.windowTitle());

        // And that is what the compositor shows: the window as it paints itself, bar and all.
        QTest::qWait(300);
        QString why;
        const QImage shot = screenshot(&why);
        QVERIFY2(!shot.isNull(), qPrintable(why));
        const QPoint at = findWindow(shot, window);
        QVERIFY2(at.x() >= 0, "the game window is not on the compositor's screen as it paints");
        qInfo("the game window shows at %d,%d", at.x(), at.y());

        // Its minimise box asks the compositor to minimise it (the script reads the request).
        click(bar->minimiseBox());
        QTest::qWait(100);
    }

    void hintOpensBesideMainClearOfItsControls() {
        Main& m = fx->shownMain();
        m.cmdHint_Click();
        QWidget* hint = m.hint();
        QVERIFY(QTest::qWaitForWindowExposed(hint));
        // A popup of the game window, placed by the game: what the compositor configured it to
        // (Qt applies that) is right of the game window, top edges level.
        QCOMPARE(hint->windowType(), Qt::ToolTip);
        QCOMPARE(hint->windowHandle()->transientParent(), m.windowHandle());
        const QRect main = m.geometry();
        const QPoint offset = hint->geometry().topLeft() - main.topLeft();
        QVERIFY2(offset.x() > main.width() && offset.y() == 0,
                 qPrintable(QStringLiteral("the hint is at %1,%2 from the game window, %3 px wide")
                                .arg(offset.x())
                                .arg(offset.y())
                                .arg(main.width())));

        QTest::qWait(300);
        QString why;
        const QImage shot = screenshot(&why);
        QVERIFY2(!shot.isNull(), qPrintable(why));
        const QImage game = rgb(m.grab().toImage());
        const QPoint at = findWindow(shot, &m);
        QVERIFY2(at.x() >= 0, "the game window is not on the screen whole: something covers it");
        // The controls show as the game window paints them: nothing lies over them.
        for (QWidget* control : std::initializer_list<QWidget*>{m.cmdMove(0), m.cmdMove(1),
                                                                m.cmdHint(), m.cmdLoad()}) {
            const QRect r(control->mapTo(&m, QPoint(0, 0)), control->size());
            QVERIFY2(shows(shot, at + r.topLeft(), game.copy(r)),
                     qPrintable(control->objectName() + QStringLiteral(" is covered")));
        }
        // The hint shows at its place beside the game window, as far as the screen reaches.
        QVERIFY2(shows(shot, at + offset, rgb(hint->grab().toImage())),
                 qPrintable(QStringLiteral("the hint does not show at %1,%2")
                                .arg(at.x() + offset.x())
                                .arg(at.y() + offset.y())));
        qInfo("the game window shows at %d,%d, the hint at %d,%d", at.x(), at.y(),
              at.x() + offset.x(), at.y() + offset.y());
    }

    // Full screen: the compositor gives the game window the whole output; the caption goes,
    // the game grows, and the hint opens over it in the top right corner, whole on the screen.
    // Leaving gives back the window as it was.
    void fullScreenFillsTheOutput() {
        Main& m = fx->shownMain();
        const QSize windowed = m.size();
        auto* bar = m.findChild<CaptionBar*>();
        m.setFullScreen(true);
        QTRY_COMPARE_WITH_TIMEOUT(m.size(), m.screen()->geometry().size(), 5000);
        QVERIFY(!bar->isVisible());
        QTRY_VERIFY(m.Picture2()->width() > 400);

        m.cmdHint_Click();
        QWidget* hint = m.hint();
        QVERIFY(QTest::qWaitForWindowExposed(hint));
        const QPoint offset = hint->geometry().topLeft() - m.geometry().topLeft();
        QVERIFY(offset.x() + hint->width() <= m.width() && offset.y() >= 0);
        QTest::qWait(300);
        QString why;
        const QImage shot = screenshot(&why);
        QVERIFY2(!shot.isNull(), qPrintable(why));
        QVERIFY2(shows(shot, offset, rgb(hint->grab().toImage())),
                 "the hint does not show whole over the full-screen game");
        const QRect board(m.Picture2()->mapTo(&m, QPoint(0, 0)), m.Picture2()->size());
        QVERIFY2(shows(shot, board.topLeft(), rgb(m.grab(board).toImage())),
                 "the board does not show as the game paints it");
        qInfo("full screen %dx%d, board %dx%d at %d,%d, hint at %d,%d", m.width(), m.height(),
              board.width(), board.height(), board.x(), board.y(), offset.x(), offset.y());

        click(hint->findChild<ClassicButton*>(QStringLiteral("Command1")));
        m.setFullScreen(false);
        QTRY_COMPARE_WITH_TIMEOUT(m.size(), windowed, 5000);
        QVERIFY(bar->isVisible());
    }

    // Out of full screen by the keys, as often as the player likes: the compositor is asked
    // to unset it before the window takes its size again (a fixed size it sees while the
    // window is still full screen is a protocol error that ends the game), and the window
    // comes back at its size, wearing its caption, as the compositor shows it.
    void leavesFullScreenByItsKeys_data() {
        QTest::addColumn<int>("outKey");
        QTest::newRow("F11, then Escape") << int(Qt::Key_Escape);
        QTest::newRow("F11 twice") << int(Qt::Key_F11);
    }
    void leavesFullScreenByItsKeys() {
        QFETCH(int, outKey);
        Main& m = fx->shownMain();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        // A compositor gives the keyboard to a window the user chose; the keys go to it here.
        QApplication::setActiveWindow(&m);
        const QSize windowed = m.size();
        auto* bar = m.findChild<CaptionBar*>();
        for (int round = 0; round < 2; ++round) {
            QTest::keyClick(&m, Qt::Key_F11);
            QTRY_COMPARE_WITH_TIMEOUT(m.size(), m.screen()->geometry().size(), 5000);
            QTRY_VERIFY(m.Picture2()->width() > 400);
            QTest::keyClick(&m, Qt::Key(outKey));
            QVERIFY(!m.fullScreen());
            QTRY_COMPARE_WITH_TIMEOUT(m.size(), windowed, 5000);
            QCOMPARE(m.minimumSize(), windowed);
            QCOMPARE(m.maximumSize(), windowed);
            QVERIFY(!m.windowHandle()->windowStates().testFlag(Qt::WindowFullScreen));
            QVERIFY(bar->isVisible());
            QCOMPARE(m.Picture2()->width(), 400);
        }
        QTest::qWait(300);
        QString why;
        const QImage shot = screenshot(&why);
        QVERIFY2(!shot.isNull(), qPrintable(why));
        const QPoint at = findWindow(shot, &m);
        QVERIFY2(at.x() >= 0, "back from full screen, the game window does not show as it paints");
        qInfo("back from full screen twice: %dx%d at %d,%d", m.width(), m.height(), at.x(), at.y());
    }
};

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
