/*
 * A Picture is a shared handle to either an in-memory image or a file path that is read on demand.
 * imageForScale prefers a file's @4x or @2x sibling at high scales, and readArt reads files by
 * their suffix.
 */
#include "picture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

struct Picture::Data {
    QImage image;  // empty for a picture kept as a file
    QString path;
};

Picture Picture::fromImage(const QImage& image) {
    if (image.isNull()) {
        // A null image yields a Picture with no data, for which image() and pixelSize() return
        // empty values.
        return {};
    }
    auto d = std::make_shared<Data>();
    d->image = image;
    return Picture(std::move(d));
}

Picture Picture::fromFile(const QString& path) {
    auto d = std::make_shared<Data>();
    d->path = path;
    return Picture(std::move(d));
}

QImage Picture::image() const {
    if (!d_) {
        return {};
    }
    if (!d_->image.isNull() || d_->path.isEmpty()) {
        return d_->image;
    }
    return readArt(d_->path);
}

QImage Picture::imageForScale(qreal dpr) const {
    if (d_ && dpr > 1.0 && d_->image.isNull() && !d_->path.isEmpty()) {
        const int dot = int(d_->path.lastIndexOf('.'));
        for (const int factor : {4, 2}) {
            if (dot <= 0 || dpr <= factor / 2) {
                continue;
            }
            QImage sharp = readArt(d_->path.left(dot) + QStringLiteral("@%1x").arg(factor) +
                                   d_->path.mid(dot));
            if (!sharp.isNull()) {
                // The ratio makes the sharp image draw at the plain image's logical size.
                sharp.setDevicePixelRatio(factor);
                return sharp;
            }
        }
    }
    // With no sibling found, the plain file or stored image is returned.
    return image();
}

namespace {

// Takes the format the name gives and asks no image plugin about the file.
std::unique_ptr<QImageReader> artReader(const QString& path) {
    auto reader = std::make_unique<QImageReader>(path, QFileInfo(path).suffix().toLatin1());
    reader->setAutoDetectImageFormat(false);
    return reader;
}

}  // namespace

QSize Picture::pixelSize() const {
    if (!d_) {
        return {};
    }
    if (!d_->image.isNull()) {
        return d_->image.size();
    }
    // The size is asked of the reader instead of decoding the whole image.
    return artReader(d_->path)->size();
}

QImage readArt(const QString& path) {
    return artReader(path)->read();
}

QIcon cubeIcon() {
    QIcon icon;
    // Up to 128 pixels: larger views (menus, docks) take the installed theme icons.
    for (const char* path : {":/art/cube.png", ":/art/cube@2x.png", ":/art/cube@4x.png"}) {
        const QPixmap pixmap = QPixmap::fromImage(readArt(QString::fromLatin1(path)));
        // Files that fail to read are skipped, so the icon holds only the sizes found.
        if (!pixmap.isNull()) {
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}
