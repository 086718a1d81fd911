#include "board.h"

#include <QCoreApplication>
#include <cstring>

namespace core {

Board::Board() {
    for (int i = 0; i < kCells; ++i) {
        twin_[i] = qint16(i);
    }
}

void Board::deal(const QImage& source, RandomSource& random, DealHooks& hooks) {
    if (dealing_) {
        pendingSource_ = source;
        pending_ = true;
        return;
    }
    dealing_ = true;
    dealOnce(source, random, hooks);
    while (pending_) {
        pending_ = false;
        dealOnce(QImage(pendingSource_), random, hooks);
    }
    pendingSource_ = QImage();
    dealing_ = false;
    hooks.dealFinished();
}

void Board::dealOnce(const QImage& source, RandomSource& random, DealHooks& hooks) {
    carrying_ = false;
    CutCol = 0;
    CutRow = 0;
    ++deal_;
    hooks.tilesCleared();
    findTwins(source);

    for (int i = 0; i < kCells; ++i) {
        hooks.pieceCut(i, source, kTileSide * CutCol, kTileSide * CutRow);
        if (++CutCol == kGrid) {
            CutCol = 0;
            ++CutRow;
        }
        hooks.pump();
    }

    Used.fill(0);
    for (int i = 0; i < kCells; ++i) {
        hooks.cellCleared(i);
        do {
            Drawn = drawTile(random);
        } while (Used[Drawn] == kDealtMark);
        cells_[i] = TileRef{deal_, Drawn};
        hooks.cellDealt(i, cells_[i]);
        Used[Drawn] = kDealtMark;
        hooks.pump();
    }
}

void Board::findTwins(const QImage& source) {
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    auto same = [&img](int a, int b) {
        const int ax = (a % kGrid) * kTileSide, ay = (a / kGrid) * kTileSide;
        const int bx = (b % kGrid) * kTileSide, by = (b / kGrid) * kTileSide;
        if (img.width() < kSourceSide || img.height() < kSourceSide) {
            return false;
        }
        for (int y = 0; y < kTileSide; ++y) {
            const auto* ra = reinterpret_cast<const QRgb*>(img.constScanLine(ay + y)) + ax;
            const auto* rb = reinterpret_cast<const QRgb*>(img.constScanLine(by + y)) + bx;
            if (std::memcmp(ra, rb, kTileSide * sizeof(QRgb)) != 0) {
                return false;
            }
        }
        return true;
    };
    for (int i = 0; i < kCells; ++i) {
        twin_[i] = qint16(i);
        for (int j = 0; j < i; ++j) {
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
    for (int i = 0; i < kCells; ++i) {
        if (!fits(cells_[i], i)) {
            return false;
        }
    }
    return true;
}

Board::Press Board::press(int cell, int button) {
    if (button != 1 || cell < 0 || cell >= kCells) {
        return Press::Ignored;
    }
    if (!carrying_) {
        carried_ = cells_[cell];
        carrying_ = true;
        cells_[cell] = TileRef{};
        Held = qint16(cell);
        return Press::Picked;
    }
    cells_[Held] = cells_[cell];
    cells_[cell] = carried_;
    carrying_ = false;
    return Press::Dropped;
}

int neighbourCell(int cell, int dColumn, int dRow) {
    const int row = cell / kGrid + dRow, column = cell % kGrid + dColumn;
    if (row < 0 || row >= kGrid || column < 0 || column >= kGrid) {
        return cell;
    }
    return row * kGrid + column;
}

QString describeCell(const Board& board, int cell) {
    const TileRef tile = board.cell(cell);
    if (tile.empty()) {
        return QCoreApplication::translate("Board", "empty");
    }
    return QCoreApplication::translate("Board", "tile %1 of %2, row %3, column %4, %5")
        .arg(tile.tile + 1)
        .arg(kCells)
        .arg(cell / kGrid + 1)
        .arg(cell % kGrid + 1)
        .arg(board.fits(tile, cell) ? QCoreApplication::translate("Board", "in place")
                                    : QCoreApplication::translate("Board", "not in place"));
}

}  // namespace core
