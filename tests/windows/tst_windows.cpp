// The windows around the board: the Start card, the Hint, the help menu, About and Exit.
#include <QLabel>
#include <QTemporaryDir>

#include "platform/app.h"
#include "platform/captionbar.h"
#include "platform/helpwindow.h"
#include "windows/about.h"
#include "windows/hint.h"
#include "windows/start.h"
#include "windowsfixture.h"

using namespace wfix;
using platform::form;
using platform::formExists;

namespace {

const QString kHomePage = QStringLiteral("https://www.pebblewick.example/");

QString helpPath() {
    return platform::App::DataPath() + QStringLiteral("/help/Tessaro.html");
}

// Hides the game's help file for one test and always puts it back.
class HiddenHelpFile {
  public:
    HiddenHelpFile() { ok_ = QFile::rename(helpPath(), aside()); }
    ~HiddenHelpFile() { restore(); }
    bool ok() const { return ok_; }
    static QString aside() { return helpPath() + QStringLiteral(".hidden-by-test"); }
    // A run that died half-way left the file aside: bring it back.
    static void restore() {
        if (QFile::exists(aside()) && !QFile::exists(helpPath())) {
            QFile::rename(aside(), helpPath());
        }
    }

  private:
    bool ok_ = false;
};

int visibleWindowsNamed(const QString& name) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        n += (w->objectName() == name && w->isVisible()) ? 1 : 0;
    }
    return n;
}

int helpWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        n += qobject_cast<platform::HelpWindow*>(w) ? 1 : 0;
    }
    return n;
}

}  // namespace

class TestWindows : public QObject {
    Q_OBJECT
    Fixture fx_;
    QTemporaryDir dir_;

  private slots:
    void initTestCase() {
        Fixture::initCase();
        HiddenHelpFile::restore();
        QVERIFY2(QFile::exists(helpPath()), "build the tessaro_files target first");
        QVERIFY(dir_.isValid());
    }
    void init() { fx_.setUp(); }
    void cleanup() {
        fx_.tearDown();
        HiddenHelpFile::restore();
    }

    void cancelEndsWithoutTheGame() {
        Start& start = form<Start>();
        start.Load();  // the card shows itself
        QVERIFY(start.window()->isVisible());
        click(start.Command2());
        QVERIFY(!start.isLoaded());
        QTRY_VERIFY(fx_.lastUnloaded);
        QCOMPARE(platform::loadedFormCount(), 0);
        QVERIFY(!formExists<Main>());
        QCOMPARE(fx_.sound.rolled, QStringList());
    }

    // START: the card goes first, then the game is made (its start cue) and shown, and the
    // program does not end in between although for a moment no window is loaded.
    void startOpensTheGame() {
        Start& start = form<Start>();
        start.Load();
        QStringList events;
        connect(&start, &platform::Form::unloaded, this, [&events] {
            events << (formExists<Main>() ? "Start unloaded after Main was made"
                                          : "Start unloaded");
        });
        fx_.sound.onRoll = [&](const QString& file) {
            if (file == platform::cueFile(platform::Cue::Start)) {
                events << (form<Start>().isLoaded() ? "start cue with Start up" : "start cue");
            }
        };
        click(start.Command1());

        QCOMPARE(events, (QStringList{"Start unloaded", "start cue"}));
        QVERIFY(!start.isLoaded());
        QVERIFY(formExists<Main>());
        Main& m = form<Main>();
        QVERIFY(m.window()->isVisible());
        QVERIFY(m.isActiveForm());
        QTRY_COMPARE(QApplication::activeWindow(), m.window());
        QTest::qWait(50);
        QVERIFY(!fx_.lastUnloaded);
        QCOMPARE(fx_.sound.count(platform::Cue::Start), 1);
    }

