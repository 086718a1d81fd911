// A family's own photo: which files are read and how they come out (upright, reduced, on
// white), which are refused and with what result, and the square cut from them.

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <utility>

#include <sys/stat.h>

#include "core/grid.h"
#include "core/photo.h"

using core::PhotoResult;

// This lets PhotoResult serve as a QTest data column and go through QFETCH.
Q_DECLARE_METATYPE(core::PhotoResult)

namespace core {
// Readable names in failure messages.
char* toString(PhotoResult r) {
    // This sits in namespace core so QTest finds it by argument lookup and prints names in
    // QCOMPARE failures. QTest frees the returned string with delete[], which is why each branch
    // uses qstrdup. A value outside the five cases gives "?".
    switch (r) {
        case PhotoResult::Accepted:
            return qstrdup("Accepted");
        case PhotoResult::UnknownFormat:
            return qstrdup("UnknownFormat");
        case PhotoResult::TooLarge:
            return qstrdup("TooLarge");
        case PhotoResult::NotAPicture:
            return qstrdup("NotAPicture");
        case PhotoResult::Unreadable:
            return qstrdup("Unreadable");
    }
    return qstrdup("?");
}
}  // namespace core

namespace {

// The colours differ from each other by far more than near()'s tolerance of 32, so lossy JPEG
// output still tells them apart.
const QColor kTopLeft(220, 40, 40);
const QColor kTopRight(40, 180, 60);
const QColor kBottomLeft(40, 60, 200);
const QColor kBottomRight(230, 200, 40);
const QColor kMiddle(200, 40, 200);

// Four coloured quarters and a middle of its own: a picture turned or mirrored shows it.
QImage quadrants(int w, int h, QImage::Format format = QImage::Format_RGB32) {
    QImage image(w, h, format);
    QPainter painter(&image);
    painter.fillRect(0, 0, w / 2, h / 2, kTopLeft);
    // Using w - w / 2 and h - h / 2 makes odd sizes fill every pixel, which matters because the
    // image starts uninitialised.
    painter.fillRect(w / 2, 0, w - w / 2, h / 2, kTopRight);
    painter.fillRect(0, h / 2, w / 2, h - h / 2, kBottomLeft);
    painter.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, kBottomRight);
    // The middle box spans x from 3w/8 to 5w/8 and y from h/3 to 2h/3, so it covers the centre
    // pixel sampled by photos(). For 160 x 120 that is x 60–99 and y 40–79.
    painter.fillRect(w * 3 / 8, h / 3, w / 4, h / 3, kMiddle);
    return image;
}

QByteArray encode(const QImage& image, const char* format, bool progressive = false,
                  QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.setTransformation(turn);
    if (!writer.write(image)) {
        // qFatal stops the whole run, since a row whose picture could not be written would test
        // nothing.
        qFatal("cannot write %s: %s", format, qPrintable(writer.errorString()));
    }
    return bytes;
}

QByteArray shipped(const QString& name) {
    // The test data folder comes from the TESSARO_TEST_DATA macro, and a missing file stops the
    // run.
    QFile f(QStringLiteral(TESSARO_TEST_DATA "/pictures/") + name);
    if (!f.open(QIODevice::ReadOnly)) {
        qFatal("missing test picture %s", qPrintable(name));
    }
    return f.readAll();
}

QByteArray be16(int v) {
    // Keeps the low 16 bits of v, high byte first.
    return QByteArray(1, char(v >> 8)) + char(v);
}

QByteArray be32(quint32 v) {
    return be16(int(v >> 16)) + be16(int(v & 0xFFFF));
}

