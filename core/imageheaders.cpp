#include "core/imageheaders.h"

#include "core/bytereader.h"
#include "core/picturefile.h"

#include <optional>

namespace core::headers {

// The GIF walkers (gifheader.cpp).
QSize gifSize(const Bytes& b);
bool gifLooksWhole(const Bytes& b);

namespace {

// Finds the next marker the way libjpeg does: skips stray bytes, fill bytes
// and stuffed zeros (which also steps over the coded data between scans).
// Returns 0 when the data ends first.
quint8 jpegNextMarker(const Bytes& b, qsizetype& pos) {
    for (;;) {
        while (b.has(pos, 1) && b.u8(pos) != 0xFF) {
            ++pos;
        }
        while (b.has(pos, 1) && b.u8(pos) == 0xFF) {
            ++pos;
        }
        if (!b.has(pos, 1)) {
            return 0;
        }
        const quint8 m = b.u8(pos++);
        if (m != 0x00) {
            return m;
        }
    }
}

bool jpegHasLength(quint8 m) {
    return !((m >= 0xD0 && m <= 0xD9) || m == 0x01);  // RSTn, SOI, EOI, TEM
}

// The frame header (SOFn) holds the size; it comes before any coded data.
QSize jpegSize(const Bytes& b) {
    qsizetype pos = 2;  // after SOI
    for (;;) {
        const quint8 m = jpegNextMarker(b, pos);
        if (m == 0 || m == 0xD9 || m == 0xDA) {  // the end or a scan before any frame
            return QSize();
        }
        if (!jpegHasLength(m)) {
            continue;
        }
        if (!b.has(pos, 2)) {
            return QSize();
        }
        const quint32 length = b.be16(pos);
        if (length < 2 || !b.has(pos, length)) {
            return QSize();
        }
        const bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (frame) {
            if (length < 7) {
                return QSize();
            }
            return QSize(int(b.be16(pos + 5)), int(b.be16(pos + 3)));
        }
        pos += length;
    }
}

// Walks the markers the way libjpeg does (skipping stray bytes, fill bytes and
// stuffed zeros) and wants the end-of-image marker. libjpeg itself fills a
// cut-off picture with grey and calls it a success, which would hand the child
// a half-empty puzzle.
bool jpegLooksWhole(const Bytes& b) {
    qsizetype pos = 2;  // after SOI
    int scans = 0;
    for (;;) {
        const quint8 m = jpegNextMarker(b, pos);
        if (m == 0) {
            return false;
        }
        if (m == 0xD9) {  // EOI
            return scans > 0;
        }
        if (m == 0xD8) {  // a second SOI: libjpeg refuses it too
            return false;
        }
        if (!jpegHasLength(m)) {
            continue;
        }
        if (!b.has(pos, 2)) {
            return false;
        }
        const quint32 length = b.be16(pos);
        if (length < 2 || !b.has(pos, length)) {
            return false;
        }
        pos += length;
        if (m == 0xDA && ++scans > kMaxJpegScans) {  // SOS
            return false;
        }
    }
}

struct BmpHeader {
    qint64 width = 0;
    qint64 height = 0;  // made positive; negative in the file means top-down rows
    quint32 bitsPerPixel = 0;
    quint32 compression = 0;
    qint64 pixelsStart = 0;
};

// The two header layouts Qt reads: the old OS/2 one and the Windows family.
std::optional<BmpHeader> bmpHeader(const Bytes& b) {
    constexpr qsizetype kFileHeader = 14;
    if (!b.has(0, kFileHeader + 4)) {
        return std::nullopt;
    }
    const quint32 infoSize = b.le32(kFileHeader);
    BmpHeader h;
    if (infoSize == 12) {
        if (!b.has(0, 26)) {
            return std::nullopt;
        }
        h.width = b.le16(18);
        h.height = b.le16(20);
        h.bitsPerPixel = b.le16(24);
    } else if (infoSize >= 40) {
        if (!b.has(0, 34)) {
            return std::nullopt;
        }
        h.width = qint32(b.le32(18));
        h.height = qAbs(qint64(qint32(b.le32(22))));
        h.bitsPerPixel = b.le16(28);
        h.compression = b.le32(30);
    } else {
        return std::nullopt;
    }
    // Qt starts at the header's pixel offset, or right after the headers and
    // palette when the offset points back into them; the end of the header is
    // the safe lower bound for the latter.
    h.pixelsStart = qMax<qint64>(b.le32(10), kFileHeader + qint64(infoSize));
    return h;
}

QSize bmpSize(const Bytes& b) {
    const std::optional<BmpHeader> h = bmpHeader(b);
    if (!h || h->width <= 0 || h->height <= 0 || h->width > INT_MAX || h->height > INT_MAX) {
        return QSize();
    }
    return QSize(int(h->width), int(h->height));
}

// Run-length bitmaps: follow the runs until the end-of-bitmap code or until
// every row is filled, whichever the encoder wrote.
bool bmpRleLooksWhole(const Bytes& b, qsizetype pos, qint64 rows, bool fourBit) {
    qint64 row = 0;
    for (;;) {
        if (row >= rows) {
            return true;
        }
        if (!b.has(pos, 2)) {
            return false;
        }
        const quint8 count = b.u8(pos);
        const quint8 code = b.u8(pos + 1);
        pos += 2;
        if (count > 0) {  // a run of one colour
            continue;
        }
        switch (code) {
            case 0:  // end of line
                ++row;
                break;
            case 1:  // end of bitmap
                return true;
            case 2:  // move right and down
                if (!b.has(pos, 2)) {
                    return false;
                }
                row += b.u8(pos + 1);
                pos += 2;
                break;
            default: {  // 'code' literal pixels, padded to a 16-bit boundary
                qint64 bytes = fourBit ? (code + 1) / 2 : code;
                bytes += bytes & 1;
                if (!b.has(pos, bytes)) {
                    return false;
                }
                pos += bytes;
            }
        }
    }
}

// A bitmap holds no end marker, so count: the rows its header promises must
// be in the file.
bool bmpLooksWhole(const Bytes& b) {
    const std::optional<BmpHeader> h = bmpHeader(b);
    if (!h || h->width <= 0 || h->height <= 0 || h->width > 65535 || h->height > 65535 ||
        h->bitsPerPixel == 0) {
        return false;
    }
    if (!b.has(h->pixelsStart, 0)) {
        return false;
    }
    switch (h->compression) {
        case 0:    // plain
        case 3:    // bit fields
        case 6: {  // bit fields with alpha
            const qint64 stride = (h->width * h->bitsPerPixel + 31) / 32 * 4;
            return b.has(h->pixelsStart, stride * h->height);
        }
        case 1:  // RLE8
        case 2:  // RLE4
            return bmpRleLooksWhole(b, h->pixelsStart, h->height, h->compression == 2);
        default:  // JPEG or PNG inside a bitmap: Qt cannot draw those anyway
            return false;
    }
}

}  // namespace

// Sniffed from the first bytes, never from the name, and handed to Qt as an
// explicit format: only these three decoders ever see the player's bytes.
Kind sniff(QByteArrayView d) {
    if (d.startsWith("\xFF\xD8")) {
        return Kind::Jpeg;
    }
    if (d.startsWith("GIF87a") || d.startsWith("GIF89a")) {
        return Kind::Gif;
    }
    if (d.startsWith("BM")) {
        return Kind::Bmp;
    }
    return Kind::None;
}

const char* qtFormat(Kind k) {
    switch (k) {
        case Kind::Jpeg:
            return "jpeg";
        case Kind::Gif:
            return "gif";
        case Kind::Bmp:
            return "bmp";
        case Kind::None:
            break;
    }
    return "";
}

// What the header promises, read by us: Qt 6.4 reports a top-down bitmap as
// 400 x -400 and a GIF by its first image rather than the screen it draws.
QSize headerSize(Kind k, QByteArrayView d) {
    const Bytes b(d);
    switch (k) {
        case Kind::Jpeg:
            return jpegSize(b);
        case Kind::Gif:
            return gifSize(b);
        case Kind::Bmp:
            return bmpSize(b);
        case Kind::None:
            break;
    }
    return QSize();
}

bool looksWhole(Kind k, QByteArrayView d) {
    const Bytes b(d);
    switch (k) {
        case Kind::Jpeg:
            return jpegLooksWhole(b);
        case Kind::Gif:
            return gifLooksWhole(b);
        case Kind::Bmp:
            return bmpLooksWhole(b);
        case Kind::None:
            break;
    }
    return false;
}

}  // namespace core::headers
