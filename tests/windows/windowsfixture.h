// Shared set-up for the window tests: fakes for everything that would leave the process
// (sound, message boxes, the open dialog, the browser), fixed deals, and helpers that press
// cells and buttons the way a child does.
#pragma once

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <optional>

#include "core/random.h"
#include "fakesound.h"
#include "platform/browser.h"
#include "platform/commondialog.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/helpviewer.h"
#include "platform/msgbox.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "windows/main.h"
#include "windows/win.h"

void tessaroInitResources();

namespace wfix {

// Deals tile n to cell n on a board of `cells` cells: a solved board.
inline QList<double> solvedDeal(int cells = 16) {
    QList<double> v;
    for (int n = 0; n < cells - 1; ++n) {
        v << double(n) / (cells - 1);
    }
    return v << 0.999;
}

// Deals tile last - n to cell n: no tile at home (but the middle one of an odd board), solved
// by swapping cell n with cell last - n.
inline QList<double> reversedDeal(int cells = 16) {
    QList<double> v{0.999};
    for (int n = cells - 2; n >= 0; --n) {
        v << double(n) / (cells - 1);
    }
    return v;
}

struct Message {
    QString text;
    QString title;
};

// Win comes up modally from inside a timer tick, in an event loop of its own, so a test
// reaches it from a timer: `act` runs once each time Win appears. A Win that stays up for
// many seconds is closed, so a broken test fails instead of hanging.
class WinWatcher : public QObject {
  public:
    std::function<void(Win&)> act;
    int appearances = 0;
    bool stuck = false;

    WinWatcher() {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, this, [this] { check(); });
        poll_.start();
    }

  private:
    void check() {
        const bool visible = platform::formExists<Win>() && platform::form<Win>().isLoaded() &&
                             platform::form<Win>().window()->isVisible();
        if (!visible) {
            up_ = false;
            return;
        }
        if (!up_) {
            up_ = true;
            ++appearances;
            since_.start();
            if (act) {
                act(platform::form<Win>());
            }
        } else if (since_.elapsed() > 20000) {
            stuck = true;
            platform::form<Win>().Unload();
        }
    }
    QTimer poll_;
    QElapsedTimer since_;
    bool up_ = false;
};

// The per-test state and hooks; a test class owns one and calls setUp / tearDown.
class Fixture {
  public:
    core::ScriptedRandom random{reversedDeal()};
    FakeSound sound;
    QList<Message> messages;
    QList<QUrl> urls;
    bool browserOpens = true;
    bool lastUnloaded = false;
    // Answers the open dialog; the default cancels. `dialogSeen` keeps what it was set to.
    std::function<std::optional<QString>()> answer;
    struct {
        QString filter, initDir;
        int shown = 0;
    } dialogSeen;

    static void initCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        tessaroInitResources();
        platform::installFonts();
    }

    // `grid`: the board size of the Main window the test creates.
    void setUp(const QList<double>& deal = reversedDeal(), int grid = core::kDefaultGrid) {
        random = core::ScriptedRandom(deal);
        Main::setGridSize(grid);
        sound = FakeSound();
        messages.clear();
        urls.clear();
        browserOpens = true;
        lastUnloaded = false;
        answer = [] { return std::optional<QString>(); };
        dialogSeen = {};
        platform::Services fakes;
        fakes.sound = &sound;
        fakes.message = [this](const QString& text, const QString& title) {
            messages << Message{text, title};
        };
        fakes.openFile = [this](const platform::CommonDialog& d) {
            dialogSeen.filter = d.Filter;
            dialogSeen.initDir = d.InitDir;
            ++dialogSeen.shown;
            return answer();
        };
        fakes.openUrl = [this](const QUrl& url) {
            urls << url;
            return browserOpens;
        };
        fakes.random = &random;
        platform::installServices(fakes);
        platform::setLastFormUnloadedHandler([this] { lastUnloaded = true; });
    }

    void tearDown() {
        platform::setLastFormUnloadedHandler([] {});
        closeEverything();
        sound.onRoll = {};
    }

    // Unloads every window and takes the fakes out again.
    static void closeEverything() {
        platform::unloadAllForms();
        platform::closeHelp();
        // Let deferred deletes and the end-of-program checks of this test run out here, not
        // in the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        platform::installServices({});
        Main::setGridSize(core::kDefaultGrid);
    }

    // The game window, created (first deal, start cue) and shown as START shows it.
    Main& shownMain() {
        Main& m = platform::form<Main>();
        m.Load();
        m.Show();
        (void)QTest::qWaitForWindowExposed(m.window());
        return m;
    }
};

template <class T>
T* child(QWidget* window, const QString& name) {
    return window->findChild<T*>(name);
}

inline QAction* action(Main& m, const char* name) {
    return m.window()->findChild<QAction*>(QString::fromLatin1(name));
}

inline void press(Main& m, int cell, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers mods = {}) {
    QTest::mousePress(m.Picture2(cell), button, mods, QPoint(50, 50));
    QTest::mouseRelease(m.Picture2(cell), button, mods, QPoint(50, 50));
}

// Swaps cells a and b as a child does: pick up from one, drop on the other.
inline void swapCells(Main& m, int a, int b) {
    press(m, a);
    press(m, b);
}

// Puts the reversed deal in order, one swap at a time.
inline void solveReversed(Main& m) {
    const int last = m.board().cellCount() - 1;
    for (int n = 0; n < last - n; ++n) {
        swapCells(m, n, last - n);
    }
}

inline void click(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

// Each cell shows what the board says it holds: the icon of its tile in the tile list, or the
// empty picture while its tile is carried.
inline bool cellsShowBoard(Main& m, QString* why) {
    for (int i = 0; i < m.board().cellCount(); ++i) {
        const core::TileRef t = m.board().cell(i);
        const platform::Picture shown = m.Picture2(i)->picture();
        const bool ok = t.empty() ? shown == m.Picture3()->picture()
                                  : (t.deal == m.board().dealNumber() &&
                                     shown == m.ImageList1().ListImages(t.tile + 1));
        if (!ok) {
            *why = QStringLiteral("cell %1 (tile %2) shows the wrong picture").arg(i).arg(t.tile);
            return false;
        }
    }
    return true;
}

// Every tile of the current deal on the board exactly once, nothing carried.
inline bool everyTileOnce(const core::Board& b, QString* why) {
    QList<int> seen(b.cellCount(), 0);
    for (int i = 0; i < b.cellCount(); ++i) {
        const core::TileRef t = b.cell(i);
        if (t.empty() || t.deal != b.dealNumber()) {
            *why = QStringLiteral("cell %1 holds no tile of this deal").arg(i);
            return false;
        }
        ++seen[t.tile];
    }
    for (int n = 0; n < b.cellCount(); ++n) {
        if (seen[n] != 1) {
            *why = QStringLiteral("tile %1 is on the board %2 times").arg(n).arg(seen[n]);
            return false;
        }
    }
    if (b.carrying()) {
        *why = QStringLiteral("a tile is still carried");
        return false;
    }
    return true;
}

inline QImage rgb(const QImage& img) {
    return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace wfix