// An Exif segment holding only the Orientation tag, put right after the start marker.
QByteArray withOrientation(const QByteArray& jpeg, int orientation) {
    // A big-endian TIFF header whose first directory starts at offset 8, right after it.
    QByteArray tiff = QByteArray("MM\0*", 4) + be32(8);
    tiff += be16(1);                                                         // one entry
    // Tag 0x0112, type 3 (SHORT), count 1. A value of one SHORT sits in the first two of the
    // entry's four value bytes, so two zero bytes follow it.
    tiff += be16(0x0112) + be16(3) + be32(1) + be16(orientation) + be16(0);  // SHORT
    tiff += be32(0);                                                         // no next directory
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // Puts an APP1 segment right after the two-byte start marker. Its length counts its own two
    // length bytes as well as the payload.
    return jpeg.left(2) + "\xFF\xE1" + be16(2 + int(payload.size())) + payload + jpeg.mid(2);
}

// What the file must hold so that a viewer obeying `orientation` shows `upright`.
QImage storedFor(const QImage& upright, int orientation) {
    // Each case applies the opposite of what a viewer does for that value. For 6 a viewer turns
    // the stored image a quarter clockwise, so it is stored turned a quarter the other way,
    // rotate(-90). Cases 5 and 7 mirror across the two diagonals, which undo themselves. 1, and
    // any other value, is stored as it is.
    switch (orientation) {
        case 2:
            return upright.mirrored(true, false);
        case 3:
            return upright.transformed(QTransform().rotate(180));
        case 4:
            return upright.mirrored(false, true);
        case 5:
            return upright.transformed(QTransform(0, 1, 1, 0, 0, 0));
        case 6:
            return upright.transformed(QTransform().rotate(-90));
        case 7:
            return upright.transformed(QTransform(0, -1, -1, 0, 0, 0));
        case 8:
            return upright.transformed(QTransform().rotate(90));
    }
    return upright;
}

// Offset of the frame header (SOF0/SOF2) in a JPEG Qt wrote.
int jpegFrameHeader(const QByteArray& jpeg) {
    int pos = 2;
    while (pos + 4 <= jpeg.size()) {
        const quint8 marker = quint8(jpeg[pos + 1]);
        if (marker == 0xC0 || marker == 0xC2) {
            return pos;
        }
        // Every segment before the frame header is a marker followed by a big-endian length that
        // counts its own two bytes, so the next marker lies 2 + length further on. This walk
        // assumes no marker without a length comes before the frame header.
        pos += 2 + (quint8(jpeg[pos + 2]) << 8 | quint8(jpeg[pos + 3]));
    }
    qFatal("no frame header");
}

QByteArray jpegClaiming(int w, int h, bool progressive = false) {
    QByteArray jpeg = encode(quadrants(160, 120), "jpeg", progressive);
    const int sof = jpegFrameHeader(jpeg);
    // The frame header holds marker (2 bytes), length (2) and precision (1), then height and
    // width. Only those four bytes change, so the scan data is still 160 x 120 whatever size is
    // claimed.
    jpeg.replace(sof + 5, 4, be16(h) + be16(w));
    return jpeg;
}

quint32 crc32(QByteArrayView bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k) {
            // The standard reflected CRC-32 that PNG uses. 0u - (crc & 1) is all ones when the low
            // bit is set and zero when it is not, so the polynomial is XORed in without a branch.
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
        }
    }
    return ~crc;
}

// A PNG whose header declares w x h; only a little of the data is there, as the reader must
// refuse it from the header alone.
QByteArray pngClaiming(quint32 w, quint32 h) {
    QByteArray png = encode(QImage(8, 8, QImage::Format_Grayscale8), "png");
    // After the 8-byte signature, IHDR has a 4-byte length and 4-byte type at 12, then width at 16
    // and height at 20.
    png.replace(16, 8, be32(w) + be32(h));
    // The chunk CRC at 29 covers the type and the 13 data bytes (17 bytes from offset 12).
    // Recomputing it means a refusal can come only from the size, not from a bad checksum.
    png.replace(29, 4, be32(crc32(QByteArrayView(png).sliced(12, 17))));
    return png;
}

QByteArray gifClaiming(int w, int h) {
    QByteArray gif = shipped("bands400.gif");
    gif[6] = char(w);
    gif[7] = char(w >> 8);
    gif[8] = char(h);
    // The GIF logical screen width and height sit little-endian at bytes 6–9.
    gif[9] = char(h >> 8);
    return gif;
}

