#include "core/picturefile.h"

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

// 400 x 400 x 4 bytes is 640 KB; a decoder asking for more than this has been
// lied to by the file.
constexpr int kDecodeLimitMb = 4;

enum class Kind { None, Jpeg, Gif, Bmp };

OwnPicture refused(OwnPictureResult r) {
    return OwnPicture{r, QImage()};
}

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

// Bounds-checked reading over the file's bytes; every read that would run past
// the end fails instead, which is how the walkers below notice a cut file.
class Bytes {
  public:
    explicit Bytes(QByteArrayView d) : d_(d) {}
    qsizetype size() const { return d_.size(); }
    bool has(qsizetype pos, qint64 n) const { return pos >= 0 && n >= 0 && n <= d_.size() - pos; }
    quint8 u8(qsizetype pos) const { return static_cast<quint8>(d_[pos]); }
    quint32 be16(qsizetype pos) const { return (quint32(u8(pos)) << 8) | u8(pos + 1); }
    quint32 le16(qsizetype pos) const { return quint32(u8(pos)) | (quint32(u8(pos + 1)) << 8); }
    quint32 le32(qsizetype pos) const { return le16(pos) | (le16(pos + 2) << 16); }

  private:
    QByteArrayView d_;
};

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

bool gifSkipSubBlocks(const Bytes& b, qsizetype& pos) {
    for (;;) {
        if (!b.has(pos, 1)) {
            return false;
        }
        const quint8 n = b.u8(pos++);
        if (n == 0) {
            return true;
        }
        if (!b.has(pos, n)) {
            return false;
        }
        pos += n;
    }
}

constexpr qsizetype kGifScreenEnd = 13;  // signature and logical screen

// Steps over the colour table and extensions to the first image descriptor;
// false when the data ends or turns to junk first.
bool gifFindFirstImage(const Bytes& b, qsizetype& pos) {
    if (!b.has(0, kGifScreenEnd)) {
        return false;
    }
    pos = kGifScreenEnd;
    const quint8 screenFlags = b.u8(10);
    if (screenFlags & 0x80) {
        pos += qsizetype(3) << ((screenFlags & 7) + 1);  // global colour table
    }
    for (;;) {
        if (!b.has(pos, 1)) {
            return false;
        }
        const quint8 block = b.u8(pos++);
        if (block == 0x2C) {
            return b.has(pos, 9);
        }
        if (block != 0x21) {  // the trailer before any image, or junk
            return false;
        }
        if (!b.has(pos, 1)) {  // extension label, then sub-blocks
            return false;
        }
        ++pos;
        if (!gifSkipSubBlocks(b, pos)) {
            return false;
        }
    }
}

// The logical screen is the picture Qt draws. A screen of 0 (written by a few
// old tools) makes Qt fall back to how far the first image reaches.
QSize gifSize(const Bytes& b) {
    if (!b.has(0, kGifScreenEnd)) {
        return QSize();
    }
    int width = int(b.le16(6));
    int height = int(b.le16(8));
    if (width == 0 || height == 0) {
        qsizetype pos = 0;
        if (!gifFindFirstImage(b, pos)) {
            return QSize();
        }
        if (width == 0) {
            width = int(b.le16(pos) + b.le16(pos + 4));
        }
        if (height == 0) {
            height = int(b.le16(pos + 2) + b.le16(pos + 6));
        }
    }
    return QSize(width, height);
}

constexpr int kGifMaxCodeBits = 12;
constexpr int kGifTableSize = 1 << kGifMaxCodeBits;

