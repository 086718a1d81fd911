// The built-in pictures and artwork as the program holds them: sizes, colours, playability.
#include <QtTest>

#include "core/gallery.h"
#include "widgets/picture.h"

void tessaroInitResources();

namespace {

QString galleryPath(int n) {
    return QStringLiteral(":/art/gallery/%1.png").arg(n, 2, 10, QChar('0'));
}

QSet<QRgb> coloursOf(const QImage& img) {
    QSet<QRgb> colours;
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            colours.insert(row[x]);
        }
    }
    return colours;
}

QByteArray tileBytes(const QImage& img, int n) {
    const QImage tile =
        img.copy((n % 4) * 100, (n / 4) * 100, 100, 100).convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char*>(tile.constBits()), tile.sizeInBytes());
}

// The share of pixels in which two tiles differ. A pixel differs when any channel (red, green,
// blue or alpha) differs by more than 8 of 255: smoothing and the colour reduction shift shades
// by a few steps, and no child sees that.
double differingShare(const QImage& argb, int a, int b) {
    constexpr int kTolerance = 8;
    int differing = 0;
    for (int y = 0; y < 100; ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(argb.constScanLine((a / 4) * 100 + y));
        const auto* rowB = reinterpret_cast<const QRgb*>(argb.constScanLine((b / 4) * 100 + y));
        for (int x = 0; x < 100; ++x) {
            const QRgb pa = rowA[(a % 4) * 100 + x];
            const QRgb pb = rowB[(b % 4) * 100 + x];
            if (qAbs(qRed(pa) - qRed(pb)) > kTolerance ||
                qAbs(qGreen(pa) - qGreen(pb)) > kTolerance ||
                qAbs(qBlue(pa) - qBlue(pb)) > kTolerance ||
                qAbs(qAlpha(pa) - qAlpha(pb)) > kTolerance) {
                ++differing;
            }
        }
    }
    return differing / 10000.0;
}

}  // namespace

class TestArtwork : public QObject {
    Q_OBJECT
    QList<QImage> gallery_;
    QImage startup_;

  private slots:
    void initTestCase() {
        tessaroInitResources();
        startup_ = QImage(QStringLiteral(":/art/startup.png"));
        QVERIFY(!startup_.isNull());
        for (int n = 0; n < core::kGallerySize; ++n) {
            gallery_ << QImage(galleryPath(n));
        }
    }

    void galleryPicture_data() {
        QTest::addColumn<int>("index");
        for (int n = 0; n < core::kGallerySize; ++n) {
            QTest::addRow("%02d", n) << n;
        }
        QTest::newRow("start-up picture") << -1;
    }
    void galleryPicture() {
        QFETCH(int, index);
        const QImage img = index < 0 ? startup_ : gallery_.at(index);
        QVERIFY2(!img.isNull(), "loads from the program");
        QCOMPARE(img.size(), QSize(400, 400));
        const QSet<QRgb> colours = coloursOf(img);
        QVERIFY2(colours.size() <= 64, qPrintable(QString("%1 colours").arg(colours.size())));
        QVERIFY2(!colours.contains(qRgb(0xC0, 0xC0, 0xC0)),
                 "no pixel of the tile mask colour #C0C0C0");
        QSet<QByteArray> tiles;
        for (int t = 0; t < 16; ++t) {
            tiles.insert(tileBytes(img, t));
        }
        QCOMPARE(tiles.size(), 16);  // no two tiles alike: each cell has one right tile
        if (index >= 0) {
            QVERIFY2(img.convertToFormat(QImage::Format_ARGB32) !=
                         startup_.convertToFormat(QImage::Format_ARGB32),
                     "differs from the start-up picture");
        }
        for (int other = 0; other < core::kGallerySize; ++other) {
            if (other != index) {
                QVERIFY2(img.convertToFormat(QImage::Format_ARGB32) !=
                             gallery_.at(other).convertToFormat(QImage::Format_ARGB32),
                         qPrintable(QString("same pixels as gallery picture %1").arg(other)));
            }
        }
    }

