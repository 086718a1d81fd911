#include "core/picturefile.h"

#include "core/decodeguard.h"
#include "core/imageheaders.h"
#include "core/regularfile.h"

#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <array>
#include <climits>
#include <optional>

namespace core {

namespace {

using headers::Kind;

// 400 x 400 x 4 bytes is 640 KB; a decoder asking for more than this has been
// lied to by the file.
constexpr int kDecodeLimitMb = 4;

OwnPicture refused(OwnPictureResult r) {
    return OwnPicture{r, QImage()};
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
