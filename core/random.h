// The random source the deal draws from; passed in so tests can fix the sequence.
#pragma once

#include <QList>
#include <QtGlobal>

namespace core {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Re-seeds from the clock (the game) or does whatever a test wants.
    virtual void Randomize() = 0;
    // A uniform value r with 0 <= r < 1.
    virtual double Rnd() = 0;
};

// Nearest whole number, a half going to the even neighbour (7.5 -> 8, 6.5 -> 6).
qint16 CInt(double value);

// One draw of the deal among `tiles` tiles: re-seed, then CInt(Rnd * (tiles - 1)). On the 4 x 4
// board tiles 1..14 come with probability 1/15 each, tiles 0 and 15 with 1/30: the game has
// always dealt that way, so we keep it, and other sizes follow the same rule.
qint16 drawTile(RandomSource& random, int tiles);

// The game's source: Qt's generator, seeded by the system, so no two games deal alike and
// re-seeding (which the deal asks for before every draw) can never make draws repeat.
class SystemRandom : public RandomSource {
  public:
    void Randomize() override {}
    double Rnd() override;
};

// A fixed, repeatable sequence for tests and benchmarks; Randomize does not disturb it.
class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(quint64 seed) : state_(seed) {}
    void Randomize() override {}
    double Rnd() override;

  private:
    quint64 state_;
};

// Plays back the given values in turn (then wraps round); for tests of exact draws.
class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(QList<double> values) : values_(std::move(values)) {}
    void Randomize() override { ++reseeds_; }
    double Rnd() override { return values_.at(next_++ % values_.size()); }
    int reseeds() const { return reseeds_; }

  private:
    QList<double> values_;
    qsizetype next_ = 0;
    int reseeds_ = 0;
};

}  // namespace core
