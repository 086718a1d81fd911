// The player's own picture: which files become a puzzle, which are refused and
// with what words. Every file row goes through both the path and the device
// entry points, so the two cannot drift apart.

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <optional>
#include <thread>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/picturefile.h"

using core::OwnPictureResult;

Q_DECLARE_METATYPE(core::OwnPictureResult)

namespace core {
// Readable names in failure messages.
char* toString(OwnPictureResult r) {
    switch (r) {
        case OwnPictureResult::Accepted:
            return qstrdup("Accepted");
        case OwnPictureResult::WrongSize:
            return qstrdup("WrongSize");
        case OwnPictureResult::NotAPicture:
            return qstrdup("NotAPicture");
        case OwnPictureResult::Unreadable:
            return qstrdup("Unreadable");
    }
    return qstrdup("?");
}
}  // namespace core

namespace {

const QColor kTop(0xd0, 0x30, 0x20);
const QColor kBottom(0x20, 0x50, 0xc0);

// Two bands, so a picture stored upside down or half missing shows.
QImage bands(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kBottom);
    for (int y = 0; y < h / 2; ++y) {
        for (int x = 0; x < w; ++x) {
            image.setPixelColor(x, y, kTop);
        }
    }
    return image;
}

QByteArray encode(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image)) {
        qFatal("cannot write %s: %s", format, qPrintable(writer.errorString()));
    }
    return bytes;
}

QByteArray shipped(const QString& name) {
    QFile f(QStringLiteral(TESSARO_TEST_DATA "/pictures/") + name);
    if (!f.open(QIODevice::ReadOnly)) {
        qFatal("missing test picture %s", qPrintable(name));
    }
    return f.readAll();
}

quint32 le32(const QByteArray& b, int pos) {
    return quint8(b[pos]) | quint8(b[pos + 1]) << 8 | quint8(b[pos + 2]) << 16 |
           quint32(quint8(b[pos + 3])) << 24;
}

void putLe32(QByteArray& b, int pos, quint32 v) {
    for (int i = 0; i < 4; ++i) {
        b[pos + i] = char(v >> (8 * i));
    }
}

// Same pixels, rows stored top to bottom (negative height), as some tools write.
QByteArray topDownBmp() {
    QByteArray bmp = encode(bands(400, 400), "bmp");
    const int offset = int(le32(bmp, 10));
    const int stride = (400 * 24 + 31) / 32 * 4;
    QByteArray flipped = bmp.left(offset);
    for (int row = 399; row >= 0; --row) {
        flipped += bmp.mid(offset + row * stride, stride);
    }
    putLe32(flipped, 22, quint32(-400));
    return flipped;
}

