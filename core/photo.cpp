#include "core/photo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include "core/grid.h"
#include "core/regularfile.h"

namespace core {

namespace {

// A phone's photo is a few megabytes; a 50-megapixel camera's, some 30.
constexpr qint64 kMaxPhotoFileBytes = 64 * 1024 * 1024;

}  // namespace

Photo readPhoto(const QString& path) {
    QFile file;
    if (openRegularFile(path, file) != FileOpenResult::Opened) {
        return {};
    }
    return readPhoto(file);
}

Photo readPhoto(QIODevice& device) {
    Photo photo;
    if (!device.isReadable()) {
        return photo;
    }
    QByteArray bytes = device.read(kMaxPhotoFileBytes + 1);
    if (bytes.size() > kMaxPhotoFileBytes) {
        photo.result = PhotoResult::TooLarge;
        return photo;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    photo.format = reader.format();
    QImage image = reader.read();
    if (image.isNull()) {
        photo.result =
            photo.format.isEmpty() ? PhotoResult::UnknownFormat : PhotoResult::NotAPicture;
        return photo;
    }
    photo.size = image.size();
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    photo.image = flat;
    photo.result = PhotoResult::Accepted;
    return photo;
}

QString photoMessage(const Photo& photo) {
    switch (photo.result) {
        case PhotoResult::Accepted:
            return {};
        case PhotoResult::UnknownFormat:
            return QCoreApplication::translate(
                "Photo", "This file is not a picture Tessaro can open. Please choose a photo.");
        case PhotoResult::TooLarge:
            return QCoreApplication::translate("Photo", "This picture is too large to play.");
        case PhotoResult::NotAPicture:
            return QCoreApplication::translate("Photo",
                                               "This picture is damaged; Tessaro can't open it.");
        case PhotoResult::Unreadable:
            return QCoreApplication::translate("Photo", "Tessaro could not read this file.");
    }
    return {};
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