    // Steps: open (the hint button), close (its Close button), x (a close from the window
    // system, Alt+F4), box (the close box of its caption bar),
    // next, back, own (an own picture played).
    void hint_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("shown");
        QTest::newRow("open") << "open" << true;
        QTest::newRow("open, Next") << "open next" << true;
        QTest::newRow("open, Back") << "open back" << true;
        QTest::newRow("open, own picture") << "open own" << true;
        QTest::newRow("open, close, Next, open") << "open close next open" << true;
        QTest::newRow("open, title-bar close, Next, open") << "open x next open" << true;
        QTest::newRow("open, close box") << "open box" << false;
        QTest::newRow("open, close box, open") << "open box open" << true;
        QTest::newRow("open twice") << "open open" << true;
        QTest::newRow("open, Next, open again") << "open next open" << true;
        QTest::newRow("open, close") << "open close" << false;
    }
    void hint() {
        QFETCH(QString, steps);
        QFETCH(bool, shown);
        Main& m = fx_.shownMain();
        const QString own = dir_.filePath(QStringLiteral("own.bmp"));
        QImage img(400, 400, QImage::Format_RGB32);
        img.fill(QColor(0x20, 0x90, 0x40));
        QVERIFY(img.save(own));
        fx_.answer = [own] { return own; };

        for (const QString& step : steps.split(' ')) {
            if (step == u"open") {
                click(m.cmdHint());
            } else if (step == u"close") {
                click(form<Hint>().Command1());
            } else if (step == u"box") {
                auto* bar = form<Hint>().window()->findChild<platform::CaptionBar*>();
                QVERIFY(bar);
                click(bar->closeBox());
            } else if (step == u"x") {
                form<Hint>().window()->close();  // the form decides; the window stays until Unload
            } else if (step == u"next" || step == u"back") {
                click(m.cmdMove(step == u"next" ? 1 : 0));
            } else if (step == u"own") {
                click(m.cmdLoad());
            }
        }

        QCOMPARE(visibleWindowsNamed(QStringLiteral("Hint")), shown ? 1 : 0);
        if (shown) {
            Hint& hint = form<Hint>();
            QVERIFY(hint.imgHint()->picture() == m.Picture1()->picture());
            QCOMPARE(hint.imgHint()->size(), QSize(200, 200));
        }
    }

    void help_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("heading");
        QTest::newRow("How to Use") << "Contents" << 3 << 0 << "contents"
                                    << "How to Use Tessaro";
        QTest::newRow("Ordering Information") << "Ordering" << 1 << 6 << "context-6"
                                              << "Ordering Information";
        QTest::newRow("License Agreement") << "License" << 1 << 7 << "context-7"
                                           << "License Agreement";
    }
    void help() {
        QFETCH(QString, item);
        QFETCH(int, command);
        QFETCH(int, context);
        QFETCH(QString, topic);
        QFETCH(QString, heading);
        Main& m = fx_.shownMain();
        action(m, item.toLatin1().constData())->trigger();

        QCOMPARE(platform::App::HelpFile(), helpPath());
        QCOMPARE(m.CommonDialog1().HelpFile, helpPath());
        QCOMPARE(int(m.CommonDialog1().HelpCommand), command);
        QCOMPARE(int(m.CommonDialog1().HelpContext), context);
        platform::HelpWindow* viewer = platform::helpWindow();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->currentTopic(), topic);
        QVERIFY2(viewer->displayedText().contains(heading), qPrintable(viewer->displayedText()));

        // Asking again, or for another topic, reuses the one viewer.
        action(m, "Contents")->trigger();
        action(m, item.toLatin1().constData())->trigger();
        QCOMPARE(platform::helpWindow(), viewer);
        QCOMPARE(helpWindows(), 1);
        QCOMPARE(viewer->currentTopic(), topic);
        QCOMPARE(fx_.messages.size(), 0);
    }

    void missingHelpFileIsSaidByTheViewer() {
        Main& m = fx_.shownMain();
        const QList<core::TileRef> before = [&m] {
            QList<core::TileRef> t;
            for (int i = 0; i < m.board().cellCount(); ++i) {
                t << m.board().cell(i);
            }
            return t;
        }();
        HiddenHelpFile hidden;
        QVERIFY(hidden.ok());
        action(m, "Ordering")->trigger();

        platform::HelpWindow* viewer = platform::helpWindow();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->currentTopic(), QString());
        QVERIFY2(viewer->displayedText().contains(QStringLiteral("could not be found")),
                 qPrintable(viewer->displayedText()));
        QCOMPARE(fx_.messages.size(), 0);
        QCOMPARE(platform::App::HelpFile(), helpPath());
        QVERIFY(m.window()->isVisible());
        for (int i = 0; i < m.board().cellCount(); ++i) {
            QCOMPARE(m.board().cell(i), before[i]);
        }
    }

    // The pointing hand is the web address's alone.
    void aboutHandCursorOnlyOnTheAddress() {
        Main& m = fx_.shownMain();
        action(m, "About1")->trigger();
        QWidget* about = form<About>().window();
        QVERIFY(about->isVisible());
        QLabel* link = form<About>().Label4();
        QCOMPARE(link->objectName(), QStringLiteral("Label4"));
        QList<QWidget*> widgets = about->findChildren<QWidget*>();
        widgets << about;
        for (QWidget* w : widgets) {
            const Qt::CursorShape shape = w->cursor().shape();
            if (w == link) {
                QVERIFY(w->testAttribute(Qt::WA_SetCursor));
                QVERIFY(shape == Qt::BitmapCursor || shape == Qt::PointingHandCursor);
                if (shape == Qt::BitmapCursor) {
                    QVERIFY(!w->cursor().pixmap().isNull());
                }
            } else {
                QVERIFY2(shape == Qt::ArrowCursor, qPrintable(w->objectName()));
            }
        }
    }

    // Clicks on the address: "L" left, "R" right; each left click is one request.
    void aboutAddressOpensTheHomePage_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<bool>("browserOpens");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("messages");
        QTest::newRow("one click") << "L" << true << 1 << 0;
        QTest::newRow("three clicks") << "L L L" << true << 3 << 0;
        QTest::newRow("right click") << "R" << true << 0 << 0;
        QTest::newRow("no browser: the address is told") << "L" << false << 1 << 1;
    }
    void aboutAddressOpensTheHomePage() {
        QFETCH(QString, clicks);
        QFETCH(bool, browserOpens);
        QFETCH(int, requests);
        QFETCH(int, messages);
        fx_.browserOpens = browserOpens;
        Main& m = fx_.shownMain();
        action(m, "About1")->trigger();
        QLabel* link = form<About>().Label4();
        for (const QString& c : clicks.split(' ')) {
            QTest::mouseClick(link, c == u"L" ? Qt::LeftButton : Qt::RightButton, {},
                              link->rect().center());
        }
        QCOMPARE(fx_.urls.size(), requests);
        for (const QUrl& url : fx_.urls) {
            QCOMPARE(url, QUrl(kHomePage));
        }
        QCOMPARE(fx_.messages.size(), messages);
        if (messages > 0) {
            QVERIFY(fx_.messages[0].text.contains(kHomePage));
            QCOMPARE(fx_.messages[0].title, QStringLiteral("Tessaro 4.0"));
        }
        QVERIFY(form<About>().isLoaded());
    }

    void aboutTwiceIsOneWindow() {
        Main& m = fx_.shownMain();
        action(m, "About1")->trigger();
        QWidget* first = form<About>().window();
        action(m, "About1")->trigger();
        QCOMPARE(form<About>().window(), first);
        QCOMPARE(visibleWindowsNamed(QStringLiteral("About")), 1);
        click(child<QAbstractButton>(first, "Command1"));
        QVERIFY(!form<About>().isLoaded());
        QCOMPARE(visibleWindowsNamed(QStringLiteral("About")), 0);
        QVERIFY(m.isLoaded());
    }

    void exitClosesEverything() {
        Main& m = fx_.shownMain();
        click(m.cmdHint());
        action(m, "About1")->trigger();
        QVERIFY(form<Hint>().window()->isVisible());
        QVERIFY(form<About>().window()->isVisible());
        action(m, "Exit")->trigger();
        QVERIFY(!m.isLoaded());
        QVERIFY(!form<Hint>().isLoaded());
        QVERIFY(!form<About>().isLoaded());
        QCOMPARE(platform::loadedFormCount(), 0);
        QTRY_VERIFY(fx_.lastUnloaded);
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
