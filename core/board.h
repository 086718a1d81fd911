// The board: the deal, the tile exchange and the solved test, on plain data, for a grid of
// N x N tiles. The deal is handed out one step at a time; the window draws each step from
// this state and lets events run between them. Nothing here draws.
#pragma once

#include <QImage>
#include <QList>
#include <optional>

#include "grid.h"
#include "random.h"

namespace core {

inline constexpr qint16 kDealtMark = 777;  // Used(n) holds this once tile n is dealt

// A tile as the board knows it: tile number n of deal number `deal`. A tile of an earlier
// deal (carried across a picture change) never fits anywhere on the new board.
struct TileRef {
    quint32 deal = 0;
    qint16 tile = -1;  // -1: the empty picture

    bool empty() const { return tile < 0; }
    friend bool operator==(const TileRef&, const TileRef&) = default;
};

// One step of a deal as the player sees it.
struct DealStep {
    enum class Kind {
        Started,  // a new tile list is about to be cut; any carry has ended
        Cut,      // `square` of the source is painted into `cell` and kept as tile `cell`
        Dealt,    // the piece on `cell` is erased and the cell shows its dealt tile
    };
    Kind kind = Kind::Started;
    int cell = -1;
    QRect square;
};

class Board {
  public:
    explicit Board(int grid = kDefaultGrid);

    const Grid& grid() const { return grid_; }
    int cellCount() const { return grid_.cells(); }

    // Asks for a deal of `source` (400 x 400). Returns true when it starts now: the caller
    // then plays it out with step() until that gives nothing. A deal asked for while one is
    // being played out returns false and is queued: its steps follow on the same run, so
    // every deal that completes leaves each tile on the board exactly once.
    bool deal(const QImage& source);
    // The next step of the deal being played out, or nothing once it (and any queued deal)
    // is complete. The board's state already holds what the step shows.
    std::optional<DealStep> step(RandomSource& random);
    bool dealing() const { return stage_ != DealStage::Idle; }
    quint32 dealNumber() const { return deal_; }
    // The picture the running deal cuts (null between deals).
    const QImage& source() const { return source_; }

    TileRef cell(int i) const { return cells_.at(i); }

    // True when every cell holds its own tile of the current deal. Tiles whose pixels are
    // identical (a plain sky) fit each other's cells, or a restored picture could never win.
    bool isSolved() const;
    bool fits(TileRef tile, int cell) const;

    // Tile exchange. The left button picks up or drops; the others do nothing.
    enum class Press { Ignored, Picked, Dropped };
    Press press(int cell, Qt::MouseButton button);
    bool carrying() const { return carrying_; }
    qint16 held() const { return Held; }          // cell the carried tile came from
    TileRef carried() const { return carried_; }  // the last tile picked up

  private:
    enum class DealStage { Idle, Starting, Cutting, Dealing };
    void findTwins();

    // Deal state, kept between deals.
    qint16 CutCol = 0;
    qint16 CutRow = 0;
    qint16 Drawn = 0;
    QList<qint16> Used;
    qint16 Held = -1;

    Grid grid_;
    QList<TileRef> cells_;
    QList<qint16> twin_;  // lowest tile number with the same pixels
    quint32 deal_ = 0;
    DealStage stage_ = DealStage::Idle;
    int next_ = 0;  // the cell the next cut or deal step reaches
    QImage source_;
    bool carrying_ = false;
    TileRef carried_{};
    bool pending_ = false;
    QImage pendingSource_;
};

// What a screen reader says of a cell: "tile 6 of 16, row 2, column 3, in place", "… not in
// place" or "empty".
QString describeCell(const Board& board, int cell);

}  // namespace core
