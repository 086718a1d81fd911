// The board's two hot paths: the deal as the Main window runs it (cut, tile list, icons) and
// the solved test the 74 ms watch runs on every tick.
//
// Run with repetitions so medians come out, e.g.
//   bench_board --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <array>
#include <memory>
#include <vector>

#include "core/board.h"
#include "platform/imagelist.h"
#include "platform/picture.h"
#include "platform/picturebox.h"
#include "platform/rnd.h"
#include "windows/dealview.h"

void tessaroInitResources();

namespace {

using platform::Picture;
using platform::PictureBox;

// The Main window's cells, tile list and board view, without the window: the deal only ever
// touches these. The view pauses nowhere, so no event handling is timed.
struct Cells {
    explicit Cells(core::Board& board)
        : view([this](int i) { return boxes[i].get(); }, list, board) {
        for (int i = 0; i < board.cellCount(); ++i) {
            auto& box = boxes.emplace_back(std::make_unique<PictureBox>());
            box->resize(board.grid().square(i).size());
            box->setBackColor(QColor(0x41, 0x62, 0x3E));
        }
    }
    std::vector<std::unique_ptr<PictureBox>> boxes;
    platform::ImageList list;
    DealView view;
};

// A gallery picture as the game decodes it (a 64-colour indexed PNG); falls back to a drawn
// picture of the same size if the art is missing, so the benchmark still measures something.
QImage galleryImage() {
    QImage img(QStringLiteral(":/art/gallery/00.png"));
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

// Arg 0: the gallery picture as decoded (indexed); arg 1: the same in 32 bits, as a picture
// file of the player's own usually arrives.
void BM_Deal(benchmark::State& state) {
    QImage source = galleryImage();
    if (state.range(0) == 1) {
        source = source.convertToFormat(QImage::Format_RGB32);
    }
    state.SetLabel(state.range(0) == 0 ? "gallery, indexed" : "32-bit");
    core::Board board;
    Cells cells(board);
    platform::ClockRandom random;
    for (auto _ : state) {
        board.deal(source);
        cells.view.play(random);
    }
    benchmark::DoNotOptimize(board.cell(0));
}
BENCHMARK(BM_Deal)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A next/previous click: decode the gallery file, then deal (what Puzzle does end to end,
// still without event pumping).
void BM_DecodeAndDeal(benchmark::State& state) {
    const Picture stored = Picture::fromFile(QStringLiteral(":/art/gallery/00.png"));
    core::Board board;
    Cells cells(board);
    platform::ClockRandom random;
    for (auto _ : state) {
        board.deal(stored.image());
        cells.view.play(random);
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
    Cells cells(board);
    platform::ClockRandom random;
    board.deal(galleryImage());
    cells.view.play(random);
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