// Run-length bitmap as a careful encoder writes it: every row opens with
// literal pixels (7 and 5, so byte counts and padding differ between 4 and 8
// bits), then two runs, then an end of line. Palette: 0 = kBottom, 1 = kTop.
QByteArray rleBmp(bool fourBit) {
    QByteArray runs;
    for (int row = 0; row < 400; ++row) {  // bottom row first
        const char c = row < 200 ? 0 : 1;
        const char packed = fourBit ? char(c << 4 | c) : c;
        for (int literal : {7, 5}) {
            const int bytes = fourBit ? (literal + 1) / 2 : literal;
            runs += QByteArray("\0", 1) + char(literal) + QByteArray(bytes, packed);
            if (bytes % 2) {
                runs += QByteArray(1, '\0');  // pad to 16 bits
            }
        }
        runs += QByteArray(1, char(255)) + packed + char(133) + packed;
        runs += QByteArray("\0\0", 2);
    }
    runs += QByteArray("\0\x01", 2);
    const int colours = fourBit ? 16 : 256;
    QByteArray bmp(54 + colours * 4, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    putLe32(bmp, 2, quint32(bmp.size() + runs.size()));
    putLe32(bmp, 10, quint32(bmp.size()));
    putLe32(bmp, 14, 40);
    putLe32(bmp, 18, 400);
    putLe32(bmp, 22, 400);
    bmp[26] = 1;
    bmp[28] = fourBit ? 4 : 8;
    bmp[30] = fourBit ? 2 : 1;
    putLe32(bmp, 34, quint32(runs.size()));
    putLe32(bmp, 54, kBottom.rgb() & 0xffffff);
    putLe32(bmp, 58, kTop.rgb() & 0xffffff);
    return bmp + runs;
}

// Offset of the frame header (SOF0/SOF2) in a JPEG Qt wrote.
int jpegFrameHeader(const QByteArray& jpeg) {
    int pos = 2;
    while (pos + 4 <= jpeg.size()) {
        const quint8 marker = quint8(jpeg[pos + 1]);
        if (marker == 0xC0 || marker == 0xC2) {
            return pos;
        }
        pos += 2 + (quint8(jpeg[pos + 2]) << 8 | quint8(jpeg[pos + 3]));
    }
    qFatal("no frame header");
}

QByteArray jpegClaiming(int w, int h) {
    QByteArray jpeg = encode(bands(400, 400), "jpeg");
    const int sof = jpegFrameHeader(jpeg);
    jpeg[sof + 5] = char(h >> 8);
    jpeg[sof + 6] = char(h);
    jpeg[sof + 7] = char(w >> 8);
    jpeg[sof + 8] = char(w);
    return jpeg;
}

// A progressive JPEG of `total` scans, the last one repeated: libjpeg only
// warns and redoes the picture for each copy, so without a cap this is slow
// but "fine". (Stuffing keeps FF DA out of the scan data, so counting works.)
QByteArray jpegWithScans(int total) {
    const QByteArray jpeg = encode(bands(400, 400), "jpeg", true);
    const int extra = total - int(jpeg.count("\xFF\xDA"));
    const int lastScan = int(jpeg.lastIndexOf("\xFF\xDA"));
    const QByteArray scan = jpeg.mid(lastScan, jpeg.size() - 2 - lastScan);
    return jpeg.chopped(2) + scan.repeated(extra) + "\xFF\xD9";
}

QByteArray gifClaiming(int w, int h) {
    QByteArray gif = shipped("bands400.gif");
    gif[6] = char(w);
    gif[7] = char(w >> 8);
    gif[8] = char(h);
    gif[9] = char(h >> 8);
    return gif;
}

// A GIF's image data as LZW codes, each written at the width a decoder reads
// it with: the width grows with the decoder's table and drops back on a clear.
QByteArray gifData(const QList<int>& codes) {
    constexpr int kMinCodeSize = 2;  // colours 0 to 3
    constexpr int kClear = 1 << kMinCodeSize;
    QByteArray packed;
    quint32 bits = 0;
    int count = 0;
    int width = kMinCodeSize + 1;
    int next = kClear + 2;
    bool first = true;
    for (const int code : codes) {
        bits |= quint32(code) << count;
        for (count += width; count >= 8; count -= 8) {
            packed += char(bits);
            bits >>= 8;
        }
        if (code == kClear) {
            width = kMinCodeSize + 1;
            next = kClear + 2;
            first = true;
        } else if (first) {
            first = false;  // the first code after a clear adds nothing to the table
        } else if (next < 4096) {
            ++next;
            if (next == 1 << width && width < 12) {
                ++width;
            }
        }
    }
    if (count > 0) {
        packed += char(bits);
    }
    QByteArray data(1, char(kMinCodeSize));
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        data += char(block.size()) + block;
    }
    return data + '\0';
}