QByteArray bmpHeaderClaiming(int w, int h) {
    // A 14-byte file header plus a 40-byte info header. File size and pixel offset are both 54, so
    // there is no pixel data at all, only the claimed size, 1 plane and 32 bits per pixel.
    QByteArray bmp(54, '\0');
    bmp.replace(0, 2, "BM");
    const auto putLe32 = [&](int pos, quint32 v) {
        for (int i = 0; i < 4; ++i) {
            bmp[pos + i] = char(v >> (8 * i));
        }
    };
    putLe32(2, 54);
    putLe32(10, 54);
    putLe32(14, 40);
    putLe32(18, quint32(w));
    putLe32(22, quint32(h));
    bmp[26] = 1;
    bmp[28] = 32;
    return bmp;
}

QByteArray ftyp(const QByteArray& major, const QByteArray& compatible) {
    const QByteArray body = "ftyp" + major + QByteArray(4, '\0') + compatible;
    // An ISO base media box: a big-endian size that counts itself, "ftyp", the major brand, a zero
    // 4-byte minor version, then the compatible brands. 64 zero bytes follow so the data is not
    // cut off right after the header.
    return be32(quint32(4 + body.size())) + body + QByteArray(64, '\0');
}

bool near(QColor a, QColor b) {
    // Each channel may differ by at most 31, enough to absorb JPEG loss while keeping the quadrant
    // colours apart.
    return qAbs(a.red() - b.red()) < 32 && qAbs(a.green() - b.green()) < 32 &&
           qAbs(a.blue() - b.blue()) < 32;
}

bool hasDecoder(const QByteArray& format) {
    // Rows for formats that rely on an optional Qt plugin are only added when it is installed.
    return QImageReader::supportedImageFormats().contains(format);
}

// Bytes that come once and cannot be gone back over, as from a pipe.
class Stream : public QIODevice {
  public:
    explicit Stream(QByteArray bytes) : bytes_(std::move(bytes)) { open(QIODevice::ReadOnly); }
    // Being sequential means QIODevice cannot seek back, so a reader has to take the bytes as they
    // come.
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        // Adds what QIODevice has already buffered to what is still unread here.
        return bytes_.size() - at_ + QIODevice::bytesAvailable();
    }

  protected:
    qint64 readData(char* data, qint64 max) override {
        // Returns 0 once every byte has been handed out, which QIODevice reads as the end.
        const qint64 n = std::min(max, qint64(bytes_.size()) - at_);
        std::memcpy(data, bytes_.constData() + at_, size_t(n));
        at_ += n;
        return n;
    }
    // Writing always fails, since the device is opened read-only.
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QByteArray bytes_;
    qint64 at_ = 0;
};

}  // namespace

class TestPhoto : public QObject {
    Q_OBJECT

  private slots:
    void photos_data();
    void photos();
    void refused_data();
    void refused();
    void unreadable_data();
    void unreadable();
    void pipe();
    void messages();
    void centredSquare_data();
    void centredSquare();
    void cutSquare();
};

