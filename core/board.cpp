/*
 * Runs a deal as a state machine that step() advances by one step per call. Starting bumps the
 * deal number and groups tiles with identical pixels. Cutting hands out each grid square in row
 * order, and Dealing places every tile number once, at random. After that a queued picture
 * restarts the cycle, or the board goes idle. press() exchanges two cells' tiles in two presses,
 * and fits() and isSolved() accept only tiles of the current deal whose twin matches the cell's.
 */
#include "board.h"

#include <QCoreApplication>
#include <cstring>

namespace core {

// twin_ starts as the identity, so until findTwins runs each tile fits only its own cell.
Board::Board(int grid) : grid_(grid) {
    const int n = grid_.cells();
    Used = QList<qint16>(n, 0);
    cells_ = QList<TileRef>(n);
    twin_.resize(n);
    for (int i = 0; i < n; ++i) {
        twin_[i] = qint16(i);
    }
}

bool Board::deal(const QImage& source) {
    if (dealing()) {
        // A second request during the same deal overwrites the first queued picture, so only the
        // latest one is dealt next.
        pendingSource_ = source;
        pending_ = true;
        return false;
    }
    source_ = source;
    stage_ = DealStage::Starting;
    return true;
}

std::optional<DealStep> Board::step(RandomSource& random) {
    const int n = grid_.cells();
    switch (stage_) {
        case DealStage::Idle:
            return std::nullopt;
        case DealStage::Starting:
            // A deal ends any carry: a tile of the old picture must never land on the new board.
            carrying_ = false;
            CutCol = 0;
            CutRow = 0;
            // Bumping the deal number makes every TileRef from an earlier deal fail fits().
            ++deal_;
            findTwins();
            stage_ = DealStage::Cutting;
            next_ = 0;
            return DealStep{DealStep::Kind::Started, -1, {}};
        case DealStage::Cutting:
            if (next_ < n) {
                const DealStep cut{DealStep::Kind::Cut, next_, grid_.squareAt(CutCol, CutRow)};
                // CutCol and CutRow follow next_ in row order: on a 4 x 4 grid, cell 5 cuts column
                // 1, row 1.
                if (++CutCol == grid_.size()) {
                    CutCol = 0;
                    ++CutRow;
                }
                ++next_;
                return cut;
            }
            // Clearing the marks lets every tile number be drawn again in this deal.
            Used.fill(0);
            stage_ = DealStage::Dealing;
            next_ = 0;
            [[fallthrough]];
        case DealStage::Dealing:
            if (next_ < n) {
                // When next_ is below n, only next_ tiles are marked, so at least one unmarked
                // tile remains for the draw to find.
                do {
                    Drawn = drawTile(random, n);
                } while (Used[Drawn] == kDealtMark);
                cells_[next_] = TileRef{deal_, Drawn};
                Used[Drawn] = kDealtMark;
                return DealStep{DealStep::Kind::Dealt, next_++, {}};
            }
            if (pending_) {
                pending_ = false;
                source_ = pendingSource_;
                pendingSource_ = QImage();
                stage_ = DealStage::Starting;
                // Recursing returns the new deal's Started step at once, so the caller's loop sees
                // no gap between the two deals.
                return step(random);
            }
            // The picture is not needed until the next deal: no second copy of it in memory.
            source_ = QImage();
            stage_ = DealStage::Idle;
            return std::nullopt;
    }
    return std::nullopt;
}

void Board::findTwins() {
    const QImage img = source_.convertToFormat(QImage::Format_ARGB32);
    // ARGB32 makes each scanline an array of QRgb for memcmp. A picture smaller than 400 x 400
    // gets no twins at all.
    const bool whole = img.width() >= kPictureSide && img.height() >= kPictureSide;
    auto same = [&](int a, int b) {
        const QRect ra = grid_.square(a), rb = grid_.square(b);
        if (!whole || ra.size() != rb.size()) {
            return false;
        }
        for (int y = 0; y < ra.height(); ++y) {
            const auto* pa = reinterpret_cast<const QRgb*>(img.constScanLine(ra.y() + y)) + ra.x();
            const auto* pb = reinterpret_cast<const QRgb*>(img.constScanLine(rb.y() + y)) + rb.x();
            if (std::memcmp(pa, pb, ra.width() * sizeof(QRgb)) != 0) {
                return false;
            }
        }
        return true;
    };
    for (int i = 0; i < grid_.cells(); ++i) {
        twin_[i] = qint16(i);
        for (int j = 0; j < i; ++j) {
            // Comparing only against group leaders keeps twin_ pointing at the lowest tile number:
            // if tiles 0, 3 and 7 match, all three map to 0.
            if (twin_[j] == j && same(i, j)) {
                twin_[i] = qint16(j);
                break;
            }
        }
    }
}

bool Board::fits(TileRef tile, int cell) const {
    return !tile.empty() && tile.deal == deal_ && twin_[tile.tile] == twin_[cell];
}

bool Board::isSolved() const {
    for (int i = 0; i < grid_.cells(); ++i) {
        if (!fits(cells_[i], i)) {
            return false;
        }
    }
    return true;
}

Board::Press Board::press(int cell, Qt::MouseButton button) {
    if (button != Qt::LeftButton || cell < 0 || cell >= grid_.cells()) {
        return Press::Ignored;
    }
    if (!carrying_) {
        carried_ = cells_[cell];
        carrying_ = true;
        cells_[cell] = TileRef{};
        Held = qint16(cell);
        return Press::Picked;
    }
    // The target's tile moves to the cell the carry came from. Dropping on that same cell just
    // puts the carried tile back.
    cells_[Held] = cells_[cell];
    cells_[cell] = carried_;
    carrying_ = false;
    return Press::Dropped;
}

QString describeCell(const Board& board, int cell) {
    const TileRef tile = board.cell(cell);
    if (tile.empty()) {
        return QCoreApplication::translate("Board", "empty");
    }
    // With n = 4, cell 6 gives row 6 / 4 + 1 = 2 and column 6 % 4 + 1 = 3.
    const int n = board.grid().size();
    return QCoreApplication::translate("Board", "tile %1 of %2, row %3, column %4, %5")
        .arg(tile.tile + 1)
        .arg(board.cellCount())
        .arg(cell / n + 1)
        .arg(cell % n + 1)
        .arg(board.fits(tile, cell) ? QCoreApplication::translate("Board", "in place")
                                    : QCoreApplication::translate("Board", "not in place"));
}

}  // namespace core
