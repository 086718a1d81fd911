// The board's hot paths: the deal as the Main window plays it onto the board view (pieces
// cut, cells drawn and named), the view's paints after a swap and through a deal, windowed and
// at full-screen scales, and the solved test the 74 ms watch runs on every tick.
//
// Run with repetitions so medians come out, e.g.
//   bench_board --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <optional>

#include "core/board.h"
#include "widgets/boardview.h"

void tessaroInitResources();

namespace {

const QString kGalleryFile = QStringLiteral(":/art/gallery/00.png");

// A gallery picture as the game decodes it (a 64-colour indexed PNG); falls back to a drawn
// picture of the same size if the art is missing, so the benchmark still measures something.
QImage galleryImage() {
    QImage img(kGalleryFile);
    if (img.isNull() || img.size() != QSize(core::kPictureSide, core::kPictureSide)) {
        img = QImage(core::kPictureSide, core::kPictureSide, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                row[x] = qRgb(x * 255 / 400, y * 255 / 400, (x ^ y) & 0xFF);
            }
        }
    }
    return img;
}

// The deal as the Main window plays it, with no pause between steps: no event handling is
// timed.
void deal(core::Board& board, BoardView& view, const QImage& source, core::RandomSource& random) {
    board.deal(source);
    while (const std::optional<core::DealStep> step = board.step(random)) {
        view.apply(*step);
    }
    view.dealEnded();
}

// Arg 0: the gallery picture as decoded (indexed) or the same in 32 bits, as a picture file of
// the player's own usually arrives; arg 1: the board's size.
void BM_Deal(benchmark::State& state) {
    QImage source = galleryImage();
    if (state.range(0) == 1) {
        source = source.convertToFormat(QImage::Format_RGB32);
    }
    const int n = int(state.range(1));
    state.SetLabel(QStringLiteral("%1 x %1, %2")
                       .arg(n)
                       .arg(state.range(0) == 0 ? QStringLiteral("gallery, indexed")
                                                : QStringLiteral("32-bit"))
                       .toStdString());
    core::Board board(n);
    BoardView view(board);  // one view kept for all deals, as Main keeps one
    view.resize(core::kPictureSide, core::kPictureSide);
    core::SystemRandom random;
    for (auto _ : state) {
        deal(board, view, source, random);
    }
    benchmark::DoNotOptimize(board.cell(0));
}
BENCHMARK(BM_Deal)->Args({0, 4})->Args({1, 4})->Args({0, 6})->Args({1, 6})->Unit(
    benchmark::kMicrosecond);

// A next/previous click: decode the gallery file, then deal (what Puzzle does end to end,
// still without event pumping).
void BM_DecodeAndDeal(benchmark::State& state) {
    core::Board board;
    BoardView view(board);
    view.resize(core::kPictureSide, core::kPictureSide);
    core::SystemRandom random;
    for (auto _ : state) {
        deal(board, view, QImage(kGalleryFile), random);
    }
    benchmark::DoNotOptimize(board.cell(0));
}
BENCHMARK(BM_DecodeAndDeal)->Unit(benchmark::kMicrosecond);

// Paints the view as the event loop would after its cells changed, and counts the paints, so a
// run that painted nothing is told apart from a fast one.
class Painter : public QObject {
  public:
    explicit Painter(BoardView& view) : view_(view) { view_.installEventFilter(this); }
    void paint() { QCoreApplication::processEvents(); }
    int paints() const { return paints_; }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints_;
        }
        return false;
    }

  private:
    BoardView& view_;
    int paints_ = 0;
};

// A 4 x 4 board shown on its own (offscreen) at the board's side in pixels: 400 windowed,
// 1080 and 2160 as full screen scales it on a 1920 x 1080 and a 3840 x 2160 screen (2.7, 5.4).
struct Shown {
    explicit Shown(int side) : view(board), painter(view) {
        view.resize(side, side);
        view.show();
        painter.paint();
    }
    core::Board board;
    BoardView view;
    Painter painter;
};

std::string sideLabel(int side) {
    return QStringLiteral("board %1 px, scale %2")
        .arg(side)
        .arg(side / double(core::kPictureSide))
        .toStdString();
}

// A swap as the player makes it: a press picks a tile up, a press on another cell drops it
// there, and the view paints after each press, as the Main window draws the two cells.
void BM_SwapPaint(benchmark::State& state) {
    const int side = int(state.range(0));
    state.SetLabel(sideLabel(side));
    Shown s(side);
    core::SystemRandom random;
    deal(s.board, s.view, galleryImage(), random);
    s.painter.paint();
    const auto press = [&s](int cell) {
        s.board.press(cell, Qt::LeftButton);
        s.view.drawCell(cell);
        s.view.drawCell(s.board.held());
        s.painter.paint();
    };
    const int before = s.painter.paints();
    for (auto _ : state) {
        press(5);
        press(10);
    }
    if (s.painter.paints() - before < 2 * int(state.iterations())) {
        state.SkipWithError("the view did not paint after each press");
    }
}
BENCHMARK(BM_SwapPaint)
    ->Arg(400)
    ->Arg(1080)
    ->Arg(2160)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// A Next as the player sees it: the gallery picture dealt onto the shown board, the view
// painted after every step, as the Main window's deal timer lets it.
void BM_DealPaint(benchmark::State& state) {
    const int side = int(state.range(0));
    state.SetLabel(sideLabel(side));
    Shown s(side);
    const QImage source = galleryImage();
    core::SystemRandom random;
    const int before = s.painter.paints();
    for (auto _ : state) {
        s.board.deal(source);
        while (const std::optional<core::DealStep> step = s.board.step(random)) {
            s.view.apply(*step);
            s.painter.paint();
        }
        s.view.dealEnded();
    }
    // Most cuts change what their cell shows (a dealt tile may look as its piece did).
    if (s.painter.paints() - before < s.board.cellCount() / 2 * int(state.iterations())) {
        state.SkipWithError("the view did not paint through the deal");
    }
}
BENCHMARK(BM_DealPaint)
    ->Arg(400)
    ->Arg(1080)
    ->Arg(2160)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// Puts every tile on its own cell with the player's own moves (pick up, drop = swap).
void solve(core::Board& board) {
    for (int i = 0; i < board.cellCount(); ++i) {
        for (int j = i; j < board.cellCount(); ++j) {
            if (board.cell(j).tile == i) {
                if (j != i) {
                    board.press(j, Qt::LeftButton);
                    board.press(i, Qt::LeftButton);
                }
                break;
            }
        }
    }
}

// The worst case for the watch: a solved board makes isSolved check all 16 cells.
void BM_IsSolved(benchmark::State& state) {
    core::Board board;
    BoardView view(board);
    core::SystemRandom random;
    deal(board, view, galleryImage(), random);
    solve(board);
    if (!board.isSolved()) {
        state.SkipWithError("could not solve the board");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(&board);
        bool solved = board.isSolved();
        benchmark::DoNotOptimize(solved);
    }
}
BENCHMARK(BM_IsSolved);

}  // namespace

int main(int argc, char** argv) {
    // Widgets need an application object; offscreen so the benchmark runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tessaroInitResources();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
