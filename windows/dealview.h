// How the board looks on the window: the one place the game (and the benchmark) turns the
// board's state into the cells' pictures. Each deal step is played onto the cells and the tile
// list as the board hands it out, and after a press the cells are drawn again from the board.
#pragma once

#include <QList>
#include <functional>

#include "core/board.h"
#include "platform/imagelist.h"
#include "platform/picturebox.h"

class DealView {
  public:
    // `cell(i)` gives board cell i; `blank` is what a cell shows while its tile is carried;
    // `started` runs when a deal begins (it has ended any carry).
    DealView(std::function<platform::PictureBox*(int)> cell, platform::ImageList& tiles,
             core::Board& board, platform::Picture blank = {}, std::function<void()> started = {});

    // Plays out the deal the board has started, step by step; `pause` runs after every piece
    // and every tile (to let the window repaint and timers tick).
    void play(core::RandomSource& random, const std::function<void()>& pause = {});
    void apply(const core::DealStep& step);

    // Cell i as the board holds it: its tile's icon, or the blank while it is carried away.
    // A cell the running deal has not reached yet keeps what it shows.
    void drawCell(int i);
    // The picture a tile of the current deal is shown as (the same object every time).
    platform::Picture icon(core::TileRef tile) const;

  private:
    std::function<platform::PictureBox*(int)> cell_;
    platform::ImageList& tiles_;
    core::Board& board_;
    platform::Picture blank_;
    std::function<void()> started_;
    QList<platform::Picture> icons_;  // per tile number, made as each tile is dealt
    qint64 sourceKey_ = 0;
    platform::Picture source_;
};