// A 400 x 400 screen, colours 0 = kBottom and 1 = kTop, and one image of the
// given place and size per entry of `images`.
QByteArray gifOf(const QList<QByteArray>& images, QRect frame = QRect(0, 0, 400, 400)) {
    const auto le16 = [](int v) { return QByteArray(1, char(v)) + char(v >> 8); };
    QByteArray gif = "GIF89a" + le16(400) + le16(400) + QByteArray("\x81\0\0", 3);
    for (const QColor c : {kBottom, kTop, QColor(Qt::black), QColor(Qt::black)}) {
        gif += char(c.red()) + QByteArray(1, char(c.green())) + char(c.blue());
    }
    for (const QByteArray& data : images) {
        gif += ',' + le16(frame.x()) + le16(frame.y()) + le16(frame.width()) +
               le16(frame.height()) + '\0' + data;
    }
    return gif + ';';
}

// The two bands, one code per pixel, rows of `width`; a clear code before every
// `clearEvery` pixels (0: never, so the table fills and stays full).
QList<int> gifBandCodes(int width, int pixels, int clearEvery = 0) {
    QList<int> codes;
    for (int i = 0; i < pixels; ++i) {
        if (clearEvery > 0 && i % clearEvery == 0) {
            codes << 4;
        }
        codes << (i / width < 200 ? 1 : 0);
    }
    return codes;
}

// After a clear, each code one pixel longer than the last, up to the full
// table's longest (4091 pixels); then that code `repeats` times more. A few
// bytes of such codes keep a decoder drawing for a long time.
QList<int> gifLongCodes(int repeats) {
    QList<int> codes{4, 0};
    for (int code = 6; code < 4096; ++code) {
        codes << code;
    }
    codes.append(QList<int>(repeats, 4095));
    return codes;
}

QList<int> ended(QList<int> codes) {
    return codes << 5;
}

// Headers only: 65535 x 65535 at 32 bits would be 16 GB if anyone decoded it.
QByteArray bmpHeaderClaiming(int w, int h) {
    QByteArray bmp(54, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    putLe32(bmp, 2, 54);
    putLe32(bmp, 10, 54);
    putLe32(bmp, 14, 40);
    putLe32(bmp, 18, quint32(w));
    putLe32(bmp, 22, quint32(h));
    bmp[26] = 1;
    bmp[28] = 32;
    return bmp;
}

QByteArray padded(const QByteArray& bytes, qint64 total) {
    return bytes + QByteArray(total - bytes.size(), '\0');
}

bool near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 &&
           qAbs(a.blue() - b.blue()) < 24;
}

// Armed by nameSwappedForAPipe: the next look at `name` swaps it for `pipe`.
struct Swap {
    QByteArray name;
    QByteArray pipe;
    QByteArray spare;
};
std::optional<Swap> gSwap;

void swapAfterALook(const char* path) {
    if (gSwap && path && gSwap->name == path) {
        const Swap swap = *std::exchange(gSwap, std::nullopt);
        if (::link(swap.pipe.constData(), swap.spare.constData()) == 0) {
            ::rename(swap.spare.constData(), swap.name.constData());
        }
    }
}

// A device whose reads fail, as a file on a pulled USB stick does.
class FailingDevice : public QIODevice {
  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

}  // namespace

// Every look at a file's name, Qt's included, goes through these; the real
// calls are made as usual and a look at the armed name is followed by the swap.
extern "C" int statx(int dir, const char* __restrict path, int flags, unsigned int mask,
                     struct statx* __restrict buf) noexcept {
    using Real = int (*)(int, const char*, int, unsigned int, struct statx*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "statx"));
    const int r = real(dir, path, flags, mask, buf);
    swapAfterALook(path);
    return r;
}

extern "C" int stat64(const char* __restrict path, struct stat64* __restrict buf) noexcept {
    using Real = int (*)(const char*, struct stat64*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "stat64"));
    const int r = real(path, buf);
    swapAfterALook(path);
    return r;
}

class TestPictureFile : public QObject {
    Q_OBJECT

