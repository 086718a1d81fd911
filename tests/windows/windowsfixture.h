// Shared set-up for the window tests: fakes for everything that would leave the process
// (sound, message boxes, the open dialog, the browser), fixed deals, and helpers that press
// cells and buttons the way a child does.
#pragma once

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "core/random.h"
#include "deals.h"
#include "desktop/browser.h"
#include "desktop/fonts.h"
#include "desktop/msgbox.h"
#include "desktop/services.h"
#include "fakesound.h"
#include "help/helpviewer.h"
#include "sound/sound.h"
#include "widgets/boardview.h"
#include "windows/main.h"
#include "windows/win.h"

void tessaroInitResources();

namespace wfix {

using deals::reversedDeal;
using deals::solvedDeal;

struct Message {
    QString text;
    QString title;
};

// Win comes up without stopping anything: `act` runs once each time it appears. A Win that
// stays up for many seconds is closed, so a broken test fails instead of hanging.
class WinWatcher : public QObject {
  public:
    std::function<void(Win&)> act;
    int appearances = 0;
    bool stuck = false;

    explicit WinWatcher(Main& m) : main_(&m) {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, this, [this] { check(); });
        poll_.start();
    }

  private:
    void check() {
        Win* win = main_ ? main_->win() : nullptr;
        if (!win || !win->isVisible()) {
            up_ = false;
            return;
        }
        if (!up_) {
            up_ = true;
            ++appearances;
            since_.start();
            if (act) {
                act(*win);
            }
        } else if (since_.elapsed() > 20000) {
            stuck = true;
            win->close();
        }
    }
    QPointer<Main> main_;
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
    bool closed = false;  // the game window told the program it is over
    // Answers the open dialog; the default cancels. `dialogSeen` keeps what it was set to.
    std::function<std::optional<QString>()> answer;
    struct {
        QStringList filters;
        QString initDir, selected;
        int shown = 0;
    } dialogSeen;
    std::unique_ptr<Main> main;
    int grid = core::kDefaultGrid;
    bool quiet = false;  // the game starts quiet

    static void initCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        tessaroInitResources();
        desktop::installFonts();
    }

    // `n`: the board size of the Main window the test creates.
    void setUp(const QList<double>& deal = reversedDeal(), int n = core::kDefaultGrid) {
        main.reset();
        random = core::ScriptedRandom(deal);
        grid = n;
        quiet = false;
        sound.rolled.clear();
        sound.onRoll = {};
        sound.silent = false;
        sound.played = sound.stopped = sound.lengthMs = 0;
        sound.midi.clear();
        sound.midiAnswer = true;
        messages.clear();
        urls.clear();
        browserOpens = true;
        closed = false;
        answer = [] { return std::optional<QString>(); };
        dialogSeen = {};
    }

    void tearDown() {
        main.reset();
        help::closeHelp();
        // Let deferred deletes of this test run out here, not in the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        sound.onRoll = {};
    }

    desktop::Services fakes() {
        desktop::Services fakes;
        fakes.sound = &sound;
        fakes.message = [this](const QString& text, const QString& title) {
            messages << Message{text, title};
        };
        fakes.openFile = [this](const desktop::OpenRequest& d) {
            dialogSeen.filters = d.nameFilters;
            dialogSeen.initDir = d.folder;
            dialogSeen.selected = d.selected;
            ++dialogSeen.shown;
            return answer();
        };
        fakes.openUrl = [this](const QUrl& url) {
            urls << url;
            return browserOpens;
        };
        fakes.random = &random;
        return fakes;
    }

    // The game window as START leaves it: first deal, start cue, shown.
    Main& shownMain() {
        main = std::make_unique<Main>(grid, fakes());
        QObject::connect(main.get(), &Main::closed, [this] { closed = true; });
        main->setQuiet(quiet);
        main->begin();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(main->isVisible(), 10000); }();
        (void)QTest::qWaitForWindowExposed(main.get());
        idle(*main);
        return *main;
    }

    // Waits until the game has played out what it was doing (a deal, a cue).
    static void idle(Main& m) {
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(
                m.phase() != Main::Phase::Dealing && m.phase() != Main::Phase::Cue, 10000);
        }();
    }
};

template <class T>
T* child(QWidget* window, const QString& name) {
    return window->findChild<T*>(name);
}

// The game window's 777 x 517 client area.
inline QWidget* client(Main& m) {
    return child<QWidget>(&m, "client");
}

// A tile of the view's current deal as cut: true colours, its see-through parts the
// see-through colour again. A null image where the view has no such tile.
inline QImage cutTile(const BoardView& view, core::TileRef t) {
    const QImage icon = view.tileIcon(t);
    if (icon.isNull()) {
        return {};
    }
    QImage cut(icon.size(), QImage::Format_RGB32);
    cut.fill(BoardView::MaskColour);
    QPainter p(&cut);
    p.drawImage(0, 0, icon);
    return cut;
}

// The mean difference per colour channel of two images of one size, 0 to 255, as drawn
// against the art it should look like (smooth scaling leaves small differences).
inline double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32).scaled(x.size());
    qint64 off = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            off +=
                qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return double(off) / (3.0 * x.width() * x.height());
}

inline QAction* action(Main& m, const char* name) {
    return m.findChild<QAction*>(QString::fromLatin1(name));
}

// Where cell i is pressed: the middle of its place on the board view.
inline QPoint cellCentre(Main& m, int cell) {
    return m.Picture2()->cellRect(cell).center();
}

inline void press(Main& m, int cell, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers mods = {}) {
    QTest::mousePress(m.Picture2(), button, mods, cellCentre(m, cell));
    QTest::mouseRelease(m.Picture2(), button, mods, cellCentre(m, cell));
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

// A click on one of Main's buttons, and whatever deal and cue it starts played out.
inline void clickAndSettle(Main& m, QAbstractButton* b) {
    click(b);
    Fixture::idle(m);
}

// Each cell shows what the board says it holds: its tile as the pointer would carry it, on
// the cell colour, or the bare cell colour while its tile is carried. (Compared over the part
// of the cell every tile covers.)
inline bool cellsShowBoard(Main& m, QString* why) {
    const QImage shown = m.Picture2()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int side = core::kPictureSide / m.board().grid().size();
    for (int i = 0; i < m.board().cellCount(); ++i) {
        const core::TileRef t = m.board().cell(i);
        QImage want(side, side, QImage::Format_RGB32);
        want.fill(BoardView::CellColour);
        if (!t.empty()) {
            if (t.deal != m.board().dealNumber()) {
                *why = QStringLiteral("cell %1 holds a tile of another deal").arg(i);
                return false;
            }
            QPainter p(&want);
            p.drawImage(0, 0, m.Picture2()->tileIcon(t));
        }
        const QRect at(m.board().grid().square(i).topLeft(), QSize(side, side));
        if (shown.copy(at) != want) {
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
