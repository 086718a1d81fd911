// Main: the game window, and the game's controller. Board of N x N cells on the left (4 x 4
// unless the command line asks for another size), picture controls on the right.
//
//   Picture2         the board view: N x N cells drawn from the board; a left press picks up
//                    or drops a tile                                    Picture2_MouseDown
//   cmdMove(0), (1)  previous / next gallery picture                    cmdMove_Click
//   cmdLoad          play a picture file of the player's own            cmdLoad_Click
//   cmdHint          open the Hint window                               cmdHint_Click
//   Timer1           74 ms completion watch, on while the board is shown Timer1_Timer
//   Picture1         the source picture being played
//   picStore(0..59)  the gallery, decoded when asked for
//   Image1/2/3, Label1(0..1), Label2, Label3, Shape1, Shape2: decoration
//
// The game runs by events in phases: a deal is played out a step per turn of the event loop,
// a cue plays while the loop runs on, and what a handler does after either is queued as the
// next step. Clicks and keys that come meanwhile wait (platform::InputHold) and are handled
// once the game is idle again, as if they had just come; a close is carried out at once.
#pragma once

#include <QImage>
#include <QMenuBar>
#include <QTimer>
#include <array>
#include <deque>
#include <functional>
#include <memory>

#include "core/board.h"
#include "core/gallery.h"
#include "platform/commondialog.h"
#include "platform/inputhold.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "windows/classicbutton.h"

class About;
class BoardView;
class Zoom;
namespace APIStuff {
class SizeHook;
}
class Hint;
class QShortcut;
class Win;

class Main : public QWidget {
    Q_OBJECT
  public:
    // A game of `grid` x `grid` tiles (4 when that is no valid size), reaching the world
    // through `services` (an entry left empty: the real one).
    explicit Main(int grid = core::kDefaultGrid, platform::Services services = {});
    ~Main() override;

    static constexpr int ClientWidth = 777;
    static constexpr int ClientHeight = 517;
    static constexpr int TimerInterval = 74;
    // Where the 400 x 400 board lies in the client area.
    static constexpr QPoint BoardOrigin{50, 50};

    enum class Phase {
        Starting,  // the first deal and the start cue, before the window shows
        Idle,      // waiting for the player
        Dealing,   // a deal is being played out
        Cue,       // a cue plays
        Won,       // "You Win !" is up
        Closed,    // the player has left
    };
    Phase phase() const;

    // Deals the first picture, plays the start cue, then shows the window.
    void begin();

    // Quiet play: no cue is asked for and nothing waits for one. Ctrl+M switches it; the
    // title bar says when it is on.
    bool quiet() const { return quiet_; }
    void setQuiet(bool on);

    // Full screen: the whole game scaled uniformly to the screen, centred on the window's
    // ground. F11 switches; Escape leaves. Asked for before begin(), the game starts so.
    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool on);

    // Gallery position, 0..59.
    qint16 Pn = 0;

    // The deal: cuts Picture1 into tiles and deals them shuffled onto the cells, a step per
    // turn of the event loop. Asked for mid-deal, the running deal goes on with the new one.
    void Puzzle();
    // Starts a wave file; the game's next step waits until it is over (at once when it
    // cannot be played).
    void Roll(const QString& waveFile);
    bool PlayMidiFile(const QString& midiFile);
    bool StopMidi();

    BoardView* Picture2() const { return picture2_; }
    const QImage& Picture1() const { return picture1_; }
    void setPicture1(const QImage& picture) { picture1_ = picture; }
    static QImage picStore(int n);
    ClassicButton* cmdMove(int i) const { return cmdMove_.at(i); }
    ClassicButton* cmdLoad() const { return cmdLoad_; }
    ClassicButton* cmdHint() const { return cmdHint_; }
    QTimer& Timer1() { return timer1_; }
    platform::CommonDialog& CommonDialog1() { return commonDialog1_; }
    QMenuBar* menuBar() const { return menuBar_; }
    Hint* hint() const { return hint_; }
    Win* win() const { return win_; }
    About* about() const { return about_; }

    const core::Board& board() const { return board_; }

    // Event handlers.
    void Picture2_MouseDown(int index, int button, int shift);
    void cmdMove_Click(int index);
    void cmdLoad_Click();
    void cmdHint_Click();
    void Timer1_Timer();
    void Exit_Click();
    void Contents_Click();
    void Ordering_Click();
    void License_Click();
    void About1_Click();
    // The gallery advance OK on the Win window asks for: next picture, dealt.
    void nextGalleryPicture();

    // Plays a picture file as cmdLoad does after the dialog (also for a dropped file).
    void playOwnPicture(const QString& path);

  signals:
    // The player has closed the game window: the game is over.
    void closed();

  protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

  private:
    void buildWindow();
    void dealStep();
    void cueEnded();
    // Runs `step` once the game is idle: now, if it is.
    void then(std::function<void()> step);
    void runSteps();
    bool busy() const { return dealing_ || cue_; }
    void showHelp(qint16 command, qint32 context);
    core::RandomSource& random();
    platform::Sound& sound();
    void drawCarry();
    // Scales the game to the window's size in full screen.
    void fitStage();

    core::Board board_;
    platform::Services services_;
    core::SystemRandom systemRandom_;
    platform::InputHold hold_;
    QImage picture1_;
    QTimer timer1_;
    QTimer dealTimer_;
    platform::CommonDialog commonDialog1_;
    std::deque<std::function<void()>> steps_;
    bool started_ = false;
    bool dealing_ = false;
    bool cue_ = false;
    bool closed_ = false;
    bool quiet_ = false;
    bool fullScreen_ = false;
    bool startFullScreen_ = false;
    QPalette windowedPalette_;
    QMargins windowedMargins_;

    QWidget* stage_ = nullptr;  // the menu bar and the client: what full screen scales
    std::unique_ptr<Zoom> zoom_;
    APIStuff::SizeHook* sizeHook_ = nullptr;
    QShortcut* leaveFullScreen_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    BoardView* picture2_ = nullptr;
    std::array<ClassicButton*, 2> cmdMove_{};
    ClassicButton* cmdLoad_ = nullptr;
    ClassicButton* cmdHint_ = nullptr;
    Hint* hint_ = nullptr;
    Win* win_ = nullptr;
    About* about_ = nullptr;
};
