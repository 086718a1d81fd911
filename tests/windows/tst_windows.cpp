// The windows around the board: the Start card, the Hint, the help menu, About and Exit.
#include <QLabel>
#include <QTemporaryDir>

#include "desktop/app.h"
#include "help/helpwindow.h"
#include "widgets/captionbar.h"
#include "windows/about.h"
#include "windows/game.h"
#include "windows/hint.h"
#include "windows/start.h"
#include "windowsfixture.h"

using namespace wfix;

namespace {

// The address that every request from the About window's link must equal, and that the message
// shown when no browser opens must contain.
const QString kHomePage = QStringLiteral("https://www.pebblewick.example/");

// The game's help file, found under the data path the desktop app reports; initTestCase fails when
// it is absent, and HiddenHelpFile moves it aside for one test.
QString helpPath() {
    return desktop::App::DataPath() + QStringLiteral("/help/Tessaro.html");
}

// Hides the game's help file for one test and always puts it back.
class HiddenHelpFile {
  public:
    // Moving the file aside rather than deleting it lets restore bring it back; ok_ records
    // whether the rename worked, since QFile::rename fails when the source is missing or the new
    // name already exists.
    HiddenHelpFile() { ok_ = QFile::rename(helpPath(), aside()); }
    // Runs even when a failed QVERIFY returns early from the test, because the object goes out of
    // scope on that return.
    ~HiddenHelpFile() { restore(); }
    bool ok() const { return ok_; }
    // The hidden copy sits beside the real file, so both renames stay within one directory.
    static QString aside() { return helpPath() + QStringLiteral(".hidden-by-test"); }
    // A run that died half-way left the file aside: bring it back.
    static void restore() {
        // Renames back only when the hidden copy exists and the real path is free, so calling it
        // with nothing hidden, as initTestCase and every cleanup do, changes nothing.
        if (QFile::exists(aside()) && !QFile::exists(helpPath())) {
            QFile::rename(aside(), helpPath());
        }
    }

  private:
    bool ok_ = false;
};

// Counts top-level widgets with this object name that are shown; a window closed but still alive
// counts 0, which is how hint() tells a closed Hint from an open one.
int visibleWindowsNamed(const QString& name) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        n += (w->objectName() == name && w->isVisible()) ? 1 : 0;
    }
    return n;
}

// Counts every top-level help viewer, shown or hidden, so a second viewer would fail the check in
// help() even if it never appeared.
int helpWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        n += qobject_cast<help::HelpWindow*>(w) ? 1 : 0;
    }
    return n;
}

}  // namespace

class TestWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> fx_ = std::make_unique<Fixture>();  // made fresh for each test
    // Holds the own picture that hint() writes; it is made once for the whole run and removed with
    // the test object.
    QTemporaryDir dir_;

  private slots:
    void initTestCase() {
        Fixture::initCase();
        // Brings back a help file left aside by an earlier run that died mid-test, before checking
        // that it exists.
        HiddenHelpFile::restore();
        QVERIFY2(QFile::exists(helpPath()), "build the tessaro_files target first");
        QVERIFY(dir_.isValid());
    }
    void init() {
        fx_ = std::make_unique<Fixture>();
        fx_->setUp();
    }
    void cleanup() {
        fx_->tearDown();
        HiddenHelpFile::restore();
    }

    // Command2 on the Start card cancels: over is emitted before click returns, the card is
    // deleted only later, hence QTRY, and no game window is made and no sound rolled.
    void cancelEndsWithoutTheGame() {
        Game game(core::kDefaultGrid, fx_->fakes());
        bool over = false;
        connect(&game, &Game::over, this, [&over] { over = true; });
        game.show();
        QVERIFY(game.start()->isVisible());
        click(game.start()->Command2());
        QVERIFY(over);
        QTRY_VERIFY(!game.start());  // the card is gone
        QVERIFY(!game.main());
        QCOMPARE(fx_->sound.rolled, QStringList());
    }

    // START: the card goes first, then the game is made (its start cue) and shown, and the
    // program does not end in between although for a moment no window is shown.
    void startOpensTheGame() {
        Game game(core::kDefaultGrid, fx_->fakes());
        bool over = false;
        connect(&game, &Game::over, this, [&over] { over = true; });
        game.show();
        QStringList events;
        // The card pointer is captured at connect time because game.start() may already be null
        // when finished fires; the lambda records whether the card was still shown then.
        connect(game.start(), &Start::finished, this, [&events, start = game.start()] {
            events << (start->isVisible() ? "Start still up" : "Start closed");
        });
        // The fake sound's hook notes the start cue and whether the card was still up when it
        // rolled, so the order of the two events can be compared.
        fx_->sound.onRoll = [&](const QString& file) {
            if (file == sound::cueFile(sound::Cue::Start)) {
                events << (game.start() && game.start()->isVisible() ? "start cue with Start up"
                                                                     : "start cue");
            }
        };
        click(game.start()->Command1());

        QTRY_VERIFY(game.main() && game.main()->isVisible());
        // Exactly these two, in this order: the card was hidden before it finished, and the cue
        // rolled only after it was gone.
        QCOMPARE(events, (QStringList{"Start closed", "start cue"}));
        QTRY_VERIFY(!game.start());
        Main& m = *game.main();
        QTRY_COMPARE(QApplication::activeWindow(), &m);
        // A short pause after activation gives a quit, set off by the moment with no window shown,
        // time to emit over before it is checked.
        QTest::qWait(50);
        QVERIFY(!over);
        QCOMPARE(fx_->sound.count(sound::Cue::Start), 1);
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
        Main& m = fx_->shownMain();
        // A flat 400x400 picture that the fake file dialog returns, so an "own" step plays it
        // through the Load button.
        const QString own = dir_.filePath(QStringLiteral("own.bmp"));
        QImage img(400, 400, QImage::Format_RGB32);
        img.fill(QColor(0x20, 0x90, 0x40));
        QVERIFY(img.save(own));
        fx_->answer = [own] { return own; };

        // Steps run in the order written; a word not matched below does nothing.
        for (const QString& step : steps.split(' ')) {
            if (step == u"open") {
                click(m.cmdHint());
            } else if (step == u"close") {
                click(m.hint()->Command1());
            } else if (step == u"box") {
                auto* bar = m.hint()->findChild<CaptionBar*>();
                QVERIFY(bar);
                click(bar->closeBox());
            } else if (step == u"x") {
                // Closing the widget directly stands for the window system's close, which goes
                // through the same close event.
                m.hint()->close();
            } else if (step == u"next" || step == u"back") {
                // Next is cmdMove(1) and Back cmdMove(0); clickAndSettle waits for the board to
                // settle before the next step.
                clickAndSettle(m, m.cmdMove(step == u"next" ? 1 : 0));
            } else if (step == u"own") {
                clickAndSettle(m, m.cmdLoad());
            }
        }

        QCOMPARE(visibleWindowsNamed(QStringLiteral("Hint")), shown ? 1 : 0);
        if (shown) {
            Hint& hint = *m.hint();
            // The hint shows the controller's current picture, compared after rgb so pixel formats
            // do not matter, and its picture box stays 200x200 even for the 400x400 own picture.
            QVERIFY(rgb(hint.imgHint()->picture().image()) == rgb(m.controller().Picture1()));
            QCOMPARE(hint.imgHint()->size(), QSize(200, 200));
        }
    }

    void help_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("heading");
        // Each row: the menu action's object name, the topic id the viewer should report, and a
        // heading its page must contain.
        QTest::newRow("How to Use") << "Contents"
                                    << "contents"
                                    << "How to Use Tessaro";
        QTest::newRow("Ordering Information") << "Ordering"
                                              << "context-6"
                                              << "Ordering Information";
        QTest::newRow("License Agreement") << "License"
                                           << "context-7"
                                           << "License Agreement";
    }
    void help() {
        QFETCH(QString, item);
        QFETCH(QString, topic);
        QFETCH(QString, heading);
        Main& m = fx_->shownMain();
        // Actions are looked up by object name, which the helper takes as a char pointer, hence
        // the Latin-1 conversion.
        action(m, item.toLatin1().constData())->trigger();

        help::HelpWindow* viewer = help::helpWindow();
        QVERIFY(viewer);
        QCOMPARE(viewer->helpFile(), helpPath());
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->currentTopic(), topic);
        QVERIFY2(viewer->displayedText().contains(heading), qPrintable(viewer->displayedText()));

        // Asking again, or for another topic, reuses the one viewer.
        action(m, "Contents")->trigger();
        action(m, item.toLatin1().constData())->trigger();
        QCOMPARE(help::helpWindow(), viewer);
        QCOMPARE(helpWindows(), 1);
        QCOMPARE(viewer->currentTopic(), topic);
        QCOMPARE(fx_->messages.size(), 0);
    }

    void missingHelpFileIsSaidByTheViewer() {
        Main& m = fx_->shownMain();
        // A copy of every cell taken before the help file goes, to show that failing help leaves
        // the board untouched.
        const QList<core::TileRef> before = [&m] {
            QList<core::TileRef> t;
            for (int i = 0; i < m.board().cellCount(); ++i) {
                t << m.board().cell(i);
            }
            return t;
        }();
        HiddenHelpFile hidden;
        // The rename must work, or the test would not be looking at a missing file at all.
        QVERIFY(hidden.ok());
        action(m, "Ordering")->trigger();

        help::HelpWindow* viewer = help::helpWindow();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        // With no file the viewer reports no topic and says so in its own text, with no message
        // box from the game.
        QCOMPARE(viewer->currentTopic(), QString());
        QVERIFY2(viewer->displayedText().contains(QStringLiteral("could not be found")),
                 qPrintable(viewer->displayedText()));
        QCOMPARE(fx_->messages.size(), 0);
        QCOMPARE(viewer->helpFile(), helpPath());
        QVERIFY(m.isVisible());
        for (int i = 0; i < m.board().cellCount(); ++i) {
            QCOMPARE(m.board().cell(i), before[i]);
        }
    }

    // The pointing hand is the web address's alone.
    void aboutHandCursorOnlyOnTheAddress() {
        Main& m = fx_->shownMain();
        action(m, "About1")->trigger();
        QWidget* about = m.about();
        QVERIFY(about->isVisible());
        QLabel* link = m.about()->Label4();
        QCOMPARE(link->objectName(), QStringLiteral("Label4"));
        QList<QWidget*> widgets = about->findChildren<QWidget*>();
        // The About window is added itself, since findChildren lists only its descendants.
        widgets << about;
        for (QWidget* w : widgets) {
            const Qt::CursorShape shape = w->cursor().shape();
            if (w == link) {
                // WA_SetCursor shows the cursor was set on the label itself, not inherited; a
                // bitmap cursor must carry a pixmap.
                QVERIFY(w->testAttribute(Qt::WA_SetCursor));
                QVERIFY(shape == Qt::BitmapCursor || shape == Qt::PointingHandCursor);
                if (shape == Qt::BitmapCursor) {
                    QVERIFY(!w->cursor().pixmap().isNull());
                }
            } else {
                // Every other widget, the window included, keeps the arrow; its object name names
                // the offender.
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
        // With the browser failing, the one left click still makes a request and one message tells
        // the address instead.
        QTest::newRow("no browser: the address is told") << "L" << false << 1 << 1;
    }
    void aboutAddressOpensTheHomePage() {
        QFETCH(QString, clicks);
        QFETCH(bool, browserOpens);
        QFETCH(int, requests);
        QFETCH(int, messages);
        // Set before the game window is shown, so the fake browser answers accordingly for every
        // click.
        fx_->browserOpens = browserOpens;
        Main& m = fx_->shownMain();
        action(m, "About1")->trigger();
        QLabel* link = m.about()->Label4();
        for (const QString& c : clicks.split(' ')) {
            QTest::mouseClick(link, c == u"L" ? Qt::LeftButton : Qt::RightButton, {},
                              link->rect().center());
        }
        // Only left clicks request, one each, all for the same address; a right click makes none.
        QCOMPARE(fx_->urls.size(), requests);
        for (const QUrl& url : fx_->urls) {
            QCOMPARE(url, QUrl(kHomePage));
        }
        QCOMPARE(fx_->messages.size(), messages);
        if (messages > 0) {
            QVERIFY(fx_->messages[0].text.contains(kHomePage));
            QCOMPARE(fx_->messages[0].title, QStringLiteral("Tessaro 4.0"));
        }
        // The About window stays open in every row, even when no browser opens.
        QVERIFY(m.about()->isVisible());
    }

    void aboutTwiceIsOneWindow() {
        Main& m = fx_->shownMain();
        action(m, "About1")->trigger();
        QWidget* first = m.about();
        QVERIFY(first->isVisible());
        // A second trigger must bring back the same window, not make another.
        action(m, "About1")->trigger();
        QCOMPARE(visibleWindowsNamed(QStringLiteral("About")), 1);
        click(child<QAbstractButton>(first, "Command1"));
        // Closing the first window leaving none shown proves no second About existed.
        QCOMPARE(visibleWindowsNamed(QStringLiteral("About")), 0);
        QVERIFY(m.isVisible());
        // Closing About does not close the game.
        QVERIFY(!fx_->closed);
    }

    void exitClosesEverything() {
        Main& m = fx_->shownMain();
        click(m.cmdHint());
        action(m, "About1")->trigger();
        QVERIFY(m.hint()->isVisible());
        QVERIFY(m.about()->isVisible());
        // Exit hides the Hint and About along with the game window and leaves its phase Closed.
        action(m, "Exit")->trigger();
        QVERIFY(fx_->closed);
        QCOMPARE(m.phase(), Main::Phase::Closed);
        QVERIFY(!m.isVisible());
        QVERIFY(!m.hint()->isVisible());
        QVERIFY(!m.about()->isVisible());
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
