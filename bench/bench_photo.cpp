// Reading a family photo from disk as the chooser does (core::readPhoto on a path): a phone's
// 12-megapixel JPEG, a 50-megapixel camera's (baseline and progressive), a 12-megapixel PNG,
// and decompression bombs that must be refused from their header alone.
//
// Besides the time, each case reports the peak memory the read took above what the process
// held before it (`peak_MB`: VmHWM after the read against VmRSS before it, the high-water mark
// being reset through /proc/self/clear_refs before each read).
//
// Run with repetitions so medians come out, e.g.
//   bench_photo --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <malloc.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

#include "core/photo.h"

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

QByteArray encode(const QImage& image, const char* format, bool progressive = false,
                  int quality = 90) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image)) {
        qFatal("cannot write %s", format);
    }
    return bytes;
}

// Smooth shading with fine grain on it, so a JPEG comes out about as big as a camera's.
QImage photoLike(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int grain = int(random.bounded(24u));
            row[x] = qRgb((x * 255 / w + grain) & 255, (y * 255 / h + grain) & 255,
                          ((x + y) * 127 / (w + h) + 60 + grain) & 255);
        }
    }
    return image;
}

QByteArray be32(quint32 v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
}

QByteArray pngChunk(const char* type, const QByteArray& data) {
    const QByteArray typed = QByteArray(type) + data;
    const quint32 crc =
        quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size())));
    return be32(quint32(data.size())) + typed + be32(crc);
}

// A real PNG of 16384 x 16384 grey pixels, all zero: 256 MB of pixels in a few hundred KB.
QByteArray pngBomb() {
    constexpr quint32 kSide = 16384;
    QByteArray ihdr = be32(kSide) + be32(kSide) + QByteArray("\x08\x00\x00\x00\x00", 5);
    z_stream z{};
    deflateInit(&z, 9);
    QByteArray row(kSide + 1, '\0');  // filter byte 0, then the row
    QByteArray idat;
    char out[1 << 16];
    for (quint32 y = 0; y < kSide; ++y) {
        z.next_in = reinterpret_cast<Bytef*>(row.data());
        z.avail_in = uInt(row.size());
        const int flush = y + 1 == kSide ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(out);
            z.avail_out = sizeof out;
            deflate(&z, flush);
            idat.append(out, qsizetype(sizeof out - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", idat) +
           pngChunk("IEND", {});
}

QByteArray jpegClaiming(int w, int h, bool progressive) {
    QByteArray jpeg = encode(photoLike(400, 400), "jpeg", progressive);
    for (int pos = 2; pos + 9 < jpeg.size();) {
        const quint8 marker = quint8(jpeg[pos + 1]);
        if (marker == 0xC0 || marker == 0xC2) {
            jpeg[pos + 5] = char(h >> 8);
            jpeg[pos + 6] = char(h);
            jpeg[pos + 7] = char(w >> 8);
            jpeg[pos + 8] = char(w);
            return jpeg;
        }
        pos += 2 + (quint8(jpeg[pos + 2]) << 8 | quint8(jpeg[pos + 3]));
    }
    qFatal("no frame header");
}

// The files, written once into a temporary folder and named by what they are.
const std::map<int, std::pair<const char*, std::function<QByteArray()>>>& cases() {
    static const std::map<int, std::pair<const char*, std::function<QByteArray()>>> all{
        {0, {"jpeg 4032x3024", [] { return encode(photoLike(4032, 3024), "jpeg"); }}},
        {1, {"jpeg 8192x6144 (50 MP)", [] { return encode(photoLike(8192, 6144), "jpeg"); }}},
        {2,
         {"jpeg 8192x6144 progressive",
          [] { return encode(photoLike(8192, 6144), "jpeg", true); }}},
        {3, {"png 4032x3024", [] { return encode(photoLike(4032, 3024), "png"); }}},
        {10, {"bomb: jpeg claims 65535x65535", [] { return jpegClaiming(65535, 65535, false); }}},
        {11,
         {"bomb: progressive jpeg claims 10000x10000",
          [] { return jpegClaiming(10000, 10000, true); }}},
        {12, {"bomb: png 16384x16384 of zeros", pngBomb}},
        {13,
         {"claims 10000x10000, holds 400x400 (decoded, then refused)",
          [] { return jpegClaiming(10000, 10000, false); }}},
    };
    return all;
}

QString fileFor(int id) {
    static std::map<int, QString> written;
    if (auto it = written.find(id); it != written.end()) {
        return it->second;
    }
    const QString path = folder().filePath(QString::number(id));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(cases().at(id).second()) < 0) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return written[id] = path;
}

// kB from a line of /proc/self/status.
long statusKb(const char* field) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) {
        return -1;
    }
    char line[256];
    long kb = -1;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, field, n) == 0) {
            kb = std::strtol(line + n + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

// Lets VmHWM start again from the present VmRSS.
void resetPeak() {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

void BM_ReadPhoto(benchmark::State& state) {
    const int id = int(state.range(0));
    const QString path = fileFor(id);
    state.SetLabel(cases().at(id).first);
    double peakMb = 0;
    core::PhotoResult result = core::PhotoResult::Unreadable;
    for (auto _ : state) {
        state.PauseTiming();
        resetPeak();
        const long before = statusKb("VmRSS:");
        state.ResumeTiming();
        {
            const core::Photo photo = core::readPhoto(path);
            result = photo.result;
            benchmark::DoNotOptimize(photo.image.constBits());
        }
        state.PauseTiming();
        peakMb = std::max(peakMb, (statusKb("VmHWM:") - before) / 1024.0);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peakMb;
    state.counters["file_MB"] = QFile(path).size() / (1024.0 * 1024.0);
    const bool bomb = id >= 10;
    if (bomb == (result == core::PhotoResult::Accepted)) {
        state.SkipWithError(bomb ? "a bomb was accepted" : "the photo was refused");
    }
}
BENCHMARK(BM_ReadPhoto)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(10)
    ->Arg(11)
    ->Arg(12)
    ->Arg(13)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// For scale: the same files decoded whole by Qt, as a plain reader would (no header checks, no
// reduction), turned upright.
void BM_PlainDecode(benchmark::State& state) {
    const int id = int(state.range(0));
    const QString path = fileFor(id);
    state.SetLabel(cases().at(id).first);
    const int savedLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(0);  // Qt's usual 128 MB would refuse 50 megapixels
    double peakMb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetPeak();
        const long before = statusKb("VmRSS:");
        state.ResumeTiming();
        {
            QImageReader reader(path);
            reader.setAutoTransform(true);
            const QImage image = reader.read();
            benchmark::DoNotOptimize(image.constBits());
        }
        state.PauseTiming();
        peakMb = std::max(peakMb, (statusKb("VmHWM:") - before) / 1024.0);
        state.ResumeTiming();
    }
    QImageReader::setAllocationLimit(savedLimit);
    state.counters["peak_MB"] = peakMb;
}
BENCHMARK(BM_PlainDecode)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Big blocks straight from the system and back to it when freed, at a fixed threshold
    // (glibc otherwise raises it after the first big free and keeps later blocks in the heap),
    // so each read's peak shows in VmHWM however many reads came before.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024);
    // Image plugins are found through the application.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
