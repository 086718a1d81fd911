// The GIF header walkers: the logical screen, the first image, and its LZW codes counted.
#include <QSize>

#include "core/bytereader.h"

namespace core::headers {

namespace {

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

}  // namespace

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

namespace {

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

}  // namespace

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

}  // namespace core::headers