void TestPhoto::photos_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");   // the photo's own, upright
    QTest::addColumn<QSize>("image");  // as kept
    // The corners' colours, clockwise from the top left, and the middle's.
    QTest::addColumn<QList<QColor>>("colours");

    const QList<QColor> upright{kTopLeft, kTopRight, kBottomRight, kBottomLeft, kMiddle};
    const QImage landscape = quadrants(160, 120);

    QTest::newRow("jpeg, landscape") << encode(landscape, "jpeg") << QByteArray("jpeg")
                                     << QSize(160, 120) << QSize(160, 120) << upright;
    QTest::newRow("jpeg, portrait") << encode(quadrants(90, 160), "jpeg") << QByteArray("jpeg")
                                    << QSize(90, 160) << QSize(90, 160) << upright;
    // Smaller than the board: kept as it is, the chooser scales it up.
    QTest::newRow("jpeg, small") << encode(quadrants(120, 90), "jpeg") << QByteArray("jpeg")
                                 << QSize(120, 90) << QSize(120, 90) << upright;
    QTest::newRow("jpeg, tiny") << encode(quadrants(3, 2), "jpeg") << QByteArray("jpeg")
                                << QSize(3, 2) << QSize(3, 2) << QList<QColor>{};
    // Phones append a second picture (a preview, a depth map) after the first one's end.
    QTest::newRow("jpeg, a second picture after its end")
        << encode(landscape, "jpeg") + encode(quadrants(64, 64), "jpeg") << QByteArray("jpeg")
        << QSize(160, 120) << QSize(160, 120) << upright;
    QTest::newRow("jpeg, progressive") << encode(landscape, "jpeg", true) << QByteArray("jpeg")
                                       << QSize(160, 120) << QSize(160, 120) << upright;
    QTest::newRow("jpeg, cmyk") << shipped("quadrants-cmyk.jpg") << QByteArray("jpeg")
                                << QSize(160, 120) << QSize(160, 120) << upright;
    for (int orientation = 1; orientation <= 8; ++orientation) {
        QTest::addRow("jpeg, exif orientation %d", orientation)
            << withOrientation(encode(storedFor(landscape, orientation), "jpeg"), orientation)
            << QByteArray("jpeg") << QSize(160, 120) << QSize(160, 120) << upright;
    }
    // Big: decoded at half scale (the short side stays at least 1200), then turned.
    QTest::newRow("jpeg, 4000 x 3000 held upright")
        << withOrientation(encode(storedFor(quadrants(3000, 4000), 6), "jpeg"), 6)
        << QByteArray("jpeg") << QSize(3000, 4000) << QSize(1500, 2000) << upright;
    // A panorama is reduced by its long side, but keeps 400 on its short side.
    QTest::newRow("jpeg, panorama") << encode(quadrants(12000, 800), "jpeg") << QByteArray("jpeg")
                                    << QSize(12000, 800) << QSize(6000, 400) << upright;
    QTest::newRow("jpeg, grey")
        << encode(quadrants(160, 120).convertToFormat(QImage::Format_Grayscale8), "jpeg")
        << QByteArray("jpeg") << QSize(160, 120) << QSize(160, 120) << QList<QColor>{};
    // Decoded at 8 bytes a pixel.
    QTest::newRow("png, 16 bits") << encode(landscape.convertToFormat(QImage::Format_RGBX64), "png")
                                  << QByteArray("png") << QSize(160, 120) << QSize(160, 120)
                                  << upright;
    QTest::newRow("png") << encode(landscape, "png") << QByteArray("png") << QSize(160, 120)
                         << QSize(160, 120) << upright;
    QImage seeThrough = quadrants(160, 120, QImage::Format_ARGB32);
    {
        QPainter painter(&seeThrough);
        // In Source mode the transparent fill replaces the pixels instead of drawing nothing over
        // them. The box 60–99 by 40–79 is exactly the middle box, so the centre sample must come
        // out white.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(60, 40, 40, 40, Qt::transparent);
    }
    QTest::newRow("png, see-through middle on white")
        << encode(seeThrough, "png") << QByteArray("png") << QSize(160, 120) << QSize(160, 120)
        << QList<QColor>{kTopLeft, kTopRight, kBottomRight, kBottomLeft, Qt::white};
    // Decoded whole, then reduced to 1200 on the short side.
    QTest::newRow("png, large") << encode(quadrants(3000, 2000), "png") << QByteArray("png")
                                << QSize(3000, 2000) << QSize(1800, 1200) << upright;
    QTest::newRow("gif") << shipped("quadrants.gif") << QByteArray("gif") << QSize(160, 120)
                         << QSize(160, 120) << upright;
    QTest::newRow("bitmap") << encode(landscape, "bmp") << QByteArray("bmp") << QSize(160, 120)
                            << QSize(160, 120) << upright;
    if (hasDecoder("webp")) {
        QTest::newRow("webp") << encode(landscape, "webp") << QByteArray("webp") << QSize(160, 120)
                              << QSize(160, 120) << upright;
    }
    if (hasDecoder("tiff")) {
        QTest::newRow("tiff") << encode(landscape, "tiff") << QByteArray("tiff") << QSize(160, 120)
                              << QSize(160, 120) << upright;
        // A TIFF records its turn in its own tag.
        QTest::newRow("tiff, held upright")
            << encode(storedFor(landscape, 6), "tiff", false,
                      QImageIOHandler::TransformationRotate90)
            << QByteArray("tiff") << QSize(160, 120) << QSize(160, 120) << upright;
    }
}

