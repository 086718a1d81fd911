// Main: the game window. Board of N x N cells on the left (4 x 4 unless the command line asks
// for another size), picture controls on the right.
//
//   Picture2         the board view: N x N cells drawn from the board; a left press picks up
//                    or drops a tile                         Controller::Picture2_MouseDown
//   cmdMove(0), (1)  previous / next gallery picture         Controller::cmdMove_Click
//   cmdLoad          play a picture file of the player's own cmdLoad_Click
//   File > Play a Photo   a square of any photo, chosen in the Chooser   PlayPhoto_Click
//   cmdHint          open the Hint window                    cmdHint_Click
//   Timer1           74 ms completion watch                  Controller::Timer1_Timer
//   Picture1         the source picture being played         Controller::Picture1
//   picStore(0..59)  the gallery, decoded when asked for     Controller::picStore
//   Image1/2/3, Label1(0..1), Label2, Label3, Shape1, Shape2: decoration
//
// The game's flow lives in game::Controller, which this window owns: it hands the player's
// doings to it and shows what it reports (deal steps, changed cells, the win, the hint's new
// picture). Layout, menus, full screen and drops are this window's own.
#pragma once

#include <QMenuBar>
#include <array>
#include <memory>
#include <optional>

#include "core/gallery.h"
#include "desktop/services.h"
#include "game/controller.h"
#include "help/helpviewer.h"
#include "widgets/classicbutton.h"

class About;
class BoardView;
class Chooser;
class QActionGroup;
class CaptionBar;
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
    explicit Main(int grid = core::kDefaultGrid, desktop::Services services = {});
    ~Main() override;

    static constexpr int ClientWidth = 777;
    static constexpr int ClientHeight = 517;
    // Where the 400 x 400 board lies in the client area.
    static constexpr QPoint BoardOrigin{50, 50};

    using Phase = game::Controller::Phase;
    Phase phase() const { return controller_->phase(); }

    // Deals the first picture, plays the start cue, then shows the window.
    void begin();

    // Quiet play: no cue is asked for and nothing waits for one. Ctrl+M and File > Play
    // quietly switch it; the title bar says when it is on.
    bool quiet() const { return controller_->quiet(); }
    void setQuiet(bool on);

    // Full screen: the whole game scaled uniformly to the screen, centred on the window's
    // ground. F11 switches; Escape leaves. Asked for before begin(), the game starts so.
    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool on);

    // The game's flow: board, gallery position (Pn), Picture1, Puzzle, Roll, Timer1.
    game::Controller& controller() const { return *controller_; }
    const core::Board& board() const { return controller_->board(); }

    BoardView* Picture2() const { return picture2_; }
    ClassicButton* cmdMove(int i) const { return cmdMove_.at(i); }
    ClassicButton* cmdLoad() const { return cmdLoad_; }
    ClassicButton* cmdHint() const { return cmdHint_; }
    QMenuBar* menuBar() const { return menuBar_; }
    Hint* hint() const { return hint_; }
    Win* win() const { return win_; }
    About* about() const { return about_; }
    Chooser* chooser() const { return chooser_; }

    // A board of `grid` x `grid` tiles, the picture being played dealt onto it (the Board
    // menu). Asked for during a deal or a cue, it follows them.
    void chooseGrid(int grid);

    // Event handlers.
    void cmdLoad_Click();
    void cmdHint_Click();
    void PlayPhoto_Click();
    void Exit_Click();
    void Contents_Click();
    void Ordering_Click();
    void License_Click();
    void About1_Click();

    // Plays a picture file as cmdLoad does after the dialog (also for a dropped file).
    void playOwnPicture(const QString& path);
    // Reads a photo of any size and opens the Chooser on it; a photo that cannot be played
    // gets its message and changes nothing.
    void openPhoto(const QString& path);
    // The photo the Chooser opens on once the game window is up (the command line's).
    void setStartPhoto(const QString& path) { startPhoto_ = path; }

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
    void showHelp(help::HelpTopic topic);
    void drawCarry();
    // Scales the game to the window's size in full screen.
    void fitStage();
    void fitStage(bool hintShown);
    // Over a full-screen game on a wide screen, the place kept free for the hint (global).
    QRect hintRoom() const;
    void scaleOwnedWindows(qreal scale);
    qreal scale_ = 1.0;  // of the game now: more than 1 in full screen
    // What the window system reports of full screen (see APIStuff::SizeHook::stateReported).
    void fullScreenReported(bool full);
    // Once the window system has taken full screen away: the fixed size, and on X11 the place
    // the window had (centred when it never was a window).
    void restoreWindowed();
    // X11: back at the window's last place, or centred; waits up to `tries` turns for the frame.
    void placeWindowed(int tries);

    desktop::Services services_;
    game::Controller* controller_ = nullptr;
    QString lastPicture_;  // offered again by the open dialog
    QString lastPhoto_;    // and the photo, by the photo command's
    QString startPhoto_;
    bool fullScreen_ = false;
    bool startFullScreen_ = false;
    // Full screen or not, as asked of the window system and not yet reported back.
    std::optional<bool> askedFullScreen_;
    bool awaitingWindowed_ = false;  // out of full screen, not yet at the window's size
    bool placing_ = false;           // out of full screen, not yet put back at its place
    // Where the window (its client area) last was as a window, to go back to from full screen.
    std::optional<QPoint> windowedAt_;
    std::optional<QFont> laidOutFont_;  // the program's font, as laid out
    QPalette windowedPalette_;
    QMargins windowedMargins_;
    QRect hintRoom_;         // in the window, while full screen
    int controlsRight_ = 0;  // laid out: beyond it only the game's frame

    QWidget* stage_ = nullptr;          // the menu bar and the client: what full screen scales
    CaptionBar* captionBar_ = nullptr;  // where the window draws its own (Wayland)
    std::unique_ptr<Zoom> zoom_;
    APIStuff::SizeHook* sizeHook_ = nullptr;
    QShortcut* leaveFullScreen_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QAction* quietItem_ = nullptr;
    QActionGroup* gridItems_ = nullptr;  // the Board menu's sizes, the board's own checked
    BoardView* picture2_ = nullptr;
    std::array<ClassicButton*, 2> cmdMove_{};
    ClassicButton* cmdLoad_ = nullptr;
    ClassicButton* cmdHint_ = nullptr;
    Hint* hint_ = nullptr;
    Win* win_ = nullptr;
    About* about_ = nullptr;
    Chooser* chooser_ = nullptr;
};
