#include "core/photo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/decodeguard.h"
#include "core/grid.h"
#include "core/imageheaders.h"
#include "core/regularfile.h"

namespace core {

namespace {

using headers::Kind;

// How the kept picture is reduced: a square cut from it stays sharp on a full-screen board,
// yet a 50-megapixel photo is held as about 3 megapixels.
constexpr int kKeptShortSide = 1200;
constexpr int kKeptLongSide = 4096;

// What a photo may declare before anything is decoded. A JPEG is decoded reduced, straight
// from its coefficients, so its own size costs little; every other format is decoded whole
// first, 4 bytes a pixel (8 for 16-bit PNG or TIFF).
constexpr qint64 kMaxJpegPixels = 120'000'000;
constexpr qint64 kMaxWholeDecodeBytes = 64 * 1024 * 1024;  // 16.7 megapixels at 32 bits
// A progressive (or multi-scan) JPEG keeps every coefficient in memory until its last scan,
// whatever the output scale: 3 bytes a pixel in the usual 4:2:0, 6 bytes without subsampling.
// This lets a 50-megapixel camera's photo through, saved progressive.
constexpr qint64 kMaxJpegBufferedBytes = 160 * 1024 * 1024;
// A picture so long and thin that even reduced it would be huge is no photo.
constexpr qint64 kMaxKeptPixels = 8'000'000;

Photo refused(PhotoResult r, QByteArray format = {}) {
    Photo photo;
    photo.result = r;
    photo.format = std::move(format);
    return photo;
}

bool decoderInstalled(Kind kind) {
    static const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    return formats.contains(headers::qtFormat(kind));
}

// The scale the kept picture has against the photo: no larger than the photo, its short side
// down to kKeptShortSide, its long side down to kKeptLongSide, but never below kPictureSide
// on its short side.
double keptScale(QSize own) {
    const int shortSide = std::min(own.width(), own.height());
    const int longSide = std::max(own.width(), own.height());
    double scale = std::min(1.0, double(kKeptShortSide) / shortSide);
    if (longSide * scale > kKeptLongSide) {
        scale = std::max(double(kKeptLongSide) / longSide,
                         std::min(1.0, double(kPictureSide) / shortSide));
    }
    return scale;
}

// libjpeg scales while decoding by M/8. Qt picks the smallest M that reaches the asked size
// and rescales when the decoder's size is not the one asked; a size rounded down keeps its
// M, and the rescale is then at most a row and a column dropped.
QSize jpegDecodeSize(QSize stored, double scale) {
    const int m = std::clamp(int(std::ceil(scale * 8 - 1e-9)), 1, 8);
    if (m == 8) {
        return stored;
    }
    return QSize(std::max(1, stored.width() * m / 8), std::max(1, stored.height() * m / 8));
}

int megabytesFor(qint64 bytes) {
    return int(bytes / (1024 * 1024)) + 1;
}

// Tiles have no see-through parts: transparency becomes paper white.
QImage opaque(QImage image) {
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

// Reduces a picture decoded whole to the kept size. Smooth scaling blends in premultiplied
// colour, which Qt would otherwise convert to in a second full-size copy; the conversion is
// done in place instead.
QImage reduced(QImage image, QSize kept) {
    if (image.size() == kept) {
        return image;
    }
    if (image.hasAlphaChannel()) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    } else if (image.depth() != 32) {
        image.convertTo(QImage::Format_RGB32);
    }
    return image.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

struct Plan {
    QSize stored;   // as the file holds it, before any EXIF turn
    QSize decoded;  // what the decoder is asked for (reduced only for JPEG)
    qint64 decodeBytes = 0;
};

// From the header alone: the size, the refusals that need no decoding, and what to decode.
std::optional<PhotoResult> plan(Kind kind, QByteArrayView data, QImageReader& reader, Plan& p) {
    qint64 bytesPerPixel = 4;
    if (kind == Kind::Jpeg) {
        const headers::JpegLayout layout = headers::jpegLayout(data);
        if (!layout.size.isValid()) {
            return PhotoResult::NotAPicture;
        }
        p.stored = layout.size;
        const qint64 pixels = qint64(p.stored.width()) * p.stored.height();
        if (pixels > kMaxJpegPixels || layout.bufferedBytes > kMaxJpegBufferedBytes) {
            return PhotoResult::TooLarge;
        }
        p.decoded = jpegDecodeSize(p.stored, keptScale(p.stored));
        if (qint64(p.decoded.width()) * p.decoded.height() > kMaxKeptPixels) {
            return PhotoResult::TooLarge;
        }
        if (!layout.whole) {
            return PhotoResult::NotAPicture;
        }
        p.decodeBytes = qint64(p.decoded.width()) * p.decoded.height() * 4;
        return std::nullopt;
    }
    // Our own walkers read PNG, GIF and bitmap headers; the plugins read WebP and TIFF.
    const bool pluginKind = kind == Kind::Webp || kind == Kind::Tiff;
    p.stored = pluginKind ? reader.size() : headers::headerSize(kind, data);
    if (!p.stored.isValid()) {
        return PhotoResult::NotAPicture;
    }
    p.decoded = p.stored;
    const qint64 pixels = qint64(p.stored.width()) * p.stored.height();
    if (pixels > kMaxWholeDecodeBytes / bytesPerPixel) {  // a header may claim 2^62 pixels
        return PhotoResult::TooLarge;
    }
    // 16-bit PNG and TIFF decode to 8 bytes a pixel. (Qt's GIF reader would decode the
    // first image to answer, before its codes are checked, so it is not asked.)
    if (kind == Kind::Png || kind == Kind::Tiff) {
        const QImage::Format format = reader.imageFormat();
        if (format != QImage::Format_Invalid) {
            bytesPerPixel = std::max(4, QImage::toPixelFormat(format).bitsPerPixel() / 8);
        }
    }
    p.decodeBytes = pixels * bytesPerPixel;
    if (p.decodeBytes > kMaxWholeDecodeBytes) {
        return PhotoResult::TooLarge;
    }
    if (!headers::looksWhole(kind, data)) {
        return PhotoResult::NotAPicture;
    }
    return std::nullopt;
}

}  // namespace

Photo readPhoto(const QString& path) {
    // Only plain files: a pipe or a device could block the game or never end.
    QFile file;
    if (openRegularFile(path, file) != FileOpenResult::Opened) {
        return {};
    }
    return readPhoto(file);
}

Photo readPhoto(QIODevice& device) {
    if (!device.isOpen() || !device.isReadable()) {
        return {};
    }
    // A file known to be over the cap is refused after a look at its start, which still names
    // what it is.
    constexpr qint64 kSniffBytes = 4096;
    const qint64 start = device.pos();
    const bool seekable = !device.isSequential();
    const bool knownTooBig = seekable && device.size() - start > kMaxPhotoFileBytes;
    QByteArray data;
    if (!readUpTo(device, kSniffBytes, data)) {
        return {};
    }
    if (data.isEmpty()) {
        return refused(PhotoResult::NotAPicture);
    }
    const Kind kind = headers::sniffPhoto(data);
    if (kind == Kind::None) {
        return refused(PhotoResult::UnknownFormat, headers::otherFormat(data));
    }
    QByteArray format = headers::qtFormat(kind);
    if (!decoderInstalled(kind)) {
        return refused(PhotoResult::UnknownFormat, format);
    }
    if (knownTooBig) {
        return refused(PhotoResult::TooLarge, format);
    }
    // PNG, WebP and TIFF need no walk over their data (their decoders refuse a cut file), so a
    // file of theirs is decoded where it lies rather than held in memory beside its pixels.
    // The others are read whole, to one byte past the cap.
    const bool inPlace =
        seekable && start == 0 && (kind == Kind::Png || kind == Kind::Webp || kind == Kind::Tiff);
    if (!inPlace && !readUpTo(device, kMaxPhotoFileBytes + 1, data)) {
        return {};
    }
    if (data.size() > kMaxPhotoFileBytes) {
        return refused(PhotoResult::TooLarge, format);
    }

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    if (inPlace && !device.seek(start)) {
        return {};
    }
    // Only the decoder the content names ever sees the bytes.
    QImageReader reader(inPlace ? &device : static_cast<QIODevice*>(&buffer), format);
    reader.setAutoDetectImageFormat(false);
    Plan p;
    if (const std::optional<PhotoResult> refusal = plan(kind, data, reader, p)) {
        return refused(*refusal, format);
    }
    // Phones record how they were held in EXIF; the photo is kept as seen.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    if (!reader.canRead()) {
        return refused(PhotoResult::NotAPicture, format);
    }
    reader.setAutoTransform(true);
    if (p.decoded != p.stored) {
        reader.setScaledSize(p.decoded);
    }
    QImage decoded;
    {
        const DecodeLimit limit(megabytesFor(p.decodeBytes));
        std::optional<JpegDamageWatch> watch;
        if (kind == Kind::Jpeg) {
            watch.emplace();
        }
        if (!reader.read(&decoded) || (watch && watch->damaged())) {
            return refused(PhotoResult::NotAPicture, format);
        }
    }
    // The decoder must agree with the header it was judged by.
    if (decoded.size() != (turned ? p.decoded.transposed() : p.decoded)) {
        return refused(PhotoResult::NotAPicture, format);
    }
    const QSize own = turned ? p.stored.transposed() : p.stored;
    if (kind != Kind::Jpeg) {
        const double scale = keptScale(own);
        decoded =
            reduced(std::move(decoded), QSize(std::max(1, int(std::lround(own.width() * scale))),
                                              std::max(1, int(std::lround(own.height() * scale)))));
    }
    QImage image = opaque(std::move(decoded));
    if (image.isNull()) {  // out of memory converting
        return refused(PhotoResult::NotAPicture, format);
    }
    Photo photo;
    photo.result = PhotoResult::Accepted;
    photo.image = std::move(image);
    photo.size = own;
    photo.format = std::move(format);
    return photo;
}

QString photoMessage(const Photo& photo) {
    switch (photo.result) {
        case PhotoResult::Accepted:
            return {};
        case PhotoResult::UnknownFormat:
            if (!photo.format.isEmpty()) {
                return QCoreApplication::translate("Photo",
                                                   "This picture is in the %1 format, which "
                                                   "Tessaro can't open. Please save it as a "
                                                   "JPEG or PNG picture, or choose another one.")
                    .arg(formatName(photo.format));
            }
            return QCoreApplication::translate(
                "Photo", "This file is not a picture Tessaro can open. Please choose a photo.");
        case PhotoResult::TooLarge:
            return QCoreApplication::translate(
                "Photo", "This picture is too big for Tessaro. Please choose a smaller photo.");
        case PhotoResult::NotAPicture:
            return QCoreApplication::translate(
                "Photo",
                "This picture is damaged or incomplete, so Tessaro can't open it. Please choose "
                "another photo.");
        case PhotoResult::Unreadable:
            return QCoreApplication::translate("Photo", "Tessaro could not read this file.");
    }
    return {};
}

QString formatName(const QByteArray& format) {
    if (format == "jxl") {
        return QStringLiteral("JPEG XL");
    }
    if (format == "jp2") {
        return QStringLiteral("JPEG 2000");
    }
    if (format == "webp") {
        return QStringLiteral("WebP");
    }
    return QString::fromLatin1(format).toUpper();
}

QRect centredSquare(QSize size) {
    const int side = std::max(0, std::min(size.width(), size.height()));
    return {(size.width() - side) / 2, (size.height() - side) / 2, side, side};
}

QImage cutSquare(const QImage& image, const QRect& square) {
    const QRect inside = square.intersected(image.rect());
    if (inside.isEmpty()) {
        return {};
    }
    return image.copy(inside)
        .scaled(kPictureSide, kPictureSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace core
