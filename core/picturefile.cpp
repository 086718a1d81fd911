#include "core/picturefile.h"

#include "core/imageheaders.h"
#include "core/regularfile.h"

#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>

#include <array>
#include <climits>
#include <optional>
#include <utility>

namespace core {

namespace {

using headers::Kind;

// 400 x 400 x 4 bytes is 640 KB; a decoder asking for more than this has been
// lied to by the file.
constexpr int kDecodeLimitMb = 4;

OwnPicture refused(OwnPictureResult r) {
    return OwnPicture{r, QImage()};
}

// The cap is one process-wide Qt setting; lower it only while we decode
// a stranger's file and leave the game's own art with Qt's usual limit.
class DecodeLimit {
  public:
    explicit DecodeLimit(int mb) : saved_(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(mb);
    }
    ~DecodeLimit() { QImageReader::setAllocationLimit(saved_); }
    DecodeLimit(const DecodeLimit&) = delete;
    DecodeLimit& operator=(const DecodeLimit&) = delete;

  private:
    int saved_;
};

// libjpeg draws coded data that stops early (a cut file closed with an end
// marker, a lost restart interval) as grey and only warns, and Qt passes the
// warning on as a log message. For the length of one decode this catches those
// messages, with the decoder's log switched on whatever the logging rules say.
// Only the warnings that mean missing or garbled pixels count: stray bytes
// between markers leave the picture whole, and many cameras write them.
class JpegDamageWatch {
  public:
    JpegDamageWatch() {
        damaged_ = false;
        previousHandler_ = qInstallMessageHandler(handle);
        previousFilter_ = QLoggingCategory::installFilter(filter);
    }
    ~JpegDamageWatch() {
        QLoggingCategory::installFilter(std::exchange(previousFilter_, nullptr));
        qInstallMessageHandler(previousHandler_);
    }
    JpegDamageWatch(const JpegDamageWatch&) = delete;
    JpegDamageWatch& operator=(const JpegDamageWatch&) = delete;

    bool damaged() const { return damaged_; }

  private:
    static constexpr const char* kCategory = "qt.gui.imageio.jpeg";

    static bool fromDecoder(const char* category) {
        return category && qstrcmp(category, kCategory) == 0;
    }
    // Also called for every category while being installed, before the old
    // filter is known: those keep what the old filter gave them.
    static void filter(QLoggingCategory* category) {
        if (previousFilter_) {
            previousFilter_(category);
        }
        if (fromDecoder(category->categoryName())) {
            category->setEnabled(QtWarningMsg, true);
        }
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (fromDecoder(context.category)) {
            if (text.startsWith(QLatin1String("Corrupt JPEG data")) &&
                !text.contains(QLatin1String("extraneous bytes"))) {
                damaged_ = true;
            }
            return;  // judged here, not logged
        }
        if (previousHandler_) {
            previousHandler_(type, context, text);
        }
    }

    static inline bool damaged_ = false;
    static inline QtMessageHandler previousHandler_ = nullptr;
    static inline QLoggingCategory::CategoryFilter previousFilter_ = nullptr;
};

// Reads to the end, but never more than limit bytes. False on a read error.
bool readUpTo(QIODevice& device, qint64 limit, QByteArray& out) {
    char chunk[16 * 1024];
    while (out.size() < limit) {
        const qint64 want = qMin<qint64>(sizeof chunk, limit - out.size());
        const qint64 got = device.read(chunk, want);
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        out.append(chunk, got);
    }
    return true;
}

// Tiles have no see-through parts: transparency becomes paper white.
QImage opaque(const QImage& image) {
    if (!image.hasAlphaChannel()) {
        return image.convertToFormat(QImage::Format_RGB32);
    }
    QImage out(image.size(), QImage::Format_RGB32);
    if (out.isNull()) {
        return out;
    }
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, image);
    return out;
}

}  // namespace

OwnPicture readOwnPicture(const QString& path) {
    // Only plain files: a folder cannot be read, and a pipe or device could
    // block the game or never end. What is read is what was opened and
    // checked, even if the name is swapped meanwhile.
    QFile file;
    if (openRegularFile(path, file) != FileOpenResult::Opened) {
        return refused(OwnPictureResult::Unreadable);
    }
    return readOwnPicture(file);
}

OwnPicture readOwnPicture(QIODevice& device) {
    if (!device.isOpen() || !device.isReadable()) {
        return refused(OwnPictureResult::Unreadable);
    }
    // One byte over the cap is enough to know the file is too big, while the
    // header still tells WrongSize apart from the rest.
    QByteArray data;
    if (!readUpTo(device, kMaxPictureFileBytes + 1, data)) {
        return refused(OwnPictureResult::Unreadable);
    }
    const Kind kind = headers::sniff(data);
    if (kind == Kind::None) {
        return refused(OwnPictureResult::NotAPicture);
    }
    // The header alone: a picture of the wrong size is never decoded, so a
    // file claiming 65535 x 65535 costs nothing.
    const QSize size = headers::headerSize(kind, data);
    if (!size.isValid()) {
        return refused(OwnPictureResult::NotAPicture);
    }
    if (size != QSize(kPictureSide, kPictureSide)) {
        return refused(OwnPictureResult::WrongSize);
    }
    if (data.size() > kMaxPictureFileBytes || !headers::looksWhole(kind, data)) {
        return refused(OwnPictureResult::NotAPicture);
    }

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, headers::qtFormat(kind));
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead()) {
        return refused(OwnPictureResult::NotAPicture);
    }
    // Phone photos record their turn in EXIF; a square stays 400 x 400.
    reader.setAutoTransform(true);
    QImage decoded;
    {
        const DecodeLimit limit(kDecodeLimitMb);
        std::optional<JpegDamageWatch> watch;
        if (kind == Kind::Jpeg) {
            watch.emplace();
        }
        if (!reader.read(&decoded) || (watch && watch->damaged())) {
            return refused(OwnPictureResult::NotAPicture);
        }
    }
    if (decoded.size() != QSize(kPictureSide, kPictureSide)) {
        return refused(OwnPictureResult::NotAPicture);
    }
    QImage image = opaque(decoded);
    if (image.isNull()) {  // out of memory converting
        return refused(OwnPictureResult::NotAPicture);
    }
    return OwnPicture{OwnPictureResult::Accepted, image};
}

QString ownPictureMessage(OwnPictureResult r) {
    switch (r) {
        case OwnPictureResult::Accepted:
            return QString();
        case OwnPictureResult::WrongSize:
            return QCoreApplication::translate("OwnPicture",
                                               "Wrong Image Size ! Must be 400 x 400 Pixels");
        case OwnPictureResult::NotAPicture:
            return QCoreApplication::translate("OwnPicture",
                                               "This file is not a picture Tessaro can open. "
                                               "Please choose a JPEG, GIF or bitmap picture.");
        case OwnPictureResult::Unreadable:
            return QCoreApplication::translate("OwnPicture", "Tessaro could not read this file.");
    }
    return QString();
}

}  // namespace core
