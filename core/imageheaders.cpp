#include "core/imageheaders.h"

#include "core/bytereader.h"
#include "core/picturefile.h"

#include <QByteArray>
#include <QList>

#include <climits>
#include <cstring>
#include <initializer_list>
#include <optional>

namespace core::headers {

// The GIF walkers (gifheader.cpp) and the JPEG ones (jpegheader.cpp).
QSize gifSize(const Bytes& b);
bool gifLooksWhole(const Bytes& b);
QSize jpegSize(const Bytes& b);
bool jpegLooksWhole(const Bytes& b);

namespace {

// The first chunk is the header: width and height, 1 to 2^31 - 1 each.
QSize pngSize(const Bytes& b) {
    if (!b.has(0, 24) || b.be32(8) < 13 || b.view().sliced(12, 4) != "IHDR") {
        return QSize();
    }
    const quint32 width = b.be32(16);
    const quint32 height = b.be32(20);
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX) {
        return QSize();
    }
    return QSize(int(width), int(height));
}

// Whether the first directory of a TIFF holds `tag`; false when it is cut or not a TIFF.
bool tiffHasTag(const Bytes& b, quint16 tag) {
    if (!b.has(0, 8)) {
        return false;
    }
    const bool little = b.u8(0) == 'I';
    const auto u16 = [&](qsizetype at) { return little ? b.le16(at) : b.be16(at); };
    const auto u32 = [&](qsizetype at) { return little ? b.le32(at) : b.be32(at); };
    const qsizetype dir = u32(4);
    if (!b.has(dir, 2)) {
        return false;
    }
    const qsizetype entries = u16(dir);
    for (qsizetype i = 0; i < entries && b.has(dir + 2 + 12 * i, 12); ++i) {
        if (u16(dir + 2 + 12 * i) == tag) {
            return true;
        }
    }
    return false;
}

bool isTiff(QByteArrayView d) {
    return d.startsWith(QByteArrayView("II*\0", 4)) || d.startsWith(QByteArrayView("MM\0*", 4));
}

// Raw camera files built like a TIFF: Canon's CR2 says so after the header, and a DNG
// carries its version in the first directory.
QByteArray rawTiffFormat(QByteArrayView d) {
    if (!isTiff(d)) {
        return {};
    }
    if (d.size() >= 11 && d.sliced(8, 3) == QByteArrayView("CR\x02", 3)) {
        return "cr2";
    }
    constexpr quint16 kDngVersion = 0xC612;
    if (tiffHasTag(Bytes(d), kDngVersion)) {
        return "dng";
    }
    return {};
}

// An ISO media file (HEIF, AVIF, Canon's CR3) names what it holds in its first box.
QByteArray ftypFormat(QByteArrayView d) {
    if (d.size() < 12 || d.sliced(4, 4) != "ftyp") {
        return {};
    }
    const Bytes b(d);
    const qsizetype end = qMin<qsizetype>(d.size(), qMax<quint32>(b.be32(0), 16));
    QList<QByteArrayView> brands{d.sliced(8, 4)};
    for (qsizetype at = 16; at + 4 <= end; at += 4) {  // the compatible brands
        brands << d.sliced(at, 4);
    }
    const auto any = [&](std::initializer_list<const char*> names) {
        for (const QByteArrayView brand : brands) {
            for (const char* name : names) {
                if (brand == name) {
                    return true;
                }
            }
        }
        return false;
    };
    if (brands.front() == "crx ") {
        return "cr3";
    }
    if (any({"avif", "avis"})) {
        return "avif";
    }
    if (any({"heic", "heix", "heim", "heis", "hevc", "hevx", "hevm", "hevs"})) {
        return "heic";
    }
    if (any({"mif1", "msf1"})) {
        return "heif";
    }
    return {};  // a video or another ISO file: no picture we know of
}

// SVG is text: an XML declaration or comments may come first, so look a little way in.
bool looksLikeSvg(QByteArrayView d) {
    QByteArrayView head = d.first(qMin<qsizetype>(d.size(), 1024));
    if (head.startsWith("\xEF\xBB\xBF")) {
        head = head.sliced(3);
    }
    head = head.trimmed();
    return (head.startsWith("<?xml") || head.startsWith("<svg") || head.startsWith("<!--") ||
            head.startsWith("<!DOCTYPE svg")) &&
           head.contains("<svg");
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

Kind sniffPhoto(QByteArrayView d) {
    const Kind own = sniff(d);
    if (own != Kind::None) {
        return own;
    }
    if (d.startsWith("\x89PNG\r\n\x1A\n")) {
        return Kind::Png;
    }
    if (d.size() >= 12 && d.startsWith("RIFF") && d.sliced(8, 4) == "WEBP") {
        return Kind::Webp;
    }
    if (isTiff(d) && rawTiffFormat(d).isEmpty()) {
        return Kind::Tiff;
    }
    return Kind::None;
}

// Only signatures that cannot be mistaken: a name shown to the player must be right.
QByteArray otherFormat(QByteArrayView d) {
    struct Signature {
        QByteArrayView start;
        const char* format;
    };
    static const Signature kSignatures[] = {
        {"8BPS", "psd"},
        {"%PDF-", "pdf"},
        {"%!PS", "eps"},
        {QByteArrayView("\xC5\xD0\xD3\xC6", 4), "eps"},  // with a preview
        {"gimp xcf", "xcf"},
        {QByteArrayView("\xFF\x0A", 2), "jxl"},
        {QByteArrayView("\0\0\0\x0CJXL \r\n\x87\n", 12), "jxl"},
        {QByteArrayView("\0\0\0\x0CjP  \r\n\x87\n", 12), "jp2"},
        {QByteArrayView("\xFF\x4F\xFF\x51", 4), "jp2"},
        {"icns", "icns"},
        {"FUJIFILMCCD-RAW", "raf"},
        {"IIRO", "orf"},
        {"IIRS", "orf"},
        {QByteArrayView("IIU\0", 4), "rw2"},
    };
    for (const Signature& s : kSignatures) {
        if (d.startsWith(s.start)) {
            return s.format;
        }
    }
    // An icon: reserved 0, type 1, then how many pictures it holds.
    if (d.size() >= 6 && d.startsWith(QByteArrayView("\0\0\1\0", 4)) && d[4] != 0 && d[5] == 0) {
        return "ico";
    }
    if (QByteArray raw = rawTiffFormat(d); !raw.isEmpty()) {
        return raw;
    }
    if (isTiff(d)) {
        return "tiff";
    }
    if (d.size() >= 12 && d.startsWith("RIFF") && d.sliced(8, 4) == "WEBP") {
        return "webp";
    }
    if (QByteArray iso = ftypFormat(d); !iso.isEmpty()) {
        return iso;
    }
    if (looksLikeSvg(d)) {
        return "svg";
    }
    return {};
}

const char* qtFormat(Kind k) {
    switch (k) {
        case Kind::Jpeg:
            return "jpeg";
        case Kind::Gif:
            return "gif";
        case Kind::Bmp:
            return "bmp";
        case Kind::Png:
            return "png";
        case Kind::Webp:
            return "webp";
        case Kind::Tiff:
            return "tiff";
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
        case Kind::Png:
            return pngSize(b);
        case Kind::Webp:
        case Kind::Tiff:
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
        case Kind::Png:
        case Kind::Webp:
        case Kind::Tiff:
            return true;
        case Kind::None:
            break;
    }
    return false;
}

}  // namespace core::headers
