// libFuzzer target: any bytes at all, as the player's own picture file.
// Besides the sanitizers, it checks the promises callers rely on.

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImageReader>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/picturefile.h"

namespace {

int gAllocationLimit = 0;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {
    // libjpeg's complaints about broken data would drown the fuzzer's output.
}

[[noreturn]] void broken(const char* promise) {
    std::fprintf(stderr, "readOwnPicture broke its promise: %s\n", promise);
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
    // Read like a file, from the fuzzer's own bytes.
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    const core::OwnPicture picture = core::readOwnPicture(buffer);

    const bool accepted = picture.result == core::OwnPictureResult::Accepted;
    if (accepted == picture.image.isNull()) {
        broken("an image exactly when Accepted");
    }
    if (accepted && (picture.image.size() != QSize(core::kPictureSide, core::kPictureSide) ||
                     picture.image.format() != QImage::Format_RGB32)) {
        broken("an accepted picture is 400 x 400 RGB32");
    }
    if (picture.result == core::OwnPictureResult::Unreadable) {
        broken("a readable buffer is never Unreadable");
    }
    if (QImageReader::allocationLimit() != gAllocationLimit) {
        broken("the decoder's allocation limit is put back");
    }
    if (qInstallMessageHandler(quiet) != quiet) {
        broken("the message handler is put back");
    }
    if (core::ownPictureMessage(picture.result).isEmpty() != accepted) {
        broken("a message for every refusal");
    }
    return 0;
}
