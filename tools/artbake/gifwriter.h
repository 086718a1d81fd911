// A small GIF89a writer: Qt reads GIF but cannot write it, and the sample folder needs one.
#pragma once

#include <QByteArray>
#include <QImage>

namespace artbake {

// Encodes an indexed image (at most 256 colours) as a single-frame GIF89a with a global
// colour table, no transparency and no interlace.
QByteArray encodeGif(const QImage& indexed);

}  // namespace artbake
