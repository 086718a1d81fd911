// A window's own caption bar: the title shown whole unless it cannot fit, the close box asks
// the window to close, the game window's minimise box minimises it, and dragging the bar moves
// the window.
#include <QtTest>

#include "widgets/captionbar.h"

namespace {

// Counts close requests and refuses them, as a window that decides for itself does.
class Window : public QWidget {
  public:
    Window() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {}
    int closeRequests = 0;

  protected:
    void closeEvent(QCloseEvent* e) override {
        ++closeRequests;
        e->ignore();
    }
};

}  // namespace

class TestCaptionBar : public QObject {
    Q_OBJECT

  private slots:
    void framesTheClientArea() {
        Window w;
        QPalette pal = w.palette();
        pal.setColor(QPalette::Window, QColor(0x10, 0x80, 0x20));
        w.setPalette(pal);
        w.setAutoFillBackground(true);
        QWidget* client = frameWithCaption(&w, {100, 60});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.size(), QSize(102, 62 + CaptionBar::kHeight));
        QCOMPARE(client->geometry(), QRect(1, 1 + CaptionBar::kHeight, 100, 60));
        const QImage shot = w.grab().toImage();
        QCOMPARE(shot.pixelColor(client->geometry().center()), QColor(0x10, 0x80, 0x20));
        // A border all round, darker than the ground.
        for (const QPoint at : {QPoint(0, 40), QPoint(101, 40), QPoint(50, w.height() - 1)}) {
            QVERIFY2(shot.pixelColor(at).lightness() < 80, qPrintable(QString::number(at.x())));
        }
    }

    void showsTheTitleWholeWhenItFits_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short, spaces kept") << 231 << " Your Tessaro Hint ! " << true;
        QTest::newRow("longer translation") << 231 << " Dein Tessaro-Tipp zum Bild ! " << true;
        QTest::newRow("too long for the bar") << 120 << " Your Tessaro Hint ! " << false;
    }
    void showsTheTitleWholeWhenItFits() {
        QFETCH(int, width);
        QFETCH(QString, title);
        QFETCH(bool, whole);
        Window w;
        w.setWindowTitle(QStringLiteral("before"));
        frameWithCaption(&w, {width, 40});
        auto* bar = w.findChild<CaptionBar*>();
        QVERIFY(bar);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setWindowTitle(title);  // a later title is followed
        const int advance = QFontMetrics(bar->font()).horizontalAdvance(title);
        QCOMPARE(advance <= bar->textRect().width(), whole);
        if (whole) {
            QCOMPARE(bar->shownText(), title);
        } else {
            QVERIFY(bar->shownText().endsWith(QChar(0x2026)));
            QVERIFY(QFontMetrics(bar->font()).horizontalAdvance(bar->shownText()) <=
                    bar->textRect().width());
        }
        QVERIFY(!bar->textRect().intersects(bar->closeBox()->geometry()));
    }

    void closeBoxAsksTheWindowToClose() {
        Window w;
        frameWithCaption(&w, {100, 60});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* box = w.findChild<CaptionBar*>()->closeBox();
        QVERIFY(box->isVisible());
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QCOMPARE(w.closeRequests, 1);
        QVERIFY(w.isVisible());  // the window decides
    }

    // The game window's bar where Qt would draw a title bar with a maximise box: minimise and
    // close only, the title clear of both, the body under it sized by its own layout.
    void gameWindowBarMinimisesAndHasNoMaximiseBox() {
        Window w;
        QWidget* body = frameWithCaption(&w, true);
        body->setFixedSize(300, 80);
        w.setWindowTitle(QStringLiteral(" Tessaro 4.0  -  Copyright"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* bar = w.findChild<CaptionBar*>();
        QVERIFY(bar && bar->minimiseBox());
        QCOMPARE(bar->findChildren<QAbstractButton*>().size(), 2);
        QCOMPARE(w.size(), QSize(302, 82 + CaptionBar::kHeight));
        QCOMPARE(body->geometry(), QRect(1, 1 + CaptionBar::kHeight, 300, 80));
        for (QAbstractButton* box : {bar->minimiseBox(), bar->closeBox()}) {
            QVERIFY(box->isVisible() && bar->rect().contains(box->geometry()));
            QVERIFY(!bar->textRect().intersects(box->geometry()));
        }
        QVERIFY(!bar->minimiseBox()->geometry().intersects(bar->closeBox()->geometry()));
        QCOMPARE(bar->shownText(), w.windowTitle());
        QTest::mouseClick(bar->minimiseBox(), Qt::LeftButton, {},
                          bar->minimiseBox()->rect().center());
        QTRY_VERIFY(w.isMinimized());
        QCOMPARE(w.closeRequests, 0);
    }

    void draggingTheBarMovesTheWindow() {
        Window w;
        frameWithCaption(&w, {100, 60});
        w.move(50, 50);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* bar = w.findChild<CaptionBar*>();
        const QPoint from = w.pos();
        QTest::mousePress(bar, Qt::LeftButton, {}, {20, 8});
        QTest::mouseMove(bar, {60, 38});
        QTest::mouseRelease(bar, Qt::LeftButton, {}, {60, 38});
        // Offscreen has no window manager to move it, so the bar moves it itself.
        QTRY_COMPARE(w.pos(), from + QPoint(40, 30));
    }
};

QTEST_MAIN(TestCaptionBar)
#include "tst_captionbar.moc"
