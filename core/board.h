// The 4 x 4 board: the deal, the tile exchange and the solved test, on plain data.
// The Main window mirrors this state onto its picture cells; nothing here draws.
#pragma once

#include <QImage>
#include <array>

#include "random.h"

namespace core {

inline constexpr int kGrid = 4;
inline constexpr int kCells = kGrid * kGrid;
inline constexpr int kTileSide = 100;
inline constexpr int kSourceSide = kGrid * kTileSide;
inline constexpr qint16 kDealtMark = 777;  // Used(n) holds this once tile n is dealt

// A tile as the board knows it: tile number n of deal number `deal`. A tile of an earlier
// deal (carried across a picture change) never fits anywhere on the new board.
struct TileRef {
    quint32 deal = 0;
    qint16 tile = -1;  // -1: the empty picture

    bool empty() const { return tile < 0; }
    friend bool operator==(const TileRef&, const TileRef&) = default;
};

// What a deal asks of the window it runs on, in the order the player sees it happen.
class DealHooks {
  public:
    virtual ~DealHooks() = default;
    // A new tile list is about to be cut: drop the old one.
    virtual void tilesCleared() = 0;
    // Paint square (srcX, srcY) of `source` into `cell` and keep it as tile `cell` of the list.
    virtual void pieceCut(int cell, const QImage& source, int srcX, int srcY) = 0;
    // Erase what the cut painted on `cell`.
    virtual void cellCleared(int cell) = 0;
    // `cell` now shows `tile`.
    virtual void cellDealt(int cell, TileRef tile) = 0;
    // Let pending paint and timer events run.
    virtual void pump() = 0;
    // The deal is complete (the hint follows the new picture here).
    virtual void dealFinished() {}
};

class Board {
  public:
    Board();

    // Deal state, kept between deals.
    qint16 CutCol = 0;
    qint16 CutRow = 0;
    qint16 Drawn = 0;
    std::array<qint16, kCells> Used{};

    // Cuts `source` (400 x 400) into 16 tiles and deals them shuffled. Also ends any carry:
    // a tile of the old picture must never be dropped onto the new board. A deal asked for
    // while one is letting events run is queued and runs right after it, so every deal
    // that completes leaves each tile on the board exactly once.
    void deal(const QImage& source, RandomSource& random, DealHooks& hooks);
    bool dealing() const { return dealing_; }
    quint32 dealNumber() const { return deal_; }

    TileRef cell(int i) const { return cells_.at(i); }

    // True when every cell holds its own tile of the current deal. Tiles whose pixels are
    // identical (a plain sky) fit each other's cells, or a restored picture could never win.
    bool isSolved() const;
    bool fits(TileRef tile, int cell) const;

    // Tile exchange. Button 1 picks up or drops; buttons 2 and 4 do nothing.
    enum class Press { Ignored, Picked, Dropped };
    Press press(int cell, int button);
    bool carrying() const { return carrying_; }
    qint16 Held = -1;                             // cell the carried tile came from
    TileRef carried() const { return carried_; }  // the last tile picked up

  private:
    void dealOnce(const QImage& source, RandomSource& random, DealHooks& hooks);
    void findTwins(const QImage& source);

    std::array<TileRef, kCells> cells_{};
    std::array<qint16, kCells> twin_{};  // lowest tile number with the same pixels
    quint32 deal_ = 0;
    bool dealing_ = false;
    bool carrying_ = false;
    TileRef carried_{};
    bool pending_ = false;
    QImage pendingSource_;
};

// The cell next to `cell` by (dColumn, dRow), or `cell` itself at the board's edge.
int neighbourCell(int cell, int dColumn, int dRow);

// What a screen reader says of a cell: "tile 6 of 16, row 2, column 3, in place", "… not in
// place" or "empty".
QString describeCell(const Board& board, int cell);

}  // namespace core
