// Picture objects, the image list and picture boxes: identity, copies, masks and surfaces.
#include <QtTest>

#include "core/random.h"
#include "platform/imagelist.h"
#include "platform/picturebox.h"
#include "platform/rnd.h"

using platform::ImageList;
using platform::Picture;

namespace {

// Builds a solid square in 32-bit RGB. Two calls with one colour give equal pixels, so the rows
// that expect inequality are testing object identity, not content.
QImage square(QRgb colour, int side = 100) {
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

}  // namespace

class TestPicture : public QObject {
    Q_OBJECT
  private slots:
    // Each row names two entries of the map built in identity(), and equal says whether == must
    // hold. The test checks it in both directions, so the comparison must be symmetric.
    void identity_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("an image and itself") << "image1"
                                             << "image1" << true;
        QTest::newRow("an assignment hands on the object") << "image1"
                                                           << "copyOfImage1" << true;
        QTest::newRow("icon and its image") << "icon1"
                                            << "image1" << true;
        QTest::newRow("two icons of one image") << "icon1"
                                                << "icon1again" << true;
        QTest::newRow("icon and another image") << "icon1"
                                                << "image2" << false;
        QTest::newRow("same pixels, other object") << "image1"
                                                   << "twinOfImage1" << false;
        QTest::newRow("icon of an earlier list") << "oldIcon1"
                                                 << "image1" << false;
        QTest::newRow("empty and an image") << "empty"
                                            << "image1" << false;
        QTest::newRow("empty and empty") << "empty"
                                         << "empty2" << true;
    }
    void identity() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, equal);
        ImageList list;
        list.Add(1, Picture::fromImage(square(qRgb(200, 0, 0))));
        list.Add(2, Picture::fromImage(square(qRgb(200, 0, 0))));  // same pixels as image 1
        list.Add(3, Picture::fromImage(square(qRgb(0, 0, 200))));
        // Taken before Clear. The list is then reloaded with the same pixels at the same index,
        // and the oldIcon1 row still expects this icon to differ from the new image 1.
        const Picture oldIcon = list.ExtractIcon(1);
        list.Clear();
        list.Add(1, Picture::fromImage(square(qRgb(200, 0, 0))));
        list.Add(2, Picture::fromImage(square(qRgb(0, 0, 200))));
        // Index 3 gets image 1's pixels again, which gives the twinOfImage1 row: the same content
        // under another index compares unequal.
        list.Add(3, Picture::fromImage(square(qRgb(200, 0, 0))));
        // ListImages(1) and ExtractIcon(1) are each called twice. This shows that repeated reads
        // of one entry, and any icon of it, compare equal to the image. Two default Pictures
        // compare equal to each other.
        const QMap<QString, Picture> pictures{
            {"image1", list.ListImages(1)}, {"copyOfImage1", list.ListImages(1)},
            {"icon1", list.ExtractIcon(1)}, {"icon1again", list.ExtractIcon(1)},
            {"image2", list.ListImages(2)}, {"twinOfImage1", list.ListImages(3)},
            {"oldIcon1", oldIcon},          {"empty", Picture()},
            {"empty2", Picture()}};
        QCOMPARE(pictures[a] == pictures[b], equal);
        QCOMPARE(pictures[b] == pictures[a], equal);
    }

    void hiMetricExtents_data() {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("hiMetric");
        // The expected values match pixels × 2540 / 96 rounded to nearest. For example, 400 gives
        // 10583.33 → 10583, 399 gives 10556.875 → 10557 and 401 gives 10609.79 → 10610, so the 399
        // and 401 rows pin rounding rather than truncation.
        QTest::newRow("400") << 400 << 10583;
        QTest::newRow("399") << 399 << 10557;
        QTest::newRow("401") << 401 << 10610;
        QTest::newRow("100") << 100 << 2646;
    }
    void hiMetricExtents() {
        QFETCH(int, pixels);
        QFETCH(int, hiMetric);
        const Picture p = Picture::fromImage(square(qRgb(1, 2, 3), pixels));
        // Width and Height report the HiMetric extent, not pixels. A square gives the same value
        // for both.
        QCOMPARE(p.Width(), hiMetric);
        QCOMPARE(p.Height(), hiMetric);
    }

    void imageListKeepsItsOwnCopy() {
        QImage source = square(qRgb(10, 20, 30));
        const Picture original = Picture::fromImage(source);
        ImageList list;
        list.Add(1, original);
        // Add stores another object, so the stored entry no longer compares equal to the Picture
        // passed in, though its image matches the source pixel for pixel.
        QVERIFY(!(list.ListImages(1) == original));
        QCOMPARE(list.ListImages(1).image(), source);
        QCOMPARE(list.Count(), 1);
    }

    void iconMakesMaskColourTransparent() {
        QImage source = square(qRgb(10, 20, 30));
        // Only the exact colour 0xC0C0C0 becomes transparent in the icon. The neighbour one step
        // off in blue keeps its colour, and other pixels are unchanged.
        source.setPixel(5, 5, qRgb(0xC0, 0xC0, 0xC0));
        source.setPixel(6, 5, qRgb(0xC0, 0xC0, 0xC1));  // near is not the same
        ImageList list;
        list.Add(1, Picture::fromImage(source));
        const QImage icon = list.ExtractIcon(1).image();
        QCOMPARE(qAlpha(icon.pixel(5, 5)), 0);
        QCOMPARE(icon.pixel(6, 5), qRgb(0xC0, 0xC0, 0xC1));
        QCOMPARE(icon.pixel(0, 0), qRgb(10, 20, 30));
    }

    void pictureBoxSurface() {
        platform::PictureBox box;
        box.resize(100, 100);
        box.setBackColor(QColor(0x41, 0x62, 0x3E));
        QImage source(400, 400, QImage::Format_RGB32);
        source.fill(Qt::white);
        source.setPixel(150, 250, qRgb(1, 2, 3));
        source.setPixel(151, 250, qRgb(0xC0, 0xC0, 0xC0));
        // Paint square (100, 200) of the source at the box's corner, then read it back.
        box.PaintPicture(Picture::fromImage(source), 0, 0, 100, 100, 100, 200, 100, 100);
        // Source pixel (150, 250) lands at (50, 50) because the source rectangle starts at (100,
        // 200). The mask-coloured (151, 250) lands at (51, 50), and white fills the rest.
        const QImage painted = box.Image().image();
        QCOMPARE(painted.size(), QSize(100, 100));
        QCOMPARE(painted.pixel(50, 50), qRgb(1, 2, 3));
        QCOMPARE(painted.pixel(0, 0), qRgb(255, 255, 255));

        // Cls erases the drawing but not the picture; an icon's mask shows the back colour.
        ImageList list;
        // The painted surface goes into a list so that ExtractIcon can later turn its 0xC0C0C0
        // pixel at (51, 50) transparent.
        list.Add(1, box.Image());
        // With no picture set yet, Cls removes the drawing and the box shows its back colour.
        box.Cls();
        QCOMPARE(box.Image().image().pixel(50, 50), qRgb(0x41, 0x62, 0x3E));
        box.setPicture(list.ExtractIcon(1));
        QCOMPARE(box.Image().image().pixel(50, 50), qRgb(1, 2, 3));
        // The icon's transparent pixel lets the back colour through, while the opaque pixel keeps
        // (1, 2, 3).
        QCOMPARE(box.Image().image().pixel(51, 50), qRgb(0x41, 0x62, 0x3E));
        box.Cls();
        // A second Cls clears only drawing, so the picture given to setPicture stays.
        QCOMPARE(box.Image().image().pixel(50, 50), qRgb(1, 2, 3));
    }

    void fileBackedPictureDecodesOnDemand() {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.png");
        QVERIFY(square(qRgb(9, 8, 7), 400).save(path));
        const Picture p = Picture::fromFile(path);
        // pixelSize comes from the file. The decoded pixels are checked separately through
        // image().
        QCOMPARE(p.pixelSize(), QSize(400, 400));
        QCOMPARE(p.image().pixel(3, 3), qRgb(9, 8, 7));
        // A missing file still yields a Picture, and its image() is null rather than an error.
        QVERIFY(Picture::fromFile(dir.filePath("missing.png")).image().isNull());
    }

    void clockReseedingNeverRepeatsADraw() {
        // Re-seeding before every draw, as the deal does, within one clock tick.
        platform::ClockRandom random;
        QSet<double> seen;
        // Randomize precedes every draw, and all 20000 draws must still be distinct values.
        for (int i = 0; i < 20000; ++i) {
            random.Randomize();
            seen.insert(random.Rnd());
        }
        QCOMPARE(seen.size(), 20000);
        QSet<int> tiles;
        for (int i = 0; i < 2000; ++i) {
            // 2000 draws over 16 tiles must hit every index from 0 to 15, so drawTile reaches both
            // ends of its range.
            tiles.insert(core::drawTile(random, 16));
        }
        QCOMPARE(tiles.size(), 16);  // 0 and 15 too, so the last free tile always comes
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
