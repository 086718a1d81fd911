// The board's two hot paths: the deal as the Main window plays it onto the board view (pieces
// cut, cells drawn and named) and the solved test the 74 ms watch runs on every tick.
//
// Run with repetitions so medians come out, e.g.
//   bench_board --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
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

// Puts every tile on its own cell with the player's own moves (pick up, drop = swap).
void solve(core::Board& board) {
    for (int i = 0; i < board.cellCount(); ++i) {
        for (int j = i; j < board.cellCount(); ++j) {
            if (board.cell(j).tile == i) {
                if (j != i) {
                    board.press(j, 1);
                    board.press(i, 1);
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
