// Median-cut colour reduction for flat artwork: no dithering, so flat areas stay flat.
#pragma once

#include <QImage>

namespace artbake {

// Returns an indexed copy of `image` with at most `colours` palette entries (1..256).
// With `keepAlpha`, alpha takes part in the reduction; otherwise the image is laid on white.
QImage quantize(const QImage& image, int colours, bool keepAlpha);

}  // namespace artbake
