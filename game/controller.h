// The game's controller: the board, the gallery position, the picture being played, the deal
// played out a step per turn of the event loop, the cues, and the 74 ms completion watch. No
// widgets: the game window shows what it is told by signal and hands the player's doings in
// by slot, so the whole flow is tested without a window.
//
// One phase, held here and changed in one place. A deal or a cue makes the game busy; what is
// to follow it waits as a plain step in a queue and runs once the game is idle again. Clicks
// and keys that come meanwhile wait too (InputHold) and are handled afterwards, in order, as
// if they had just come.
#pragma once

#include <QImage>
#include <QObject>
#include <QTimer>
#include <deque>

#include "core/board.h"
#include "core/random.h"
#include "desktop/services.h"
#include "game/inputhold.h"
#include "sound/sound.h"

namespace game {

class Controller : public QObject {
    Q_OBJECT
  public:
    enum class Phase {
        Starting,  // made; the first deal not asked for yet
        Idle,      // waiting for the player
        Dealing,   // a deal is being played out
        Cue,       // a cue plays
        Won,       // "You Win !" is up
        Closed,    // the player has left
    };
    static constexpr int TimerInterval = 74;

    // A game of `grid` x `grid` tiles (4 when that is no valid size) reaching sound and the
    // random source through `services` (an entry left empty: the real one).
    explicit Controller(int grid, const desktop::Services& services, QObject* parent = nullptr);
    ~Controller() override;

    Phase phase() const { return phase_; }
    bool busy() const { return phase_ == Phase::Dealing || phase_ == Phase::Cue; }
    const core::Board& board() const { return board_; }
    // Gallery position, 0..59.
    qint16 Pn() const { return Pn_; }
    // The picture being played: a gallery picture or the player's own, 400 x 400.
    const QImage& Picture1() const { return picture1_; }
    void setPicture1(const QImage& picture) { picture1_ = picture; }
    void setPn(qint16 n) { Pn_ = n; }
    // Gallery picture n, as built into the game.
    static QImage picStore(int n);
    // The completion watch: on while the board is shown and the game is not won.
    QTimer& Timer1() { return timer1_; }

    // Quiet play: no cue is asked for and nothing waits for one.
    bool quiet() const { return quiet_; }
    void setQuiet(bool on);

    // Deals the first picture, plays the start cue, then says started().
    void begin();
    // The deal: cuts Picture1 into tiles and deals them shuffled onto the cells, a step per
    // turn of the event loop. Asked for mid-deal, the running deal goes on with the new one;
    // asked for during a cue, it follows the cue.
    void Puzzle();
    // Starts a cue; the game's next step waits until it is over (at once when it cannot be
    // played). Asked for while the game is busy, it follows.
    void Roll(sound::Cue cue);
    bool PlayMidiFile(const QString& midiFile);
    bool StopMidi();

    // The player's doings.
    void Picture2_MouseDown(int index, Qt::MouseButton button);
    // 0: the previous gallery picture, 1: the next; each dealt with its cue.
    void cmdMove_Click(int index);
    // OK on "You Win !": the next gallery picture, dealt.
    void nextGalleryPicture();
    // An accepted picture of the player's own: played, with no cue; the gallery stays put.
    void playOwnPicture(const QImage& picture);
    // A board of `grid` x `grid` tiles: the picture being played dealt onto it, with no cue.
    // The size it has already, or no valid size, changes nothing. Asked for while the game
    // is busy, it follows; before begin(), the first deal is made at that size.
    void setGrid(int grid);
    void Timer1_Timer();
    // "You Win !" has gone, by OK or by a close: the watch goes on.
    void winClosed();
    // The player has left: everything stops, nothing more is said.
    void close();

  signals:
    void phaseChanged(Phase phase);
    // After the start cue: the game window may show.
    void started();
    // A step of the deal, for the board view; the board already holds what it shows.
    void dealStepped(const core::DealStep& step);
    // The deal is complete; `source` is the picture now played (the hint follows it).
    void dealEnded(const QImage& source);
    // The board is a new one of another size, not dealt yet; its deal follows at once.
    void gridChanged(int grid);
    // A press moved a tile: these cells show something new, and the carry may have changed.
    void cellsChanged(int cell, int other);
    // The board is whole and its cue is over: "You Win !" is due.
    void winDue();

  private:
    // What follows the current deal or cue, as data.
    struct Step {
        enum class Kind { Deal, Cue, Start, Win, Press, Grid };
        Kind kind;
        sound::Cue cue = sound::Cue::Start;
        int cell = -1;  // a press's cell; a new board's size
        Qt::MouseButton button = Qt::NoButton;
    };
    void setPhase(Phase phase);
    void then(const Step& step);
    void runSteps();
    void run(const Step& step);
    void dealStep();
    void cueEnded();
    core::RandomSource& random();
    sound::Sound& sound();

    core::Board board_;
    desktop::Services services_;
    core::SystemRandom systemRandom_;
    game::InputHold hold_;
    Phase phase_ = Phase::Starting;
    std::deque<Step> steps_;
    qint16 Pn_ = 0;
    QImage picture1_;
    QTimer timer1_;
    QTimer dealTimer_;
    bool quiet_ = false;
};

}  // namespace game