  private slots:
    void files_data();
    void files();
    void seeThroughBecomesWhite();
    void jpegDamageFoundWithItsLogOff();
    void unreadablePaths_data();
    void unreadablePaths();
    void noReadPermission();
    void nameSwappedForAPipe();
    void unreadableDevices();
    void messages_data();
    void messages();
};

void TestPictureFile::files_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<OwnPictureResult>("expected");

    const auto A = OwnPictureResult::Accepted;
    const auto W = OwnPictureResult::WrongSize;
    const auto N = OwnPictureResult::NotAPicture;

    const QByteArray jpeg = encode(bands(400, 400), "jpeg");
    const QByteArray gif = shipped("bands400.gif");
    const QByteArray bmp = encode(bands(400, 400), "bmp");
    const QByteArray rle = shipped("bands400-rle8.bmp");
    const QByteArray progressive = encode(bands(400, 400), "jpeg", true);
    const QByteArray restarts = shipped("bands400-restarts.jpg");

    QTest::newRow("jpeg") << "p.jpg" << jpeg << A;
    QTest::newRow("progressive jpeg") << "p.jpg" << progressive << A;
    QTest::newRow("gif") << "p.gif" << gif << A;
    QTest::newRow("bitmap") << "p.bmp" << bmp << A;
    QTest::newRow("bitmap rle8") << "p.bmp" << rle << A;
    QTest::newRow("bitmap rle8, literal runs") << "p.bmp" << rleBmp(false) << A;
    QTest::newRow("bitmap rle4, literal runs") << "p.bmp" << rleBmp(true) << A;
    QTest::newRow("bitmap top-down") << "p.bmp" << topDownBmp() << A;
    // The content decides, never the name.
    QTest::newRow("jpeg named .gif") << "p.gif" << jpeg << A;
    QTest::newRow("bitmap named .txt") << "p.txt" << bmp << A;
    // Qt shows a GIF's first image; a missing trailer does not matter.
    QTest::newRow("gif without trailer") << "p.gif" << gif.chopped(1) << A;
    // Old tools write a 0 x 0 screen; Qt then sizes by the first image.
    QTest::newRow("gif with a zero screen") << "p.gif" << gifClaiming(0, 0) << A;
    QTest::newRow("jpeg with bytes after the end") << "p.jpg" << jpeg + "trailing" << A;
    QTest::newRow("jpeg at the scan cap") << "p.jpg" << jpegWithScans(core::kMaxJpegScans) << A;
    // Restart markers split the coded data into pieces; none is missing.
    QTest::newRow("jpeg with restart markers") << "p.jpg" << restarts << A;
    QTest::newRow("progressive jpeg with restart markers")
        << "p.jpg" << shipped("bands400-progressive-restarts.jpg") << A;
    // However an encoder spends its codes, the frame is drawn once.
    QTest::newRow("gif, a clear code before every pixel")
        << "p.gif" << gifOf({gifData(ended(gifBandCodes(400, 160000, 1)))}) << A;
    QTest::newRow("gif whose code table stays full")
        << "p.gif" << gifOf({gifData(ended(gifBandCodes(400, 160000)))}) << A;
    // Qt clips it; the background (colour 0) fills the rows above.
    QTest::newRow("gif image hanging off the screen")
        << "p.gif" << gifOf({gifData(ended(gifBandCodes(400, 160000)))}, QRect(0, 100, 400, 400))
        << A;
    // Only the first image is shown, and only it is decoded.
    QTest::newRow("gif with a heavy second image")
        << "p.gif"
        << gifOf({gifData(ended(gifBandCodes(400, 160000))), gifData(gifLongCodes(100000))}) << A;
    QTest::newRow("bitmap at the size cap")
        << "p.bmp" << padded(bmp, core::kMaxPictureFileBytes) << A;

    QTest::newRow("jpeg 400x399") << "p.jpg" << encode(bands(400, 399), "jpeg") << W;
    QTest::newRow("bitmap 401x400") << "p.bmp" << encode(bands(401, 400), "bmp") << W;
    QTest::newRow("jpeg 100x100") << "p.jpg" << encode(bands(100, 100), "jpeg") << W;
    // Hostile headers: refused from the header, nothing is allocated.
    QTest::newRow("gif claims 65535x65535") << "p.gif" << gifClaiming(65535, 65535) << W;
    QTest::newRow("bitmap claims 65535x65535") << "p.bmp" << bmpHeaderClaiming(65535, 65535) << W;
    QTest::newRow("bitmap claims 400x-65535") << "p.bmp" << bmpHeaderClaiming(400, -65535) << W;
    QTest::newRow("jpeg claims 65535x65535") << "p.jpg" << jpegClaiming(65535, 65535) << W;
    QTest::newRow("wrong size beats too big")
        << "p.jpg" << padded(encode(bands(100, 100), "jpeg"), core::kMaxPictureFileBytes + 1) << W;

    QTest::newRow("empty") << "p.jpg" << QByteArray() << N;
    QTest::newRow("text named .jpg") << "p.jpg" << QByteArray("Hello, picture!\n") << N;
    QTest::newRow("png 400x400") << "p.png" << encode(bands(400, 400), "png") << N;
    QTest::newRow("png named .bmp") << "p.bmp" << encode(bands(400, 400), "png") << N;
    QTest::newRow("only a bitmap signature") << "p.bmp" << QByteArray("BM") << N;
    QTest::newRow("jpeg header only") << "p.jpg" << jpeg.left(30) << N;
    // Qt decodes these "successfully", the missing part grey or black.
    QTest::newRow("jpeg cut in the scan") << "p.jpg" << jpeg.left(jpeg.size() * 2 / 3) << N;
    QTest::newRow("jpeg without its end marker") << "p.jpg" << jpeg.chopped(2) << N;
    QTest::newRow("gif cut in the image") << "p.gif" << gif.left(gif.size() / 2) << N;
    // Cut, then closed again: libjpeg and Qt's GIF reader fill the rest with grey or black.
    QTest::newRow("jpeg cut in the scan, then closed")
        << "p.jpg" << jpeg.left(jpeg.size() * 2 / 3) + "\xFF\xD9" << N;
    QTest::newRow("progressive jpeg cut in a scan, then closed")
        << "p.jpg" << progressive.left(progressive.size() * 2 / 3) + "\xFF\xD9" << N;
    QTest::newRow("jpeg cut at a restart marker, then closed")
        << "p.jpg" << restarts.left(restarts.indexOf("\xFF\xD5")) + "\xFF\xD9" << N;
    QTest::newRow("gif cut in the image, then closed")
        << "p.gif" << gifOf({gifData(ended(gifBandCodes(400, 100000)))}) << N;
    // Qt draws every code it is given, long after the frame is full: these
    // 400 KB took it seconds.
    QTest::newRow("gif drawing past its frame")
        << "p.gif" << gifOf({gifData(ended(gifBandCodes(400, 160000) + gifLongCodes(100000)))})
        << N;
    // Clear codes that clear nothing: 16 MB of them kept Qt busy for a second.
    QTest::newRow("gif padded with clear codes")
        << "p.gif" << gifOf({gifData(ended(QList<int>(400000, 4) + gifBandCodes(400, 160000)))})
        << N;
    QTest::newRow("gif with a code its table does not hold")
        << "p.gif" << gifOf({gifData(ended(gifBandCodes(400, 159000, 1) << 4 << 1 << 7 << 7))})
        << N;
    QTest::newRow("gif image larger than the screen")
        << "p.gif" << gifOf({gifData(ended(gifBandCodes(401, 160400)))}, QRect(0, 0, 401, 400))
        << N;
    QTest::newRow("bitmap cut in the rows") << "p.bmp" << bmp.chopped(1) << N;
    QTest::newRow("bitmap rle8 cut in the runs") << "p.bmp" << rle.left(rle.size() - 40) << N;
    QTest::newRow("bitmap rle4 cut in a literal") << "p.bmp" << rleBmp(true).chopped(10) << N;
    QTest::newRow("jpeg over the scan cap")
        << "p.jpg" << jpegWithScans(core::kMaxJpegScans + 1) << N;
    QTest::newRow("bitmap over the size cap")
        << "p.bmp" << padded(bmp, core::kMaxPictureFileBytes + 1) << N;
}

