#include "dealview.h"

using platform::Picture;

DealView::DealView(std::function<platform::PictureBox*(int)> cell, platform::ImageList& tiles,
                   const core::Board& board, std::function<void()> pump,
                   std::function<void()> finished)
    : cell_(std::move(cell)),
      tiles_(tiles),
      board_(board),
      pump_(std::move(pump)),
      finished_(std::move(finished)) {}

void DealView::tilesCleared() {
    tiles_.Clear();
}

void DealView::pieceCut(int cell, const QImage& source, int x, int y) {
    if (source.cacheKey() != sourceKey_) {
        sourceKey_ = source.cacheKey();
        // Converted once per deal, so painting each piece is a plain copy.
        source_ = Picture::fromImage(source.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    platform::PictureBox* box = cell_(cell);
    box->PaintPicture(source_, 0, 0, core::kTileSide, core::kTileSide, x, y, core::kTileSide,
                      core::kTileSide);
    tiles_.Add(cell + 1, box->Image());
}

void DealView::cellCleared(int cell) {
    cell_(cell)->Cls();
}

void DealView::cellDealt(int cell, core::TileRef tile) {
    platform::PictureBox* box = cell_(cell);
    box->setPicture(tiles_.ExtractIcon(tile.tile + 1));
    box->setAccessibleName(core::describeCell(board_, cell));
}

void DealView::pump() {
    if (pump_) {
        pump_();
    }
}

void DealView::dealFinished() {
    if (finished_) {
        finished_();
    }
}
