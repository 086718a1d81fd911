// A picture object as the game's windows share it: assigning hands on the same object, and its
// Handle says which object it is. An icon made from an image-list image remembers that image.
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

namespace platform {

// HiMetric units (hundredths of a millimetre) for a pixel length at 96 pixels per inch.
constexpr int pixelsToHiMetric(int pixels) {
    return (pixels * 2540 + 48) / 96;
}

class Picture {
  public:
    Picture() = default;  // the empty picture

    static Picture fromImage(const QImage& image);
    // Kept compressed and decoded each time its pixels are needed: the gallery's 60 pictures
    // all exist the whole time, but only the one on the board is ever decoded.
    static Picture fromFile(const QString& path);
    // An icon of `image`: pixels of `mask` become transparent; it counts as `source`.
    static Picture iconOf(const Picture& source, const QImage& image, QRgb mask, bool useMask);

    bool isEmpty() const { return !d_; }
    quint64 Handle() const;
    QImage image() const;
    // The pixels for a display scaled by `dpr`: a file's sharp "@2x" twin where one exists
    // (its device pixel ratio set, so it draws at the same logical size), else image().
    QImage imageForScale(qreal dpr) const;
    QSize pixelSize() const;
    int Width() const { return pixelsToHiMetric(pixelSize().width()); }    // HiMetric
    int Height() const { return pixelsToHiMetric(pixelSize().height()); }  // HiMetric
    bool isIcon() const;

    // Same object, or an icon and the image it was made from, or two icons of one image.
    friend bool operator==(const Picture& a, const Picture& b);

  private:
    struct Data;
    explicit Picture(std::shared_ptr<const Data> d) : d_(std::move(d)) {}
    std::shared_ptr<const Data> d_;
};

// The game's window icon, the cube, sharp at both scales. Made from pictures directly so no
// icon-engine plugin is loaded for it.
QIcon cubeIcon();

}  // namespace platform
