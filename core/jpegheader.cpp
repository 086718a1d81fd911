// The JPEG header walkers: the frame's size, whether the file is whole, and what libjpeg must
// hold to decode it.
#include <QSize>

#include <cstring>

#include "core/bytereader.h"
#include "core/imageheaders.h"
#include "core/picturefile.h"

namespace core::headers {

namespace {

// Finds the next marker the way libjpeg does: skips stray bytes, fill bytes
// and stuffed zeros (which also steps over the coded data between scans).
// Returns 0 when the data ends first.
quint8 jpegNextMarker(const Bytes& b, qsizetype& pos) {
    for (;;) {
        // Coded data is most of a file: memchr steps over it many bytes at a time.
        if (b.has(pos, 1)) {
            const QByteArrayView rest = b.view().sliced(pos);
            const void* ff = std::memchr(rest.data(), 0xFF, size_t(rest.size()));
            pos = ff ? pos + (static_cast<const char*>(ff) - rest.data()) : b.size();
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

}  // namespace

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

namespace {

bool jpegIsFrame(quint8 m) {
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// The frame's size and, for a buffered decode, the coefficient blocks libjpeg allocates: each
// component's blocks, rounded up to whole MCUs, 64 coefficients of 2 bytes a block.
bool jpegReadFrame(const Bytes& b, qsizetype pos, quint32 length, JpegLayout& layout,
                   qint64& blockBytes) {
    if (length < 8 || b.u8(pos + 2) != 8) {  // 8-bit samples: all Qt's libjpeg decodes
        return false;
    }
    const qint64 height = b.be16(pos + 3);
    const qint64 width = b.be16(pos + 5);
    const int components = b.u8(pos + 7);
    if (width == 0 || height == 0 || components == 0 || length < 8u + 3u * components) {
        return false;
    }
    int maxH = 1;
    int maxV = 1;
    for (int c = 0; c < components; ++c) {
        const quint8 hv = b.u8(pos + 9 + 3 * c);
        if ((hv >> 4) == 0 || (hv & 15) == 0) {
            return false;
        }
        maxH = qMax(maxH, hv >> 4);
        maxV = qMax(maxV, hv & 15);
    }
    blockBytes = 0;
    for (int c = 0; c < components; ++c) {
        const quint8 hv = b.u8(pos + 9 + 3 * c);
        const qint64 h = hv >> 4;
        const qint64 v = hv & 15;
        const qint64 across = (width * h + maxH * 8 - 1) / (maxH * 8);
        const qint64 down = (height * v + maxV * 8 - 1) / (maxV * 8);
        blockBytes += (across + h - 1) / h * h * ((down + v - 1) / v * v) * 128;
    }
    layout.size = QSize(int(width), int(height));
    return true;
}

JpegLayout jpegLayoutOf(const Bytes& b) {
    JpegLayout layout;
    qsizetype pos = 2;  // after SOI
    int scans = 0;
    bool frame = false;
    bool progressive = false;
    qint64 blockBytes = 0;
    for (;;) {
        const quint8 m = jpegNextMarker(b, pos);
        if (m == 0 || m == 0xD8) {  // cut, or a second SOI
            break;
        }
        if (m == 0xD9) {  // EOI
            layout.whole = scans > 0;
            break;
        }
        if (!jpegHasLength(m)) {
            continue;
        }
        if (!b.has(pos, 2)) {
            break;
        }
        const quint32 length = b.be16(pos);
        if (length < 2 || !b.has(pos, length)) {
            break;
        }
        if (jpegIsFrame(m) && !frame) {
            frame = true;
            progressive = m == 0xC2 || m == 0xC6 || m == 0xCA || m == 0xCE;
            if (!jpegReadFrame(b, pos, length, layout, blockBytes)) {
                return JpegLayout();
            }
        }
        if (m == 0xDA && (!frame || ++scans > kMaxJpegScans)) {  // SOS
            return JpegLayout();
        }
        pos += length;
    }
    if (!layout.size.isValid()) {
        return JpegLayout();
    }
    layout.bufferedBytes = progressive || scans > 1 ? blockBytes : 0;
    return layout;
}

}  // namespace

JpegLayout jpegLayout(QByteArrayView d) {
    return jpegLayoutOf(Bytes(d));
}

}  // namespace core::headers