// Follows the first image's LZW codes as Qt's decoder does, but only counts the
// pixels they draw: a code draws one pixel more than the code it extends, so
// the count costs nothing per pixel. Qt draws whatever it is given, even past
// the end of the frame, and a few bytes of long codes keep it busy for seconds;
// so the data must fill the frame and stop there. Stopping short is a cut file,
// drawing on is data the picture cannot use, and a code no encoder writes
// (one the table does not hold yet) is damage Qt would half draw.
bool gifDataFillsFrame(const Bytes& b, qsizetype pos, qint64 framePixels) {
    if (!b.has(pos, 1)) {
        return false;
    }
    const int minCodeSize = b.u8(pos++);
    if (minCodeSize > kGifMaxCodeBits) {  // Qt gives up on these
        return false;
    }
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    std::array<quint16, kGifTableSize> pixelsOf;  // per code; set when the code is made
    pixelsOf.fill(1);
    int codeSize = minCodeSize + 1;
    int next = clear + 2;       // the code the table hands out next
    int nextWider = 2 * clear;  // when `next` reaches it, codes grow a bit
    bool first = true;          // no code since the start or the last clear
    int previous = 0;
    qint64 drawn = 0;
    // No encoder spends more than a code per pixel with a clear code before
    // each, and one more at either end; clear codes beyond that only pad the
    // file, and Qt works through every one of them.
    qint64 codesLeft = 2 * framePixels + 2;
    quint32 bits = 0;
    int bitCount = 0;
    bool ended = false;
    for (;;) {
        if (!b.has(pos, 1)) {
            return false;
        }
        const int blockSize = b.u8(pos++);
        if (blockSize == 0) {
            return drawn >= framePixels;
        }
        if (!b.has(pos, blockSize)) {
            return false;
        }
        // Anything after the end code is skipped unread, by Qt too.
        for (qsizetype i = pos; i < pos + blockSize && !ended; ++i) {
            bits |= quint32(b.u8(i)) << bitCount;
            bitCount += 8;
            while (bitCount >= codeSize) {
                const int code = int(bits & ((1u << codeSize) - 1));
                bits >>= codeSize;
                bitCount -= codeSize;
                if (code != end && --codesLeft < 0) {
                    return false;
                }
                if (code == clear) {
                    codeSize = minCodeSize + 1;
                    next = clear + 2;
                    nextWider = 2 * clear;
                    first = true;
                    continue;
                }
                if (code == end) {
                    ended = true;
                    break;
                }
                if (drawn >= framePixels) {
                    return false;
                }
                if (first) {  // must be a colour
                    if (code > end) {
                        return false;
                    }
                    first = false;
                    previous = code;
                    ++drawn;
                    continue;
                }
                int pixels = 1;
                if (code > end && code < next) {
                    pixels = pixelsOf[code];
                } else if (code == next && next < kGifTableSize) {  // extends itself
                    pixels = pixelsOf[previous] + 1;
                } else if (code > end) {
                    return false;
                }
                if (next < kGifTableSize) {
                    pixelsOf[next] = quint16(pixelsOf[previous] + 1);
                    ++next;
                    if (next >= nextWider && nextWider < kGifTableSize) {
                        nextWider *= 2;
                        ++codeSize;
                    }
                }
                previous = code;
                drawn += pixels;
            }
        }
        pos += blockSize;
    }
}

// Qt shows the first image of a GIF; what follows it (more frames, the
// trailer) is never decoded. That image is decoded whole, even where it hangs
// off the screen, so it may be no bigger than the screen: a frame of up to
// 65535 x 65535 would otherwise be decoded only to be clipped.
bool gifLooksWhole(const Bytes& b) {
    const QSize screen = gifSize(b);
    qsizetype pos = 0;
    if (!screen.isValid() || !gifFindFirstImage(b, pos)) {
        return false;
    }
    const qint64 framePixels = qint64(b.le16(pos + 4)) * b.le16(pos + 6);
    if (framePixels > qint64(screen.width()) * screen.height()) {
        return false;
    }
    const quint8 imageFlags = b.u8(pos + 8);
    pos += 9;
    if (imageFlags & 0x80) {
        pos += qsizetype(3) << ((imageFlags & 7) + 1);  // local colour table
    }
    return gifDataFillsFrame(b, pos, framePixels);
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

// What the header promises, read by us: Qt 6.4 reports a top-down bitmap as
// 400 x -400 and a GIF by its first image rather than the screen it draws.
QSize headerSize(Kind k, const Bytes& b) {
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

bool looksWhole(Kind k, const Bytes& b) {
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
    const Kind kind = sniff(data);
    if (kind == Kind::None) {
        return refused(OwnPictureResult::NotAPicture);
    }
    // The header alone: a picture of the wrong size is never decoded, so a
    // file claiming 65535 x 65535 costs nothing.
    const Bytes bytes{QByteArrayView(data)};
    const QSize size = headerSize(kind, bytes);
    if (!size.isValid()) {
        return refused(OwnPictureResult::NotAPicture);
    }
    if (size != QSize(kPictureSide, kPictureSide)) {
        return refused(OwnPictureResult::WrongSize);
    }
    if (data.size() > kMaxPictureFileBytes || !looksWhole(kind, bytes)) {
        return refused(OwnPictureResult::NotAPicture);
    }

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormat(kind));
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