void TestPictureFile::files() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(OwnPictureResult, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    // The decoder's cap is lowered only for our decode; the rest of the game
    // keeps whatever it had.
    QImageReader::setAllocationLimit(200);
    const core::OwnPicture fromPath = core::readOwnPicture(path);
    QCOMPARE(QImageReader::allocationLimit(), 200);

    QCOMPARE(fromPath.result, expected);
    QCOMPARE(fromPath.image.isNull(), expected != OwnPictureResult::Accepted);
    if (expected == OwnPictureResult::Accepted) {
        QCOMPARE(fromPath.image.size(), QSize(core::kPictureSide, core::kPictureSide));
        QCOMPARE(fromPath.image.format(), QImage::Format_RGB32);
        QVERIFY(near(fromPath.image.pixelColor(200, 100), kTop));
        QVERIFY(near(fromPath.image.pixelColor(200, 300), kBottom));
    }

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const core::OwnPicture fromDevice = core::readOwnPicture(buffer);
    QCOMPARE(fromDevice.result, expected);
    QCOMPARE(fromDevice.image, fromPath.image);
}

void TestPictureFile::seeThroughBecomesWhite() {
    // Transparent but for a red top-left tile.
    const core::OwnPicture picture =
        core::readOwnPicture(QStringLiteral(TESSARO_TEST_DATA "/pictures/seethrough400.gif"));
    QCOMPARE(picture.result, OwnPictureResult::Accepted);
    QCOMPARE(picture.image.format(), QImage::Format_RGB32);
    QCOMPARE(picture.image.pixelColor(200, 200), QColor(Qt::white));
    QVERIFY(near(picture.image.pixelColor(50, 50), kTop));
}

