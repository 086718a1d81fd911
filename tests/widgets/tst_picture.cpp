// Pictures kept compressed until drawn, and the deal's random source.
#include <QtTest>

#include "core/random.h"
#include "widgets/picture.h"

namespace {

QImage square(QRgb colour, int side = 100) {
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

}  // namespace

class TestPicture : public QObject {
    Q_OBJECT
  private slots:
    void fileBackedPictureDecodesOnDemand() {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.png");
        QVERIFY(square(qRgb(9, 8, 7), 400).save(path));
        const Picture p = Picture::fromFile(path);
        QCOMPARE(p.pixelSize(), QSize(400, 400));
        QCOMPARE(p.image().pixel(3, 3), qRgb(9, 8, 7));
        QVERIFY(Picture::fromFile(dir.filePath("missing.png")).image().isNull());
    }

    void reseedingNeverRepeatsADraw() {
        // Re-seeding before every draw, as the deal does, many times a clock tick.
        core::SystemRandom random;
        QSet<double> seen;
        for (int i = 0; i < 20000; ++i) {
            random.Randomize();
            seen.insert(random.Rnd());
        }
        QCOMPARE(seen.size(), 20000);
        QSet<int> tiles;
        for (int i = 0; i < 2000; ++i) {
            tiles.insert(core::drawTile(random, 16));
        }
        QCOMPARE(tiles.size(), 16);  // 0 and 15 too, so the last free tile always comes
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