void TestPhoto::photos() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(QSize, image);
    QFETCH(QList<QColor>, colours);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("photo");  // no extension: the content decides
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file has no extension, so the format has to come from its bytes.
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    // The decoder's cap is lowered only for our decode.
    QImageReader::setAllocationLimit(200);
    const core::Photo photo = core::readPhoto(path);
    QCOMPARE(QImageReader::allocationLimit(), 200);

    QCOMPARE(photo.result, PhotoResult::Accepted);
    QCOMPARE(photo.format, format);
    QCOMPARE(photo.size, size);
    QCOMPARE(photo.image.size(), image);
    // Every accepted photo comes out as RGB32, whether it was 16-bit, grey or transparent.
    QCOMPARE(photo.image.format(), QImage::Format_RGB32);
    QVERIFY(core::photoMessage(photo).isEmpty());
    if (!colours.isEmpty()) {
        const int w = image.width();
        const int h = image.height();
        // An eighth in from each corner, clockwise from the top left, then the centre, in the same
        // order as `colours`.
        const QList<QPoint> at{{w / 8, h / 8},
                               {w - 1 - w / 8, h / 8},
                               {w - 1 - w / 8, h - 1 - h / 8},
                               {w / 8, h - 1 - h / 8},
                               {w / 2, h / 2}};
        for (int i = 0; i < at.size(); ++i) {
            QVERIFY2(near(photo.image.pixelColor(at[i]), colours[i]),
                     qPrintable(QStringLiteral("at %1,%2: %3, not %4")
                                    .arg(at[i].x())
                                    .arg(at[i].y())
                                    .arg(photo.image.pixelColor(at[i]).name(), colours[i].name())));
        }
    }

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const core::Photo fromDevice = core::readPhoto(buffer);
    QCOMPARE(fromDevice.result, PhotoResult::Accepted);
    // The same bytes read from a seekable buffer must give the same pixels as reading the file.
    QCOMPARE(fromDevice.image, photo.image);

    // Read whole into memory first, as it cannot be decoded where it lies.
    Stream stream(bytes);
    const core::Photo fromStream = core::readPhoto(stream);
    QCOMPARE(fromStream.result, PhotoResult::Accepted);
    // The stream can only be read once, and it must still give the same pixels.
    QCOMPARE(fromStream.image, photo.image);
}

