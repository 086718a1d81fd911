// Main: the game window. Board of N x N cells on the left (4 x 4 unless the command line
// asks for another size), picture controls on the right.
//
//   Picture2(0..N*N-1)  board cells, drawn from the board; a left press picks up / drops a
//                       tile                                            Picture2_MouseDown
//   cmdMove(0), (1)  previous / next gallery picture                        cmdMove_Click
//   cmdLoad          play a picture file of the player's own                cmdLoad_Click
//   cmdHint          open the Hint window                                   cmdHint_Click
//   Timer1           74 ms completion watch, switched on by activation      Timer1_Timer
//   Picture1         hidden: the source picture being played
//   Picture3         hidden: its empty picture is what a carried tile's cell shows
//   picStore(0..59)  hidden: the gallery
//   ImageList1       the cut tiles of the current deal, in solved order
//   Image1/2/3, Label1(0..1), Label2, Label3, Shape1, Shape2: decoration
#pragma once

#include <QLabel>
#include <QMenuBar>
#include <array>
#include <memory>

#include "core/board.h"
#include "core/gallery.h"
#include "platform/classicbutton.h"
#include "platform/commondialog.h"
#include "platform/form.h"
#include "platform/imagelist.h"
#include "platform/picturebox.h"
#include "platform/rnd.h"
#include "platform/shape.h"
#include "platform/timer.h"

class DealView;

class Main : public platform::Form {
    Q_OBJECT
  public:
    Main();
    ~Main() override;

    static constexpr int ClientWidth = 777;
    static constexpr int ClientHeight = 517;
    static constexpr int TimerInterval = 74;
    // Where the 400 x 400 board lies in the client area.
    static constexpr QPoint BoardOrigin{50, 50};

    // The board size of Main windows created afterwards: N x N, 2 to 6 (the command line's
    // --grid). Anything else keeps 4.
    static void setGridSize(int n);

    // Gallery position, 0..59.
    qint16 Pn = 0;

    // The deal: cuts Picture1 into the tile list and deals the tiles shuffled onto the cells.
    void Puzzle();
    // Plays a wave file to its end (silently nothing when it cannot be played).
    void Roll(const QString& waveFile);
    bool PlayMidiFile(const QString& midiFile);
    bool StopMidi();

    // Controls (touching one loads the window).
    platform::PictureBox* Picture2(int i);
    platform::PictureBox* Picture1();
    platform::PictureBox* Picture3();
    platform::PictureBox* picStore(int n);
    platform::ClassicButton* cmdMove(int i);
    platform::ClassicButton* cmdLoad();
    platform::ClassicButton* cmdHint();
    platform::ImageList& ImageList1() { return imageList1_; }
    platform::Timer& Timer1() { return timer1_; }
    platform::CommonDialog& CommonDialog1() { return commonDialog1_; }
    QMenuBar* menuBar();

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
    // Keyboard play on a focused cell: arrows move between cells, Space/Enter press.
    void cellKey(int index, int key);

  protected:
    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    platform::FormWindow* createWindow() override;
    void windowDestroyed() override;
    bool busy() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void InitBoard();
    void showHelp(qint16 command, qint32 context);
    platform::PictureBox* newCell(int index);
    core::RandomSource& random();
    void drawCarry();

    core::Board board_;
    platform::ClockRandom clockRandom_;
    platform::ImageList imageList1_;
    std::unique_ptr<DealView> view_;
    platform::Timer timer1_;
    platform::CommonDialog commonDialog1_;

    // Controls, valid while loaded.
    QWidget* windowPtr_ = nullptr;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QList<platform::PictureBox*> picture2_;
    platform::PictureBox* picture1_ = nullptr;
    platform::PictureBox* picture3_ = nullptr;
    std::array<platform::PictureBox*, core::kGallerySize> picStore_{};
    std::array<platform::ClassicButton*, 2> cmdMove_{};
    platform::ClassicButton* cmdLoad_ = nullptr;
    platform::ClassicButton* cmdHint_ = nullptr;
};
