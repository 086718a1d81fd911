// The picture formats a player's own file may be in, told by their first bytes, and what their
// headers promise, read by walking them with bounds-checked reads before any decoder sees the
// bytes: the size, and whether the file holds all the data that size needs and no more.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>

namespace core::headers {

enum class Kind { None, Jpeg, Gif, Bmp, Png, Webp, Tiff };

// The kinds a player's own picture may be: JPEG, GIF or bitmap; anything else is None.
Kind sniff(QByteArrayView d);
// The kinds a family photo may be: those, PNG, WebP and TIFF. A camera's raw file is None,
// even where it is built like a TIFF: Qt would find only its small preview in it.
Kind sniffPhoto(QByteArrayView d);
// What a file of none of the photo kinds is, when its first bytes say so ("heic", "avif",
// "svg", "pdf", "psd", "cr2" ...): what to tell the player. Empty when they do not.
QByteArray otherFormat(QByteArrayView d);
// The format name Qt's image reader knows the kind by.
const char* qtFormat(Kind k);
// The picture's size as its header gives it; empty when the header is cut or damaged, and for
// WebP and TIFF, whose own plugins read their headers.
QSize headerSize(Kind k, QByteArrayView d);
// True when the data the header promises is all there and ends where it should. PNG, WebP and
// TIFF are taken as whole: libpng, libwebp and libtiff refuse a cut file themselves.
bool looksWhole(Kind k, QByteArrayView d);

// A JPEG's frame and scans in one walk over the whole file.
struct JpegLayout {
    QSize size;          // the frame's, as stored (before any EXIF turn); empty when damaged
    bool whole = false;  // as looksWhole
    // What libjpeg holds for the whole picture while decoding it: a progressive or multi-scan
    // file keeps every block's coefficients (2 bytes each) until its last scan, at any output
    // scale. 0 for a single sequential scan, which is decoded a row of blocks at a time.
    qint64 bufferedBytes = 0;
};
JpegLayout jpegLayout(QByteArrayView d);

}  // namespace core::headers
