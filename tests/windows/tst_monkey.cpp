// A seeded monkey on the real windows: 20,000 random presses, keys and clicks, the way a small
// child plays, with every way out of the process faked. After each event the board, the
// pointer, the cells and the small windows must agree; memory must stay flat over the run.
//
//   TESSARO_MONKEY_SEED=<n>  replays one run (the seed is printed, and a failure prints the
//                            events that led to it)
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "core/board.h"
#include "core/gallery.h"
#include "core/picturefile.h"
#include "core/random.h"
#include "desktop/app.h"
#include "desktop/browser.h"
#include "desktop/filedialog.h"
#include "desktop/fonts.h"
#include "desktop/msgbox.h"
#include "sound/sound.h"
#include "windows/about.h"
#include "windows/hint.h"
#include "windows/main.h"
#include "windows/win.h"
#include "windowsfixture.h"

void tessaroInitResources();

#if defined(__SANITIZE_ADDRESS__)
#define MONKEY_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MONKEY_UNDER_ASAN 1
#endif
#endif

namespace {

constexpr int kEvents = 20000;
constexpr int kWarmUpEvents = 1000;  // caches and fonts are warm by then
constexpr qint64 kRssGrowthLimitKb = 5 * 1024;
constexpr quint64 kDefaultSeed = 20260417;

quint64 monkeySeed() {
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("TESSARO_MONKEY_SEED").toULongLong(&ok, 0);
    return ok ? seed : kDefaultSeed;
}

qint64 residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).simplified().split(' ').constFirst().toLongLong();
        }
    }
    return -1;
}

// A picture file the player might choose, and what the game must make of it.
struct OwnFile {
    QString name;
    QString path;
    core::OwnPictureResult expected;
    QImage image;  // what Picture1 must show once an accepted file is played
};

QImage patterned(int side) {
    // Every tile different, so a deal of it has no twins.
    QImage img(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            img.setPixel(x, y, qRgb(x * 255 / side, y * 255 / side, (x ^ y) & 0xFF));
        }
    }
    return img;
}

QImage halfSky(int side) {
    // The top half one flat colour: eight tiles that fit each other's cells.
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(QColor(0x87, 0xCE, 0xEB));
    QPainter p(&img);
    for (int n = 8; n < 16; ++n) {
        p.fillRect((n % 4) * 100, (n / 4) * 100, 100, 100, QColor::fromHsv(n * 22, 200, 160));
    }
    return img;
}

// Each cell shows what the board says it holds, as wfix::cellsShowBoard checks it; the cell the
// keyboard is on is compared inside the focus frame the view draws over its tile.
bool cellsShowBoard(Main& m, QString* why) {
    BoardView& view = *m.Picture2();
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const core::Board& b = m.board();
    const int side = core::kPictureSide / b.grid().size();
    constexpr int kFrame = 9;  // the frame's 8 px pen and a pixel of its smoothing
    for (int i = 0; i < b.cellCount(); ++i) {
        const core::TileRef t = b.cell(i);
        QImage want(side, side, QImage::Format_RGB32);
        want.fill(BoardView::CellColour);
        if (!t.empty()) {
            if (t.deal != b.dealNumber()) {
                *why = QStringLiteral("cell %1 holds a tile of another deal").arg(i);
                return false;
            }
            QPainter p(&want);
            p.drawImage(0, 0, view.tileIcon(t));
        }
        QRect part(0, 0, side, side);
        if (view.hasFocus() && i == view.focusCell()) {
            part.adjust(kFrame, kFrame, -kFrame, -kFrame);
        }
        const QPoint at = b.grid().square(i).topLeft();
        if (shown.copy(part.translated(at)) != want.copy(part)) {
            *why = QStringLiteral("cell %1 (tile %2) shows the wrong picture").arg(i).arg(t.tile);
            return false;
        }
    }
    return true;
}

QtMessageHandler previousHandler = nullptr;

void quietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The offscreen platform cannot raise a window and says so on every Show.
    if (message == QLatin1String("This plugin does not support raise()")) {
        return;
    }
    previousHandler(type, context, message);
}

}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void soak();

  private:
    Main& main() { return *main_; }
    bool winUp() { return main_->win()->isVisible(); }
    int pick(int n) { return int(rng_() % quint64(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    Qt::KeyboardModifiers randomModifiers();

    void note(const QString& what);
    void fail(const QString& why);
    void settle();
    bool waitIdle(const QString& cause);
    void activate(QWidget* window);
    void clickButton(QAbstractButton* b);

    // One event each.
    void pressCell();
    void keyOnFocus();
    void cellKeyDirect();
    void solverStep();
    void moveGallery(int k);
    void loadOwnPicture(bool throughDialog);
    void openHint();
    void closeHint(bool withButton);
    void openAbout();
    void closeAbout(bool withButton);
    void clickWebAddress();

    void onWinCue();
    void handleWin(int tries);
    void checkAfterDeal(const QString& cause);
    void checkWorld();

    quint64 seed_ = kDefaultSeed;
    std::mt19937_64 rng_;
    // Win comes up when the watch ticks, which depends on timing: its choices come from a
    // stream of their own so they do not shift the events that follow.
    std::mt19937_64 winRng_;
    std::optional<core::SeededRandom> dealRandom_;
    FakeSound sound_;  // cues end the moment they start
    desktop::Services fakes_;
    std::unique_ptr<Main> main_;
    QTemporaryDir dir_;
    QList<OwnFile> files_;
    std::optional<int> lastAnswer_;  // index into files_; empty: the player cancelled

    int event_ = 0;
    bool solving_ = false;
    std::deque<QString> recent_;
    QString failure_;

    int messages_ = 0;
    QString lastMessage_, lastTitle_;
    int urls_ = 0;
    bool browserOpens_ = true;
    int wins_ = 0, winOks_ = 0, solves_ = 0, noWinAfterSolve_ = 0;
    QElapsedTimer winUpSince_;
};

Qt::KeyboardModifiers TestMonkey::randomModifiers() {
    Qt::KeyboardModifiers mods;
    if (chance(60)) {
        return mods;
    }
    mods |= chance(50) ? Qt::ShiftModifier : Qt::NoModifier;
    mods |= chance(40) ? Qt::ControlModifier : Qt::NoModifier;
    mods |= chance(30) ? Qt::AltModifier : Qt::NoModifier;
    return mods;
}

void TestMonkey::note(const QString& what) {
    recent_.push_back(QStringLiteral("#%1 %2").arg(event_).arg(what));
    if (recent_.size() > 40) {
        recent_.pop_front();
    }
}

void TestMonkey::fail(const QString& why) {
    if (!failure_.isEmpty()) {
        return;  // the first fault is the one worth reading; later ones follow from it
    }
    QStringList lines{QStringLiteral("seed %1, event %2: %3").arg(seed_).arg(event_).arg(why),
                      QStringLiteral("the events before it:")};
    for (const QString& r : recent_) {
        lines << QStringLiteral("  ") + r;
    }
    failure_ = lines.join('\n');
}

void TestMonkey::settle() {
    QCoreApplication::processEvents();
    // Deleted windows go here, at the top of the loop, never from inside a handler.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The deal or cue an event started is played out before the world is checked.
    waitIdle(QStringLiteral("after the event"));
}

bool TestMonkey::waitIdle(const QString& cause) {
    QElapsedTimer waited;
    waited.start();
    while (main().phase() == Main::Phase::Dealing || main().phase() == Main::Phase::Cue) {
        if (waited.elapsed() > 10000) {
            fail(cause + QStringLiteral(": the game stayed busy for 10 s"));
            return false;
        }
        QTest::qWait(1);
    }
    return true;
}

void TestMonkey::activate(QWidget* window) {
    // The monkey's input goes straight to the widgets, past the window system that holds a
    // child's input while the game is busy and blocks it under the modal Win. So its hand
    // waits as a child's would: until the game is idle again and Win has been answered.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // A click on a window makes it the active one first, as the window system does.
        window->activateWindow();
        QCoreApplication::processEvents();
        if (main().phase() == Main::Phase::Idle) {
            break;
        }
        if (waited.elapsed() > 10000) {
            return fail(QStringLiteral("the game was never ready for the player again"));
        }
        QTest::qWait(1);
    }
    // While the child plays in the game window the completion watch must run, or a solved
    // board would never be noticed.
    if (window == &main() && QApplication::activeWindow() == window &&
        !main().controller().Timer1().isActive()) {
        fail(QStringLiteral("the completion watch is off while the game window is active"));
    }
}

void TestMonkey::clickButton(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

void TestMonkey::initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    previousHandler = qInstallMessageHandler(quietRaise);
    tessaroInitResources();
    desktop::installFonts();
    QVERIFY(dir_.isValid());

    seed_ = monkeySeed();
    rng_.seed(seed_);
    winRng_.seed(seed_ ^ 0x5749'4E00);
    dealRandom_.emplace(seed_);

    const auto write = [this](const QString& name, const QImage& img, const char* format,
                              core::OwnPictureResult expected) {
        const QString path = dir_.filePath(name);
        QVERIFY(img.save(path, format));
        files_ << OwnFile{name, path, expected, {}};
    };
    using R = core::OwnPictureResult;
    write(QStringLiteral("own400.jpg"), patterned(400), "JPG", R::Accepted);
    write(QStringLiteral("sky400.bmp"), halfSky(400), "BMP", R::Accepted);
    write(QStringLiteral("small300.jpg"), patterned(300), "JPG", R::WrongSize);
    {
        QFile text(dir_.filePath(QStringLiteral("notes.jpg")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Not a picture: a shopping list saved under a picture's name.\n");
        files_ << OwnFile{QStringLiteral("notes.jpg"), text.fileName(), R::NotAPicture, {}};
    }
    files_ << OwnFile{
        QStringLiteral("gone.jpg"), dir_.filePath(QStringLiteral("gone.jpg")), R::Unreadable, {}};
    // The files must be what the run takes them for, or its checks would prove nothing.
    for (OwnFile& f : files_) {
        const core::OwnPicture read = core::readOwnPicture(f.path);
        QCOMPARE(int(read.result), int(f.expected));
        f.image = read.image;
    }

    sound_.onRoll = [this](const QString& file) {
        if (file == sound::cueFile(sound::Cue::Win)) {
            onWinCue();
        }
    };
    desktop::Services& fakes = fakes_;
    fakes.sound = &sound_;
    fakes.message = [this](const QString& text, const QString& title) {
        ++messages_;
        lastMessage_ = text;
        lastTitle_ = title;
    };
    // Enter on a focused button clicks it later, so the dialog may come up between events:
    // it answers at random every time, and remembers what it said.
    fakes.openFile = [this](const desktop::OpenRequest&) -> std::optional<QString> {
        if (chance(15)) {
            lastAnswer_.reset();
            return std::nullopt;
        }
        lastAnswer_ = pick(int(files_.size()));
        return files_.at(*lastAnswer_).path;
    };
    fakes.openUrl = [this](const QUrl&) {
        ++urls_;
        return browserOpens_;
    };
    fakes.random = &*dealRandom_;
}

void TestMonkey::cleanupTestCase() {
    qInstallMessageHandler(previousHandler);
    main_.reset();
    help::closeHelp();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// ---- the events ----

void TestMonkey::pressCell() {
    static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                              Qt::MiddleButton};
    const int cell = pick(main().board().cellCount());
    const Qt::MouseButton button = buttons[pick(4)];
    const Qt::KeyboardModifiers mods = randomModifiers();
    const QRect place = main().Picture2()->cellRect(cell);
    const QPoint at = place.topLeft() + QPoint(pick(place.width()), pick(place.height()));
    note(QStringLiteral("press cell %1 button %2 mods %3")
             .arg(cell)
             .arg(int(button))
             .arg(int(mods) >> 25));
    activate(&main());
    QTest::mousePress(main().Picture2(), button, mods, at);
    QTest::mouseRelease(main().Picture2(), button, mods, at);
}

void TestMonkey::keyOnFocus() {
    static const Qt::Key keys[] = {Qt::Key_Tab,   Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Left,
                                   Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,    Qt::Key_Left,
                                   Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,    Qt::Key_Space,
                                   Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter,   Qt::Key_Escape,
                                   Qt::Key_A,     Qt::Key_F1};
    const Qt::Key key = keys[pick(int(std::size(keys)))];
    const Qt::KeyboardModifiers mods = chance(80) ? Qt::NoModifier : randomModifiers();
    activate(&main());
    QWidget* target = main().focusWidget();
    if (!target) {
        target = &main();
    }
    note(QStringLiteral("key %1 mods %2 on %3%4")
             .arg(QKeySequence(key).toString())
             .arg(int(mods) >> 25)
             .arg(target->objectName())
             .arg(target == main().Picture2()
                      ? QStringLiteral(" cell %1").arg(main().Picture2()->focusCell())
                      : QString()));
    auto* button = qobject_cast<QAbstractButton*>(target);
    std::optional<QSignalSpy> clicked;
    if (button) {
        clicked.emplace(button, &QAbstractButton::clicked);
    }
    QTest::keyClick(target, key, mods);
    // Enter presses a button for a moment and clicks it 100 ms later, even if the button has
    // lost the focus meanwhile. The monkey is far faster than a child, so it waits for that
    // click as a child's next move would.
    if (button && button->isDown() && clicked->isEmpty() && !clicked->wait(2000)) {
        fail(QStringLiteral("Enter on %1 never clicked it").arg(button->objectName()));
    }
}

void TestMonkey::cellKeyDirect() {
    // Keyboard play from any cell: the focus put there, then a key on it.
    static const Qt::Key keys[] = {Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,
                                   Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_B};
    const int cell = pick(main().board().cellCount());
    const Qt::Key key = keys[pick(int(std::size(keys)))];
    note(QStringLiteral("key %1 on cell %2").arg(QKeySequence(key).toString()).arg(cell));
    activate(&main());
    BoardView* board = main().Picture2();
    board->setFocus(Qt::OtherFocusReason);
    board->setFocusCell(cell);
    QTest::keyClick(board, key);
}

void TestMonkey::solverStep() {
    // Reads the board and makes the one press that brings it closer to solved, so the
    // completion watch and Win come up often.
    const core::Board& b = main().board();
    int target = -1;
    if (b.carrying()) {
        // Drop where the carried tile fits and the cell's own tile does not (the cell it came
        // from is empty, so there always is one).
        for (int j = 0; j < b.cellCount() && target < 0; ++j) {
            if (b.fits(b.carried(), j) && !b.fits(b.cell(j), j)) {
                target = j;
            }
        }
    } else {
        for (int i = 0; i < b.cellCount() && target < 0; ++i) {
            if (!b.fits(b.cell(i), i)) {
                target = i;
            }
        }
    }
    if (target < 0) {
        // Solved (or a carried tile fits nowhere, which the checks report).
        solving_ = false;
        return;
    }
    activate(&main());
    BoardView* board = main().Picture2();
    if (chance(80)) {
        note(QStringLiteral("solve: press cell %1").arg(target));
        const QPoint at = board->cellRect(target).center();
        QTest::mousePress(board, Qt::LeftButton, randomModifiers(), at);
        QTest::mouseRelease(board, Qt::LeftButton, {}, at);
    } else {
        note(QStringLiteral("solve: Space on cell %1").arg(target));
        board->setFocus(Qt::TabFocusReason);
        board->setFocusCell(target);
        QTest::keyClick(board, chance(50) ? Qt::Key_Space : Qt::Key_Return);
    }
    if (!main().board().isSolved()) {
        return;
    }
    // The last drop: give the watch time to see it (it ticks every 74 ms while Main is the
    // active window).
    solving_ = false;
    ++solves_;
    const int before = wins_;
    QElapsedTimer waited;
    waited.start();
    while (wins_ == before && waited.elapsed() < 1500 && failure_.isEmpty()) {
        QTest::qWait(5);
    }
    if (wins_ != before) {
        return;
    }
    const QString state =
        QStringLiteral("watch %1, active window %2")
            .arg(main().controller().Timer1().isActive() ? QStringLiteral("on")
                                                         : QStringLiteral("off"))
            .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                              : QStringLiteral("none"));
    if (main().controller().Timer1().isActive() || QApplication::activeWindow() == &main()) {
        fail(QStringLiteral("a solved board brought no Win within 1.5 s (%1)").arg(state));
        return;
    }
    // The watch waits for the game window to be activated again; the next press does that.
    ++noWinAfterSolve_;
    note(QStringLiteral("solved, no Win yet (%1)").arg(state));
    qInfo().noquote()
        << QStringLiteral("monkey: event %1: solved, no Win yet (%2)").arg(event_).arg(state);
}

void TestMonkey::moveGallery(int k) {
    note(k == 0 ? QStringLiteral("Back") : QStringLiteral("Next"));
    activate(&main());
    Main& m = main();
    const qint16 pn = m.controller().Pn();
    const quint32 deal = m.board().dealNumber();
    clickButton(m.cmdMove(k));
    if (!waitIdle(QStringLiteral("gallery move"))) {
        return;
    }
    const qint16 want = k == 0 ? core::previousPicture(pn) : core::nextPicture(pn);
    if (m.controller().Pn() != want) {
        fail(QStringLiteral("Pn went from %1 to %2, not %3")
                 .arg(pn)
                 .arg(m.controller().Pn())
                 .arg(want));
    }
    if (m.controller().Picture1() != game::Controller::picStore(m.controller().Pn())) {
        fail(QStringLiteral("Picture1 is not gallery picture %1").arg(m.controller().Pn()));
    }
    if (m.board().dealNumber() == deal) {
        fail(QStringLiteral("a gallery move did not deal"));
    }
    checkAfterDeal(QStringLiteral("gallery move"));
}

void TestMonkey::loadOwnPicture(bool throughDialog) {
    activate(&main());
    Main& m = main();
    const qint16 pn = m.controller().Pn();
    const quint32 deal = m.board().dealNumber();
    const QImage shown = m.controller().Picture1();
    const int messages = messages_;
    if (throughDialog) {
        lastAnswer_.reset();
        clickButton(m.cmdLoad());
        note(QStringLiteral("Load Custom Image: %1")
                 .arg(lastAnswer_ ? files_.at(*lastAnswer_).name : QStringLiteral("cancel")));
    } else {
        lastAnswer_ = pick(int(files_.size()));
        note(QStringLiteral("playOwnPicture(%1)").arg(files_.at(*lastAnswer_).name));
        m.playOwnPicture(files_.at(*lastAnswer_).path);
    }
    if (!waitIdle(QStringLiteral("own picture"))) {
        return;
    }
    const bool accepted =
        lastAnswer_ && files_.at(*lastAnswer_).expected == core::OwnPictureResult::Accepted;
    if (accepted) {
        if (messages_ != messages) {
            fail(QStringLiteral("a good picture brought a message: ") + lastMessage_);
        }
        if (m.board().dealNumber() == deal ||
            wfix::rgb(m.controller().Picture1()) != wfix::rgb(files_.at(*lastAnswer_).image)) {
            fail(QStringLiteral("a good picture was not dealt"));
        }
        checkAfterDeal(QStringLiteral("own picture"));
        return;
    }
    // Refused or cancelled: nothing on the board, Pn or Picture1 changes.
    if (m.board().dealNumber() != deal || m.controller().Pn() != pn ||
        m.controller().Picture1() != shown) {
        fail(QStringLiteral("a refused or cancelled picture changed the game"));
    }
    if (!lastAnswer_) {
        if (messages_ != messages) {
            fail(QStringLiteral("cancel brought a message: ") + lastMessage_);
        }
        return;
    }
    const QString want = core::ownPictureMessage(files_.at(*lastAnswer_).expected);
    if (messages_ != messages + 1 || lastMessage_ != want || lastTitle_ != desktop::App::Title()) {
        fail(QStringLiteral("%1 brought %2 message(s), the last \"%3\" / \"%4\", not \"%5\"")
                 .arg(files_.at(*lastAnswer_).name)
                 .arg(messages_ - messages)
                 .arg(lastMessage_, lastTitle_, want));
    }
}

void TestMonkey::openHint() {
    note(QStringLiteral("Give Me A Hint"));
    activate(&main());
    clickButton(main().cmdHint());
    if (!main().hint()->isVisible()) {
        fail(QStringLiteral("the hint button showed no Hint"));
    }
}

void TestMonkey::closeHint(bool withButton) {
    if (!main().hint()->isVisible()) {
        return openHint();
    }
    Hint& hint = *main().hint();
    activate(&hint);
    if (withButton) {
        note(QStringLiteral("Hint: Close"));
        clickButton(hint.Command1());
    } else {
        note(QStringLiteral("Hint: window closed"));
        hint.close();
    }
    if (hint.isVisible()) {
        fail(QStringLiteral("Hint stayed up after it was closed"));
    }
}

void TestMonkey::openAbout() {
    note(QStringLiteral("Help > About"));
    activate(&main());
    main().findChild<QAction*>(QStringLiteral("About1"))->trigger();
    if (!main().about()->isVisible()) {
        fail(QStringLiteral("Help > About showed no About"));
    }
}

void TestMonkey::closeAbout(bool withButton) {
    if (!main().about()->isVisible()) {
        return openAbout();
    }
    About& about = *main().about();
    activate(&about);
    if (withButton) {
        note(QStringLiteral("About: Close"));
        clickButton(about.Command1());
    } else {
        note(QStringLiteral("About: window closed"));
        about.close();
    }
    if (about.isVisible()) {
        fail(QStringLiteral("About stayed up after it was closed"));
    }
}

void TestMonkey::clickWebAddress() {
    if (!main().about()->isVisible()) {
        return openAbout();
    }
    About& about = *main().about();
    browserOpens_ = chance(70);
    note(QStringLiteral("About: web address (browser %1)")
             .arg(browserOpens_ ? QStringLiteral("opens") : QStringLiteral("fails")));
    activate(&about);
    const int urls = urls_, messages = messages_;
    QTest::mouseClick(about.Label4(), Qt::LeftButton, {}, about.Label4()->rect().center());
    if (urls_ != urls + 1 || messages_ != messages + (browserOpens_ ? 0 : 1)) {
        fail(QStringLiteral("the web address made %1 request(s) and %2 message(s)")
                 .arg(urls_ - urls)
                 .arg(messages_ - messages));
    }
}

// ---- Win ----

void TestMonkey::onWinCue() {
    // The cue plays on a solved board the watch has seen; Win comes up once it is over, and
    // the child answers it as soon as it is there.
    QTimer::singleShot(0, this, [this] { handleWin(0); });
}

void TestMonkey::handleWin(int tries) {
    if (!winUp()) {
        if (tries < 200) {
            QTimer::singleShot(5, this, [this, tries] { handleWin(tries + 1); });
        } else {
            fail(QStringLiteral("the win cue played but Win never came up"));
        }
        return;
    }
    ++wins_;
    Main& m = main();
    Win& win = *m.win();
    if (!m.board().isSolved()) {
        fail(QStringLiteral("Win is up on a board that is not solved"));
    }
    if (m.controller().Timer1().isActive()) {
        fail(QStringLiteral("the completion watch still runs under Win"));
    }
    if (QApplication::activeModalWidget() != &win) {
        fail(QStringLiteral("Win is up but not modal"));
    }
    checkWorld();
    if (winRng_() % 5 == 0) {
        note(QStringLiteral("Win: closed without OK"));
        win.close();
        return;
    }
    note(QStringLiteral("Win: OK"));
    const qint16 pn = m.controller().Pn();
    const quint32 deal = m.board().dealNumber();
    clickButton(win.Command1());
    ++winOks_;
    if (win.isVisible()) {
        fail(QStringLiteral("Win stayed up after OK"));
    }
    if (!waitIdle(QStringLiteral("OK on Win"))) {
        return;
    }
    if (m.controller().Pn() != core::nextPicture(pn) ||
        m.controller().Picture1() != game::Controller::picStore(m.controller().Pn())) {
        fail(QStringLiteral("OK on Win went from picture %1 to %2")
                 .arg(pn)
                 .arg(m.controller().Pn()));
    }
    if (m.board().dealNumber() == deal) {
        fail(QStringLiteral("OK on Win did not deal"));
    }
    checkAfterDeal(QStringLiteral("OK on Win"));
}

// ---- checks ----

void TestMonkey::checkAfterDeal(const QString& cause) {
    Main& m = main();
    const core::Board& b = m.board();
    if (b.dealing()) {
        fail(cause + QStringLiteral(": the deal had not finished"));
    }
    if (b.carrying() || m.cursor().shape() != Qt::ArrowCursor) {
        fail(cause + QStringLiteral(": a tile is still carried after the deal (pointer %1)")
                         .arg(int(m.cursor().shape())));
    }
    for (int i = 0; i < b.cellCount(); ++i) {
        if (b.cell(i).empty()) {
            fail(cause + QStringLiteral(": cell %1 is empty after the deal").arg(i));
        }
    }
    checkWorld();
}

void TestMonkey::checkWorld() {
    Main& m = main();
    if (m.phase() == Main::Phase::Closed || !m.isVisible()) {
        return fail(QStringLiteral("the game window went away"));
    }
    const core::Board& b = m.board();
    if (m.controller().Pn() < 0 || m.controller().Pn() >= core::kGallerySize) {
        fail(QStringLiteral("Pn is %1").arg(m.controller().Pn()));
    }
    // Each tile of this deal exactly once: on a cell, or in the hand of the player.
    QList<int> seen(b.cellCount(), 0);
    for (int i = 0; i < b.cellCount(); ++i) {
        const core::TileRef t = b.cell(i);
        if (t.empty()) {
            if (!b.carrying() || b.held() != i) {
                fail(QStringLiteral("cell %1 is empty but no tile was picked up from it").arg(i));
            }
            continue;
        }
        if (t.deal != b.dealNumber()) {
            fail(QStringLiteral("cell %1 holds a tile of deal %2 on deal %3")
                     .arg(i)
                     .arg(t.deal)
                     .arg(b.dealNumber()));
            continue;
        }
        ++seen[t.tile];
    }
    if (b.carrying()) {
        if (b.carried().empty() || b.carried().deal != b.dealNumber()) {
            fail(QStringLiteral("the carried tile is not of this deal"));
        } else {
            ++seen[b.carried().tile];
        }
    }
    for (int n = 0; n < b.cellCount(); ++n) {
        if (seen[n] != 1) {
            fail(QStringLiteral("tile %1 is in the game %2 times").arg(n).arg(seen[n]));
        }
    }
    // The pointer carries a tile exactly while the board says one is carried; else it is the
    // plain arrow.
    const Qt::CursorShape pointer = m.cursor().shape();
    if ((pointer == Qt::BitmapCursor) != b.carrying() ||
        (pointer != Qt::ArrowCursor && pointer != Qt::BitmapCursor)) {
        fail(QStringLiteral("pointer %1 while %2")
                 .arg(int(pointer))
                 .arg(b.carrying() ? QStringLiteral("carrying") : QStringLiteral("not carrying")));
    }
    // Each cell shows what the board says it holds.
    QString why;
    if (!cellsShowBoard(m, &why)) {
        fail(why);
    }
    // The small windows: Win only over a solved board with the watch off, the hint always of
    // the picture being played, never two of any window.
    if (winUp() && (!b.isSolved() || m.controller().Timer1().isActive())) {
        fail(QStringLiteral("Win is up on an unsolved board or with the watch running"));
    }
    if (m.hint()->isVisible() &&
        m.hint()->imgHint()->picture().image() != m.controller().Picture1()) {
        fail(QStringLiteral("the hint shows another picture than the one being played"));
    }
    int about = 0, hint = 0, win = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) {
            continue;
        }
        about += w->objectName() == QLatin1String("About") ? 1 : 0;
        hint += w->objectName() == QLatin1String("Hint") ? 1 : 0;
        win += w->objectName() == QLatin1String("Win") ? 1 : 0;
    }
    if (about > 1 || hint > 1 || win > 1) {
        fail(QStringLiteral("%1 About, %2 Hint and %3 Win windows are up")
                 .arg(about)
                 .arg(hint)
                 .arg(win));
    }
    if (about != (m.about()->isVisible() ? 1 : 0)) {
        fail(QStringLiteral("an About window is up that the game window does not own"));
    }
}

// ---- the run ----

void TestMonkey::soak() {
    QElapsedTimer clock;
    clock.start();
    main_ = std::make_unique<Main>(core::kDefaultGrid, fakes_);
    Main& m = main();
    m.begin();
    QTRY_VERIFY_WITH_TIMEOUT(m.isVisible(), 10000);
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QVERIFY(waitIdle(QStringLiteral("first deal")));
    const quint32 firstDeal = m.board().dealNumber();
    checkAfterDeal(QStringLiteral("first deal"));

    // A Win that nobody answers would hang the run: give up on it instead.
    QTimer watchdog;
    connect(&watchdog, &QTimer::timeout, this, [this] {
        if (!winUp()) {
            winUpSince_.invalidate();
        } else if (!winUpSince_.isValid()) {
            winUpSince_.start();
        } else if (winUpSince_.elapsed() > 5000) {
            fail(QStringLiteral("Win stayed up unanswered"));
            main().win()->close();
        }
    });
    watchdog.start(100);

    const std::vector<std::pair<int, std::function<void()>>> table{
        {30, [this] { pressCell(); }},         {22, [this] { keyOnFocus(); }},
        {4, [this] { cellKeyDirect(); }},      {5, [this] { solving_ = true; }},
        {3, [this] { moveGallery(0); }},       {3, [this] { moveGallery(1); }},
        {3, [this] { loadOwnPicture(true); }}, {2, [this] { loadOwnPicture(false); }},
        {3, [this] { openHint(); }},           {2, [this] { closeHint(true); }},
        {1, [this] { closeHint(false); }},     {1, [this] { openAbout(); }},
        {1, [this] { closeAbout(true); }},     {1, [this] { closeAbout(false); }},
        {1, [this] { clickWebAddress(); }},
    };
    int total = 0;
    for (const auto& [weight, run] : table) {
        total += weight;
    }

    qint64 warmRss = -1;
    for (event_ = 1; event_ <= kEvents && failure_.isEmpty(); ++event_) {
        if (solving_ && chance(90)) {
            solverStep();
        } else {
            int r = pick(total);
            for (const auto& [weight, run] : table) {
                if (r < weight) {
                    run();
                    break;
                }
                r -= weight;
            }
        }
        settle();
        checkWorld();
        if (event_ == kWarmUpEvents) {
            warmRss = residentKb();
        }
    }
    watchdog.stop();
    settle();
    const qint64 endRss = residentKb();
    const int deals = int(m.board().dealNumber() - firstDeal);
    qInfo().noquote() << QStringLiteral(
                             "monkey: seed %1, %2 events in %3 s: %4 deals, %5 solves, %6 wins "
                             "(%7 OK), %8 solves left for a later activation, %9 messages, "
                             "%10 browser requests; RSS %11 kB after %12 events, %13 kB at the end")
                             .arg(seed_)
                             .arg(event_ - 1)
                             .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                             .arg(deals)
                             .arg(solves_)
                             .arg(wins_)
                             .arg(winOks_)
                             .arg(noWinAfterSolve_)
                             .arg(messages_)
                             .arg(urls_)
                             .arg(warmRss)
                             .arg(kWarmUpEvents)
                             .arg(endRss);

    QVERIFY2(failure_.isEmpty(), qPrintable(failure_));
    QVERIFY(wins_ > 0);
    QVERIFY(warmRss > 0 && endRss > 0);
#ifdef MONKEY_UNDER_ASAN
    // The sanitizer holds freed memory back in quarantine, so RSS says nothing about leaks
    // there; its leak check at exit does that job.
    qInfo("monkey: RSS growth not judged under AddressSanitizer");
#else
    QVERIFY2(endRss - warmRss <= kRssGrowthLimitKb,
             qPrintable(QStringLiteral("RSS grew by %1 kB").arg(endRss - warmRss)));
#endif
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