    // A child places a tile by what is on it: two tiles that are nearly the same ground with a
    // small motif moved look right in each other's cell and the board never wins. So every
    // pair of the 16 tiles differs in at least 6 % of its pixels.
    void everyPairOfTilesDiffersToTheEye_data() { galleryPicture_data(); }
    void everyPairOfTilesDiffersToTheEye() {
        QFETCH(int, index);
        const QImage img =
            (index < 0 ? startup_ : gallery_.at(index)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!img.isNull());
        double least = 1.0;
        QString pair;
        for (int a = 0; a < 16; ++a) {
            for (int b = a + 1; b < 16; ++b) {
                const double share = differingShare(img, a, b);
                if (share < least) {
                    least = share;
                    pair = QString("tiles %1 and %2").arg(a).arg(b);
                }
            }
        }
        QVERIFY2(least >= 0.06, qPrintable(QString("%1 differ in only %2 % of their pixels")
                                               .arg(pair)
                                               .arg(least * 100, 0, 'f', 1)));
    }

    void windowArtwork_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparentSurround");
        QTest::addColumn<bool>("fullScreen");  // the game window's: a four-times copy too
        QTest::newRow("window icon") << "cube.png" << QSize(32, 32) << true << true;
        QTest::newRow("previous arrow") << "arrow_left.png" << QSize(82, 90) << true << true;
        QTest::newRow("next arrow") << "arrow_right.png" << QSize(82, 90) << true << true;
        QTest::newRow("notepad") << "notepad.png" << QSize(32, 32) << true << true;
        QTest::newRow("backdrop") << "backdrop.png" << QSize(760, 495) << false << true;
        QTest::newRow("title banner") << "banner.png" << QSize(218, 57) << false << true;
        QTest::newRow("start title") << "start_title.png" << QSize(350, 297) << false << false;
        QTest::newRow("graduates badge") << "start_badge.png" << QSize(130, 130) << true << false;
        QTest::newRow("about logo") << "about_logo.png" << QSize(315, 88) << false << false;
        QTest::newRow("smiley") << "smiley.png" << QSize(32, 32) << true << false;
        QTest::newRow("hand cursor") << "hand.png" << QSize(32, 32) << true << false;
    }
    void windowArtwork() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, transparentSurround);
        QFETCH(bool, fullScreen);
        const QImage img(":/art/" + name);
        QVERIFY(!img.isNull());
        QCOMPARE(img.size(), size);
        const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(argb.pixel(size.width() - 1, size.height() - 1)) == 0, transparentSurround);
        // The sharp twice-size copy for scaled displays matches.
        const int dot = int(name.lastIndexOf('.'));
        const QImage sharp(":/art/" + name.left(dot) + "@2x" + name.mid(dot));
        QCOMPARE(sharp.size(), size * 2);
        const QImage sharper(":/art/" + name.left(dot) + "@4x" + name.mid(dot));
        QCOMPARE(sharper.size(), fullScreen ? size * 4 : QSize(0, 0));
        if (fullScreen) {
            // What a full-screen game at scale 3 draws its art from.
            const QImage chosen = Picture::fromFile(":/art/" + name).imageForScale(3.0);
            QCOMPARE(chosen.size(), size * 4);
            QCOMPARE(chosen.devicePixelRatio(), 4.0);
        }
    }

    void handCursorPointsWithItsFingertipAtTheHotSpot() {
        const QImage hand =
            QImage(QStringLiteral(":/art/hand.png")).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(qAlpha(hand.pixel(5, 0)) > 0);  // the fingertip is there
        QCOMPARE(qAlpha(hand.pixel(0, 0)), 0);  // and nothing left of it
        QCOMPARE(qAlpha(hand.pixel(hand.width() - 1, 0)), 0);
    }

    void smileysAreFewColoured() {
        QVERIFY(coloursOf(QImage(QStringLiteral(":/art/smiley.png"))).size() <= 8);
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
