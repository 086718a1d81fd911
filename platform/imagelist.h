// The image list: keeps copies of pictures by position and makes icons of them.
#pragma once

#include <QList>

#include "picture.h"

namespace platform {

class ImageList {
  public:
    QRgb MaskColor = qRgb(0xC0, 0xC0, 0xC0);
    bool UseMaskColor = true;

    void Clear() { images_.clear(); }
    // Stores its own copy of `picture` at position `index` (1-based), as a new object.
    void Add(int index, const Picture& picture);
    int Count() const { return int(images_.size()); }
    // Image n, 1-based.
    Picture ListImages(int n) const { return images_.at(n - 1); }
    // A new icon of image n, fit for a mouse pointer; it compares equal to image n only.
    Picture ExtractIcon(int n) const;

  private:
    QList<Picture> images_;
};

}  // namespace platform
