/*
 * Turns the board's deal into the cells: play() takes steps from the board until it has none, and
 * apply() plays each one. Started empties the tile list and makes one empty icon slot per cell.
 * Cut paints a square of the source into a cell and files its image. Dealt takes a tile's icon
 * into its slot and draws the cell. drawCell and icon read those slots.
 */
#include "dealview.h"

using core::DealStep;
using platform::Picture;

DealView::DealView(std::function<platform::PictureBox*(int)> cell, platform::ImageList& tiles,
                   core::Board& board, Picture blank, std::function<void()> started)
    : cell_(std::move(cell)),
      tiles_(tiles),
      board_(board),
      blank_(std::move(blank)),
      started_(std::move(started)) {}

void DealView::play(core::RandomSource& random, const std::function<void()>& pause) {
    while (const std::optional<DealStep> step = board_.step(random)) {
        apply(*step);
        // Started gets no pause; each Cut and Dealt step does.
        if (step->kind != DealStep::Kind::Started && pause) {
            pause();
        }
    }
    // Between deals the converted picture would only take memory.
    source_ = Picture();
    // With the key cleared, the next deal converts its source again even when the board hands back
    // the same image.
    sourceKey_ = 0;
}

void DealView::apply(const DealStep& step) {
    switch (step.kind) {
        case DealStep::Kind::Started:
            tiles_.Clear();
            icons_ = QList<Picture>(board_.cellCount());
            if (started_) {
                started_();
            }
            break;
        case DealStep::Kind::Cut: {
            const QImage& source = board_.source();
            if (source.cacheKey() != sourceKey_) {
                sourceKey_ = source.cacheKey();
                // Converted once per deal, so painting each piece is a plain copy.
                source_ =
                    Picture::fromImage(source.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            }
            platform::PictureBox* box = cell_(step.cell);
            const QRect& sq = step.square;
            box->PaintPicture(source_, 0, 0, sq.width(), sq.height(), sq.x(), sq.y(), sq.width(),
                              sq.height());
            // Filed under cell + 1; Dealt takes tile + 1, so tile t's icon is the piece cut into
            // cell t.
            tiles_.Add(step.cell + 1, box->Image());
            break;
        }
        case DealStep::Kind::Dealt: {
            cell_(step.cell)->Cls();
            const core::TileRef tile = board_.cell(step.cell);
            icons_[tile.tile] = tiles_.ExtractIcon(tile.tile + 1);
            drawCell(step.cell);
            break;
        }
    }
}

Picture DealView::icon(core::TileRef tile) const {
    // Empty for an empty tile, a tile of an earlier deal, or one past the slots.
    if (tile.empty() || tile.deal != board_.dealNumber() || tile.tile >= icons_.size()) {
        return Picture();
    }
    return icons_[tile.tile];
}

void DealView::drawCell(int i) {
    const core::TileRef tile = board_.cell(i);
    Picture shown = blank_;
    if (!tile.empty()) {
        shown = icon(tile);
        if (shown.isEmpty()) {
            return;  // still the previous deal's tile: the deal has yet to reach this cell
        }
    }
    platform::PictureBox* box = cell_(i);
    box->setPicture(shown);
    box->setAccessibleName(core::describeCell(board_, i));
}
