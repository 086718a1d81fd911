/*
 * Writes an 8-bit indexed QImage as a single-frame GIF89a: header and screen size, a global colour
 * table padded to a power of two, one full-size image descriptor, then the pixels as LZW codes.
 * BitWriter packs the variable-width codes least significant bit first, and the packed bytes go
 * out as length-prefixed sub-blocks before the trailer.
 */
#include "gifwriter.h"

#include <unordered_map>

namespace artbake {
namespace {

// Codes enter acc_ above the bits still pending and each completed byte moves to bytes_, so acc_
// holds at most 7 leftover bits plus one 12-bit code.
class BitWriter {
  public:
    void put(int code, int bits) {
        acc_ |= quint32(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            bytes_.append(char(acc_ & 0xFF));
            acc_ >>= 8;
            count_ -= 8;
        }
    }
    QByteArray finish() {
        if (count_ > 0) {
            bytes_.append(char(acc_ & 0xFF));
        }
        return bytes_;
    }

  private:
    QByteArray bytes_;
    quint32 acc_ = 0;
    int count_ = 0;
};

void put16(QByteArray& out, int v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

}  // namespace

QByteArray encodeGif(const QImage& indexed) {
    const QImage img = indexed.format() == QImage::Format_Indexed8
                           ? indexed
                           : indexed.convertToFormat(QImage::Format_Indexed8);
    const QList<QRgb> table = img.colorTable();
    int tableBits = 1;
    // Smallest power of two, at least 2, that holds the table: 5 colours give tableBits 3 and 8
    // entries, the 3 spare slots written black.
    while ((1 << tableBits) < table.size()) {
        ++tableBits;
    }

    QByteArray out("GIF89a");
    put16(out, img.width());
    put16(out, img.height());
    // Global table present, with colour resolution and table size both coded as tableBits - 1; for
    // tableBits 3 this byte is 0xA2.
    out.append(char(0x80 | ((tableBits - 1) << 4) | (tableBits - 1)));
    out.append(char(0));  // background colour index
    out.append(char(0));  // aspect ratio
    for (int i = 0; i < (1 << tableBits); ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(char(0x2C));
    put16(out, 0);
    put16(out, 0);
    put16(out, img.width());
    put16(out, img.height());
    out.append(char(0));

    // LZW, with the code width growing exactly when a decoder's table grows.
    const int minCode = std::max(2, tableBits);
    // With 8 table bits: clear is 256, end 257, the first free code 258, and codes start 9 bits
    // wide.
    const int clearCode = 1 << minCode;
    const int endCode = clearCode + 1;
    int codeSize = minCode + 1;
    int nextCode = endCode + 1;
    std::unordered_map<quint32, int> dict;
    BitWriter bits;
    bits.put(clearCode, codeSize);
    int current = -1;
    for (int y = 0; y < img.height(); ++y) {
        const uchar* row = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            const int pixel = row[x];
            if (current < 0) {
                current = pixel;
                continue;
            }
            // The prefix code (always below 4096) shifted past the 8-bit pixel names the string
            // prefix+pixel.
            const quint32 key = (quint32(current) << 8) | quint32(pixel);
            auto it = dict.find(key);
            if (it != dict.end()) {
                current = it->second;
                continue;
            }
            bits.put(current, codeSize);
            if (nextCode < 4096) {
                dict.emplace(key, nextCode);
                if (nextCode >= (1 << codeSize) && codeSize < 12) {
                    ++codeSize;
                }
                ++nextCode;
            }
            // The table is full: a clear code, still at width 12, resets both encoder and decoder
            // to their starting widths.
            if (nextCode == 4096) {
                bits.put(clearCode, codeSize);
                dict.clear();
                codeSize = minCode + 1;
                nextCode = endCode + 1;
            }
            current = pixel;
        }
    }
    // An empty image leaves current at -1, so only the clear and end codes are written.
    if (current >= 0) {
        bits.put(current, codeSize);
        if (nextCode < 4096 && nextCode >= (1 << codeSize) && codeSize < 12) {
            ++codeSize;
        }
    }
    bits.put(endCode, codeSize);

    out.append(char(minCode));
    const QByteArray data = bits.finish();
    // Sub-blocks of at most 255 bytes, each after its length byte; a zero-length block and 0x3B
    // end the file.
    for (qsizetype pos = 0; pos < data.size(); pos += 255) {
        const qsizetype n = std::min<qsizetype>(255, data.size() - pos);
        out.append(char(n));
        out.append(data.mid(pos, n));
    }
    out.append(char(0));
    out.append(char(0x3B));
    return out;
}

}  // namespace artbake
