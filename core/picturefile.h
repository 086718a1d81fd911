#pragma once

// Reading a picture file the player chose, so it can become a puzzle.
//
// The file comes from outside the game (a download, a USB stick, a renamed
// document), so nothing in it is trusted: the format is sniffed from the
// content, the size is checked from the header before anything is decoded, the
// decoder's memory is capped, a file that stops early is refused rather than
// shown half grey, and a GIF must hold no more codes than its picture needs,
// since Qt would spend seconds drawing every one of them.

#include <QImage>
#include <QString>
#include <QtGlobal>

#include "grid.h"

class QIODevice;

namespace core {

// A player's picture must measure kPictureSide (grid.h) each way, as ours do.

// Far above any real 400 x 400 JPEG, GIF or bitmap (an uncompressed 32-bit
// bitmap is 640 KB); a bigger file is not a picture we play, and we never
// hold more than this much of it in memory.
inline constexpr qint64 kMaxPictureFileBytes = 16 * 1024 * 1024;

// A sane progressive JPEG has about ten scans. Thousands of scans make the
// decoder redo the whole picture each time, which would freeze the game.
inline constexpr int kMaxJpegScans = 256;

enum class OwnPictureResult {
    Accepted,     // image holds the picture
    WrongSize,    // a JPEG, GIF or bitmap, but not 400 x 400
    NotAPicture,  // another format, or broken, truncated or too big
    Unreadable,   // missing, a folder, not allowed, or the read failed
};

struct OwnPicture {
    OwnPictureResult result = OwnPictureResult::Unreadable;
    // Set only when Accepted: 400 x 400, QImage::Format_RGB32. See-through
    // parts of a GIF or bitmap come out white, as on paper, so every tile
    // looks the same on any background.
    QImage image;
};

// Opens and checks the file at path. Never throws; a failure changes nothing
// but the result.
OwnPicture readOwnPicture(const QString& path);

// The same checks on an open, readable device, from its current position to
// its end (at most kMaxPictureFileBytes + 1 bytes are read). A closed or
// write-only device, or one whose read fails, is Unreadable. It must have all
// its data at hand (a file or a buffer): a read that returns nothing is taken
// as the end.
//
// Not thread-safe: the decoder's allocation cap, the message handler and the
// logging filter are process-wide Qt settings, changed for the decode (the
// JPEG decoder reports damage only as a log message) and then put back. Call
// from the GUI thread.
OwnPicture readOwnPicture(QIODevice& device);

// What the game tells the player; empty for Accepted (nothing to say).
QString ownPictureMessage(OwnPictureResult r);

}  // namespace core
