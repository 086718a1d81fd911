#include "random.h"

#include <QRandomGenerator>
#include <cmath>

namespace core {

qint16 CInt(double value) {
    return qint16(std::nearbyint(value));  // the default rounding mode is to nearest, ties even
}

qint16 drawTile(RandomSource& random, int tiles) {
    random.Randomize();
    return CInt(random.Rnd() * (tiles - 1));
}

double SystemRandom::Rnd() {
    return QRandomGenerator::global()->generateDouble();
}

double SeededRandom::Rnd() {
    // splitmix64: small, fast, and good enough to shuffle 16 tiles.
    quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return double(z >> 11) * 0x1.0p-53;
}

}  // namespace core