void TestPhoto::refused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PhotoResult>("expected");
    QTest::addColumn<QByteArray>("format");

    // Short names keep the rows below on one line each.
    const auto U = PhotoResult::UnknownFormat;
    const auto T = PhotoResult::TooLarge;
    const auto N = PhotoResult::NotAPicture;
    const QByteArray jpeg = encode(quadrants(160, 120), "jpeg");
    const QByteArray png = encode(quadrants(160, 120), "png");

    // Empty input is NotAPicture with no format name.
    QTest::newRow("empty") << QByteArray() << N << QByteArray();
    QTest::newRow("text") << QByteArray("Dear Grandma, here are the photos.\n") << U
                          << QByteArray();
    // Named, so the player learns what to do about it.
    QTest::newRow("heic") << ftyp("heic", "mif1heic") << U << QByteArray("heic");
    QTest::newRow("heif, a general brand") << ftyp("mif1", "mif1") << U << QByteArray("heif");
    QTest::newRow("avif") << ftyp("avif", "avifmif1miaf") << U << QByteArray("avif");
    QTest::newRow("canon raw") << ftyp("crx ", "crx isom") << U << QByteArray("cr3");
    // An ftyp box whose brands name no picture format gives no format name.
    QTest::newRow("a video") << ftyp("isom", "isomavc1") << U << QByteArray();
    QTest::newRow("svg") << QByteArray("<?xml version=\"1.0\"?>\n<svg xmlns=\"x\"></svg>") << U
                         << QByteArray("svg");
    QTest::newRow("pdf") << QByteArray("%PDF-1.7\n") << U << QByteArray("pdf");
    QTest::newRow("photoshop") << QByteArray("8BPS\0\1", 6) << U << QByteArray("psd");

    // Decompression bombs, refused from the header: nothing is decoded.
    QTest::newRow("jpeg claims 65535 x 65535")
        << jpegClaiming(65535, 65535) << T << QByteArray("jpeg");
    // Within the JPEG limit, but progressive: libjpeg would hold 300 MB of coefficients.
    QTest::newRow("progressive jpeg claims 10000 x 10000")
        << jpegClaiming(10000, 10000, true) << T << QByteArray("jpeg");
    // Too long and thin to keep, even reduced.
    QTest::newRow("jpeg claims 60000 x 200") << jpegClaiming(60000, 200) << T << QByteArray("jpeg");
    QTest::newRow("png claims 16384 x 16384")
        << pngClaiming(16384, 16384) << T << QByteArray("png");
    QTest::newRow("png claims 2^31-1 x 1") << pngClaiming(0x7FFFFFFF, 1) << T << QByteArray("png");
    QTest::newRow("png claims 2^31-1 x 2^31-1")
        << pngClaiming(0x7FFFFFFF, 0x7FFFFFFF) << T << QByteArray("png");
    QTest::newRow("gif claims 65535 x 65535")
        << gifClaiming(65535, 65535) << T << QByteArray("gif");
    QTest::newRow("bitmap claims 65535 x 65535")
        << bmpHeaderClaiming(65535, 65535) << T << QByteArray("bmp");
    QTest::newRow("over the file cap")
        << jpeg + QByteArray(core::kMaxPhotoFileBytes + 1 - jpeg.size(), '\0') << T
        << QByteArray("jpeg");

    // Damaged: Qt would show these half grey or black.
    QTest::newRow("jpeg cut short") << jpeg.left(jpeg.size() / 2) << N << QByteArray("jpeg");
    QTest::newRow("jpeg cut in the scan, then closed")
        << jpeg.left(jpeg.size() * 2 / 3) + "\xFF\xD9" << N << QByteArray("jpeg");
    // Claims more than its data holds; libjpeg fills the rest with grey.
    QTest::newRow("jpeg claims 4000 x 3000, holds 160 x 120")
        << jpegClaiming(4000, 3000) << N << QByteArray("jpeg");
    QTest::newRow("jpeg header only") << jpeg.left(30) << N << QByteArray("jpeg");
    QTest::newRow("png cut short") << png.left(png.size() * 2 / 3) << N << QByteArray("png");
    QTest::newRow("png signature, then rubbish")
        << png.left(8) + QByteArray(100, 'x') << N << QByteArray("png");
    // A zero size is NotAPicture, not TooLarge.
    QTest::newRow("png of size 0 x 0") << pngClaiming(0, 0) << N << QByteArray("png");
    if (hasDecoder("webp")) {
        const QByteArray webp = encode(quadrants(160, 120), "webp");
        QTest::newRow("webp cut short") << webp.left(webp.size() / 2) << N << QByteArray("webp");
    } else {
        // Named, so the player hears what the file is.
        QTest::newRow("webp without its plugin")
            << QByteArray("RIFF\0\0\0\0WEBPVP8 ", 16) << U << QByteArray("webp");
    }
}

void TestPhoto::refused() {
    QFETCH(QByteArray, bytes);
    QFETCH(PhotoResult, expected);
    QFETCH(QByteArray, format);

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // Refusals are read through a buffer only. Each row expects a null image and a message to
    // show.
    const core::Photo photo = core::readPhoto(buffer);
    QCOMPARE(photo.result, expected);
    QCOMPARE(photo.format, format);
    QVERIFY(photo.image.isNull());
    QVERIFY(!core::photoMessage(photo).isEmpty());
}

