// Scripted deals for the tests: what the random source answers so the deal lays the tiles out
// as a test needs them.
#pragma once

#include <QList>

namespace deals {

// Deals tile n to cell n on a board of `cells` cells: a solved board.
inline QList<double> solvedDeal(int cells = 16) {
    QList<double> v;
    for (int n = 0; n < cells - 1; ++n) {
        v << double(n) / (cells - 1);
    }
    return v << 0.999;
}

// Deals tile last - n to cell n: no tile at home (but the middle one of an odd board), solved
// by swapping cell n with cell last - n.
inline QList<double> reversedDeal(int cells = 16) {
    QList<double> v{0.999};
    for (int n = cells - 2; n >= 0; --n) {
        v << double(n) / (cells - 1);
    }
    return v;
}

}  // namespace deals
