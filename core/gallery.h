// The gallery position: which of the 60 built-in pictures is current.
#pragma once

#include <QtGlobal>

namespace core {

inline constexpr qint16 kGallerySize = 60;

// One step back or forward, wrapping round at both ends.
constexpr qint16 previousPicture(qint16 pn) {
    return pn <= 0 ? kGallerySize - 1 : pn - 1;
}
constexpr qint16 nextPicture(qint16 pn) {
    return pn + 1 >= kGallerySize ? 0 : pn + 1;
}

}  // namespace core
