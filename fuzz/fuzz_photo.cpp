// libFuzzer target: any bytes at all, as a family photo. Besides the sanitizers, it checks
// the promises the chooser relies on.

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImageReader>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/grid.h"
#include "core/photo.h"

namespace {

// The decoder's allocation limit as first found, compared after each input to show that readPhoto
// puts it back.
int gAllocationLimit = 0;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {
    // The decoders' complaints about broken data would drown the fuzzer's output.
}

// Aborting makes libFuzzer report a crash and save the input that broke the promise.
[[noreturn]] void broken(const char* promise) {
    std::fprintf(stderr, "readPhoto broke its promise: %s\n", promise);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // As in the game: image plugins are found through the application.
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    gAllocationLimit = QImageReader::allocationLimit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // fromRawData wraps the fuzzer's bytes without copying, so the buffer is valid only during
    // this call.
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    const core::Photo photo = core::readPhoto(buffer);

    const bool accepted = photo.result == core::PhotoResult::Accepted;
    // Fails both ways: an accepted photo with no image, or a refused one that still carries an
    // image.
    if (accepted == photo.image.isNull()) {
        broken("an image exactly when Accepted");
    }
    if (accepted) {
        const QSize kept = photo.image.size();
        const QSize own = photo.size;
        if (photo.image.format() != QImage::Format_RGB32) {
            broken("an accepted photo is RGB32");
        }
        if (kept.width() > own.width() || kept.height() > own.height()) {
            broken("a photo is never enlarged");
        }
        // The short side keeps the smaller of its own size and kPictureSide: with kPictureSide at
        // 400, a 1000 x 300 photo must keep 300, and a 2000 x 1000 one at least 400.
        if (std::min(kept.width(), kept.height()) <
            std::min({own.width(), own.height(), core::kPictureSide})) {
            broken("a photo keeps at least the board's side on its short side");
        }
        if (core::cutSquare(photo.image, core::centredSquare(kept)).size() !=
            QSize(core::kPictureSide, core::kPictureSide)) {
            broken("a square of it can be cut");
        }
    }
    if (photo.result == core::PhotoResult::Unreadable) {
        broken("a readable buffer is never Unreadable");
    }
    if (QImageReader::allocationLimit() != gAllocationLimit) {
        broken("the decoder's allocation limit is put back");
    }
    // qInstallMessageHandler returns the handler it replaces, so getting quiet back shows
    // readPhoto left the fuzzer's handler in place.
    if (qInstallMessageHandler(quiet) != quiet) {
        broken("the message handler is put back");
    }
    // An empty message must mean accepted, and every refusal must have text to show.
    if (core::photoMessage(photo).isEmpty() != accepted) {
        broken("a message for every refusal");
    }
    return 0;
}