// The decoder's warnings tell a cut JPEG: that must hold whatever the logging
// rules say, and leave the game's message handler as it was.
void TestPictureFile::jpegDamageFoundWithItsLogOff() {
    static QStringList heard;
    heard.clear();
    const QtMessageHandler listen = [](QtMsgType, const QMessageLogContext&, const QString& text) {
        heard << text;
    };
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.jpeg.warning=false"));
    const QtMessageHandler before = qInstallMessageHandler(listen);

    const QByteArray jpeg = encode(bands(400, 400), "jpeg");
    QByteArray cut = jpeg.left(jpeg.size() * 2 / 3) + "\xFF\xD9";
    QBuffer buffer(&cut);
    buffer.open(QIODevice::ReadOnly);
    const OwnPictureResult result = core::readOwnPicture(buffer).result;
    qWarning("after");

    const QtMessageHandler after = qInstallMessageHandler(before);
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(result, OwnPictureResult::NotAPicture);
    QVERIFY(after == listen);
    QCOMPARE(heard, QStringList{"after"});
}

void TestPictureFile::unreadablePaths_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << QStringLiteral(TESSARO_TEST_DATA "/pictures/no-such-file.jpg");
    QTest::newRow("directory") << QStringLiteral(TESSARO_TEST_DATA "/pictures");
    QTest::newRow("empty path") << QString();
    // Not a plain file: reading it could block or never end.
    QTest::newRow("device") << QStringLiteral("/dev/zero");
}

void TestPictureFile::unreadablePaths() {
    QFETCH(QString, path);
    const core::OwnPicture picture = core::readOwnPicture(path);
    QCOMPARE(picture.result, OwnPictureResult::Unreadable);
    QVERIFY(picture.image.isNull());
}

