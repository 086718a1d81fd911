// The one place the board's size is decided: an N x N grid over a 400 x 400 picture.
#pragma once

#include <QRect>

namespace core {

// Every picture the game plays measures this many pixels each way, ours and the player's.
inline constexpr int kPictureSide = 400;

inline constexpr int kMinGrid = 2;
inline constexpr int kMaxGrid = 6;
inline constexpr int kDefaultGrid = 4;

// Tiles and board cells of an N x N grid, numbered row by row from the top left. Edge k lies
// at k * 400 / N, so a side that 400 does not divide (3: 133, 133, 134) loses no pixel.
class Grid {
  public:
    constexpr explicit Grid(int n = kDefaultGrid) : n_(valid(n) ? n : kDefaultGrid) {}
    static constexpr bool valid(int n) { return n >= kMinGrid && n <= kMaxGrid; }

    constexpr int size() const { return n_; }
    constexpr int cells() const { return n_ * n_; }
    constexpr int edge(int k) const { return k * kPictureSide / n_; }
    // The square of tile n in the picture; also where cell n lies on the 400 x 400 board.
    QRect square(int n) const { return squareAt(n % n_, n / n_); }
    QRect squareAt(int column, int row) const {
        return QRect(edge(column), edge(row), edge(column + 1) - edge(column),
                     edge(row + 1) - edge(row));
    }
    // The cell next to `cell` by (dColumn, dRow), or `cell` itself at the board's edge.
    int neighbour(int cell, int dColumn, int dRow) const {
        const int row = cell / n_ + dRow, column = cell % n_ + dColumn;
        if (row < 0 || row >= n_ || column < 0 || column >= n_) {
            return cell;
        }
        return row * n_ + column;
    }

  private:
    int n_;
};

}  // namespace core
