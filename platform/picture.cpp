/*
 * Builds shared picture objects, each stamped with a fresh handle: an in-memory image, a file
 * decoded only when its pixels are asked for, or an icon that records its source's handle. Copies
 * share one immutable Data, so equal handles mean one object, and equality also links an icon to
 * the image it came from.
 */
#include "picture.h"

#include <QImageReader>
#include <QPixmap>
#include <atomic>

namespace platform {

struct Picture::Data {
    quint64 handle = 0;
    quint64 iconOf = 0;  // handle of the image an icon was made from
    QImage image;        // empty for a picture kept as a file
    QString path;
};

namespace {
// Atomic so pictures made on any thread get distinct handles; it starts at 1 because 0 marks the
// empty picture and a picture that is no icon.
quint64 newHandle() {
    static std::atomic<quint64> next{1};
    return next++;
}
}  // namespace

Picture Picture::fromImage(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    auto d = std::make_shared<Data>();
    d->handle = newHandle();
    d->image = image;
    return Picture(std::move(d));
}

Picture Picture::fromFile(const QString& path) {
    auto d = std::make_shared<Data>();
    d->handle = newHandle();
    d->path = path;
    return Picture(std::move(d));
}

Picture Picture::iconOf(const Picture& source, const QImage& image, QRgb mask, bool useMask) {
    // Premultiplied: Qt draws it without converting, which keeps a deal well under a
    // millisecond.
    QImage icon = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (useMask) {
        // Alpha is forced opaque so the key matches converted opaque pixels; a match becomes 0,
        // fully transparent. For example, mask 0x00FF00FF gives key 0xFFFF00FF.
        const QRgb key = mask | 0xFF000000u;
        const int width = icon.width(), height = icon.height();
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(icon.scanLine(y));
            for (int x = 0; x < width; ++x) {
                if (row[x] == key) {
                    row[x] = 0;
                }
            }
        }
    }
    auto d = std::make_shared<Data>();
    d->handle = newHandle();
    d->iconOf = source.Handle();
    d->image = icon;
    return Picture(std::move(d));
}

quint64 Picture::Handle() const {
    return d_ ? d_->handle : 0;
}

bool Picture::isIcon() const {
    return d_ && d_->iconOf != 0;
}

QImage Picture::image() const {
    if (!d_) {
        return {};
    }
    // With no path the stored image is returned even when null; a file picture is decoded anew on
    // every call, with nothing cached here.
    if (!d_->image.isNull() || d_->path.isEmpty()) {
        return d_->image;
    }
    return QImage(d_->path);
}

QImage Picture::imageForScale(qreal dpr) const {
    if (d_ && dpr > 1.0 && d_->image.isNull() && !d_->path.isEmpty()) {
        const int dot = int(d_->path.lastIndexOf('.'));
        if (dot > 0) {
            QImage sharp(d_->path.left(dot) + QStringLiteral("@2x") + d_->path.mid(dot));
            if (!sharp.isNull()) {
                sharp.setDevicePixelRatio(2.0);
                return sharp;
            }
        }
    }
    return image();
}

QSize Picture::pixelSize() const {
    if (!d_) {
        return {};
    }
    if (!d_->image.isNull()) {
        return d_->image.size();
    }
    // QImageReader reads only the header, so no pixels are decoded; an unreadable file gives an
    // invalid size.
    return QImageReader(d_->path).size();
}

bool operator==(const Picture& a, const Picture& b) {
    const quint64 ha = a.Handle(), hb = b.Handle();
    if (ha == hb) {
        return true;
    }
    const quint64 ia = a.d_ ? a.d_->iconOf : 0, ib = b.d_ ? b.d_->iconOf : 0;
    return (ia != 0 && ia == hb) || (ib != 0 && ib == ha) || (ia != 0 && ia == ib);
}

QIcon cubeIcon() {
    QIcon icon;
    // A resource that fails to load is skipped, so the icon holds whichever sizes loaded.
    for (const char* path : {":/art/cube.png", ":/art/cube@2x.png", ":/art/cube256.png"}) {
        const QPixmap pixmap(QString::fromLatin1(path));
        if (!pixmap.isNull()) {
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

}  // namespace platform
