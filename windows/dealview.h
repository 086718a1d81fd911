// What each step of a deal does to the board's picture cells and the tile list: the one
// place the game (and the benchmark) turns core's deal into pictures.
#pragma once

#include <functional>

#include "core/board.h"
#include "platform/imagelist.h"
#include "platform/picturebox.h"

class DealView : public core::DealHooks {
  public:
    // `cell(i)` gives board cell i; `pump` lets events run; `finished` follows a whole deal.
    DealView(std::function<platform::PictureBox*(int)> cell, platform::ImageList& tiles,
             const core::Board& board, std::function<void()> pump = {},
             std::function<void()> finished = {});

    void tilesCleared() override;
    void pieceCut(int cell, const QImage& source, int x, int y) override;
    void cellCleared(int cell) override;
    void cellDealt(int cell, core::TileRef tile) override;
    void pump() override;
    void dealFinished() override;

  private:
    std::function<platform::PictureBox*(int)> cell_;
    platform::ImageList& tiles_;
    const core::Board& board_;
    std::function<void()> pump_;
    std::function<void()> finished_;
    qint64 sourceKey_ = 0;
    platform::Picture source_;
};
