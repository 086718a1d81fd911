// The picture formats a player's own file may be in, told by their first bytes, and what their
// headers promise, read by walking them with bounds-checked reads before any decoder sees the
// bytes: the size, and whether the file holds all the data that size needs and no more.
#pragma once

#include <QByteArrayView>
#include <QSize>

namespace core::headers {

enum class Kind { None, Jpeg, Gif, Bmp };

Kind sniff(QByteArrayView d);
// The format name Qt's image reader knows the kind by.
const char* qtFormat(Kind k);
// The picture's size as its header gives it; empty when the header is cut or damaged.
QSize headerSize(Kind k, QByteArrayView d);
// True when the data the header promises is all there and ends where it should.
bool looksWhole(Kind k, QByteArrayView d);

}  // namespace core::headers
