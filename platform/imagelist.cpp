/*
 * Keeps copies of pictures in a 1-based list and makes pointer icons from them.
 */
#include "imagelist.h"

namespace platform {

void ImageList::Add(int index, const Picture& picture) {
    const Picture copy = Picture::fromImage(picture.image().copy());
    // Out-of-range positions clamp: index 0 or below inserts first, anything past Count()+1
    // appends.
    images_.insert(qBound(0, index - 1, int(images_.size())), copy);
}

Picture ImageList::ExtractIcon(int n) const {
    const Picture& source = images_.at(n - 1);
    return Picture::iconOf(source, source.image(), MaskColor, UseMaskColor);
}

}  // namespace platform