void TestPictureFile::noReadPermission() {
    if (geteuid() == 0) {
        QSKIP(
            "root reads any file whatever its mode; the failing read is covered by "
            "unreadableDevices");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("locked.bmp");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(encode(bands(400, 400), "bmp"));
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
    QCOMPARE(core::readOwnPicture(path).result, OwnPictureResult::Unreadable);
}

// The name is a picture when looked at and a pipe with no writer when opened:
// the test's own stat (below) swaps it right after any look, which makes the
// gap between a check and an open certain. Hard links keep the pipe reachable,
// so a read stuck on it can be let go and the test ends either way.
void TestPictureFile::nameSwappedForAPipe() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray name = QFile::encodeName(dir.filePath("swapped.bmp"));
    const QByteArray pipe = QFile::encodeName(dir.filePath("pipe"));
    QFile file(QString::fromLocal8Bit(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bmpHeaderClaiming(100, 100));  // a picture, quickly refused: WrongSize
    file.close();
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);

    for (const bool swapAfterALook : {true, false}) {
        if (swapAfterALook) {
            gSwap = Swap{name, pipe, QFile::encodeName(dir.filePath("spare"))};
        } else {
            QCOMPARE(::rename(pipe.constData(), name.constData()), 0);  // a pipe all along
        }
        std::atomic<bool> done{false};
        OwnPictureResult result = OwnPictureResult::Accepted;
        std::thread reader([&] {
            result = core::readOwnPicture(QString::fromLocal8Bit(name)).result;
            done = true;
        });
        QElapsedTimer waited;
        waited.start();
        bool blocked = false;
        while (!done) {
            if (!blocked && waited.elapsed() > 2000) {
                blocked = true;
                // Lets the stuck open return; the read then finds the pipe empty.
                const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) {
                    ::close(writer);
                }
            }
            QThread::msleep(5);
        }
        reader.join();
        gSwap.reset();
        QVERIFY2(!blocked, "the read waited for someone to write to the pipe");
        // Whichever it met, the picture or the pipe, never an empty picture.
        QCOMPARE(result,
                 swapAfterALook ? OwnPictureResult::WrongSize : OwnPictureResult::Unreadable);
    }
}

void TestPictureFile::unreadableDevices() {
    QByteArray bytes = encode(bands(400, 400), "bmp");

    QBuffer closed(&bytes);
    QCOMPARE(core::readOwnPicture(closed).result, OwnPictureResult::Unreadable);

    QBuffer writeOnly(&bytes);
    QVERIFY(writeOnly.open(QIODevice::WriteOnly));
    QCOMPARE(core::readOwnPicture(writeOnly).result, OwnPictureResult::Unreadable);

    FailingDevice failing;
    QVERIFY(failing.open(QIODevice::ReadOnly));
    const core::OwnPicture picture = core::readOwnPicture(failing);
    QCOMPARE(picture.result, OwnPictureResult::Unreadable);
    QVERIFY(picture.image.isNull());
}

void TestPictureFile::messages_data() {
    QTest::addColumn<OwnPictureResult>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("accepted") << OwnPictureResult::Accepted << QString();
    // Fixed wording, spaces included.
    QTest::newRow("wrong size") << OwnPictureResult::WrongSize
                                << "Wrong Image Size ! Must be 400 x 400 Pixels";
    QTest::newRow("not a picture") << OwnPictureResult::NotAPicture
                                   << "This file is not a picture Tessaro can open. Please "
                                      "choose a JPEG, GIF or bitmap picture.";
    QTest::newRow("unreadable") << OwnPictureResult::Unreadable
                                << "Tessaro could not read this file.";
}

void TestPictureFile::messages() {
    QFETCH(OwnPictureResult, result);
    QFETCH(QString, text);
    QCOMPARE(core::ownPictureMessage(result), text);
}

QTEST_GUILESS_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