void TestPhoto::unreadable_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << QStringLiteral(TESSARO_TEST_DATA "/pictures/no-such-photo.jpg");
    QTest::newRow("folder") << QStringLiteral(TESSARO_TEST_DATA "/pictures");
    QTest::newRow("empty path") << QString();
    // A character device with no end: it must be refused rather than read.
    QTest::newRow("device") << QStringLiteral("/dev/zero");
}

void TestPhoto::unreadable() {
    QFETCH(QString, path);
    const core::Photo photo = core::readPhoto(path);
    QCOMPARE(photo.result, PhotoResult::Unreadable);
    QVERIFY(photo.image.isNull());
}

void TestPhoto::messages() {
    core::Photo heic;
    heic.result = PhotoResult::UnknownFormat;
    heic.format = "heic";
    // The message names the format in the words a player would know, HEIC or JPEG XL.
    QVERIFY(core::photoMessage(heic).contains(QLatin1String("HEIC")));
    heic.format = "jxl";
    QVERIFY(core::photoMessage(heic).contains(QLatin1String("JPEG XL")));
}

void TestPhoto::pipe() {
    // A pipe is never opened for reading: it could wait for a writer for ever.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray fifo = QFile::encodeName(dir.filePath("fifo"));
    // Creates a named pipe with mode 0600. A blocking open for reading would hang this test,
    // because no writer ever comes.
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    QCOMPARE(core::readPhoto(dir.filePath("fifo")).result, PhotoResult::Unreadable);
}

void TestPhoto::centredSquare_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("square");
    // The side is the shorter dimension and the offset is half the difference: (640 - 480) / 2 =
    // 80.
    QTest::newRow("landscape") << QSize(640, 480) << QRect(80, 0, 480, 480);
    QTest::newRow("portrait") << QSize(480, 640) << QRect(0, 80, 480, 480);
    QTest::newRow("square") << QSize(400, 400) << QRect(0, 0, 400, 400);
    // A difference of 1 halves to 0, rounding down.
    QTest::newRow("odd difference") << QSize(401, 400) << QRect(0, 0, 400, 400);
    QTest::newRow("empty") << QSize(0, 0) << QRect(0, 0, 0, 0);
}

void TestPhoto::centredSquare() {
    QFETCH(QSize, size);
    QFETCH(QRect, square);
    QCOMPARE(core::centredSquare(size), square);
}

void TestPhoto::cutSquare() {
    const QImage image = quadrants(800, 600);
    // The top-right quarter, scaled up to the board's size.
    QImage cut = core::cutSquare(image, QRect(450, 0, 300, 300));
    // The rectangle spans x 450–749 and y 0–299, inside the top-right quarter, and comes out
    // scaled to kPictureSide square.
    QCOMPARE(cut.size(), QSize(core::kPictureSide, core::kPictureSide));
    QCOMPARE(cut.format(), QImage::Format_RGB32);
    QCOMPARE(cut.pixelColor(10, 10), kTopRight);
    QCOMPARE(cut.pixelColor(390, 390), kTopRight);
    // Reaching past the right edge: only what lies inside is cut, still at the board's size.
    cut = core::cutSquare(image, QRect(700, 500, 300, 300));
    QCOMPARE(cut.size(), QSize(core::kPictureSide, core::kPictureSide));
    QCOMPARE(cut.pixelColor(200, 200), kBottomRight);
    // Nothing inside: nothing to cut.
    QVERIFY(core::cutSquare(image, QRect(900, 0, 100, 100)).isNull());
    QVERIFY(core::cutSquare(QImage(), QRect(0, 0, 10, 10)).isNull());
}

// Creates a core application without a GUI. QImage and QPainter work on images without one.
QTEST_GUILESS_MAIN(TestPhoto)
#include "tst_photo.moc"
