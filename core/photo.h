#pragma once

// Reading a family photo of any size, so a square of it can become a puzzle.
//
// Beside the own-picture reader (picturefile.h), which keeps its exact-size
// rule: a photo may be any size and any common format. It comes from outside
// the game, so the same care holds: the format is sniffed from the content, the
// size read from the header before anything is decoded, a size no photo has is
// refused at once, big pictures are decoded at a reduced scale, and nothing is
// written anywhere.
//
// JPEG, PNG, GIF (its first image) and bitmaps are always read; WebP and TIFF
// when Qt's image-format plugins are installed (Debian: qt6-image-formats-plugins).
// What a photo may declare: a JPEG up to 120 megapixels, since it is decoded
// reduced (a progressive one as long as libjpeg's whole-picture buffer stays
// within 160 MB: about 55 megapixels, 28 without colour subsampling); any other
// format up to 64 MB decoded (16 megapixels at 32 bits), since it is decoded
// whole. A JPEG must end with its end marker and decode without damage, as an
// own picture must. The picture kept is reduced to 1200 pixels on its short side
// and 4096 on its long side, but never below 400 on its short side; a picture
// so long and thin that this still leaves over 8 megapixels is refused.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class QIODevice;

namespace core {

// A phone's photo is a few megabytes, a 50-megapixel camera's some 30: a bigger
// file is refused without being read.
inline constexpr qint64 kMaxPhotoFileBytes = 64 * 1024 * 1024;

enum class PhotoResult {
    Accepted,       // image holds the photo, upright
    UnknownFormat,  // a kind we cannot read, or whose plugin is missing; format names it when known
    TooLarge,       // declares more pixels than we decode (a bomb), or the file is over the cap
    NotAPicture,    // broken, truncated, or not a picture at all
    Unreadable,     // missing, a folder, not allowed, or the read failed
};

struct Photo {
    PhotoResult result = PhotoResult::Unreadable;
    // Accepted: upright (EXIF orientation applied), QImage::Format_RGB32 with
    // see-through parts on white, reduced for large photos yet never below
    // kPictureSide on its short side when the photo itself is larger.
    QImage image;
    // The photo's own upright size, before any reduction.
    QSize size;
    // What the content says it is ("jpeg", "png", "heic" ...); may be empty.
    QByteArray format;
};

// Opens and reads the file at path; only a plain file is read (a folder, pipe or
// device is Unreadable).
Photo readPhoto(const QString& path);
// The same from an open, readable device, from its position to its end. As with
// readOwnPicture (picturefile.h), not thread-safe: call from the GUI thread.
Photo readPhoto(QIODevice& device);

// What the game tells the player; empty for Accepted.
QString photoMessage(const Photo& photo);

// How a format is called for the player: "HEIC", "JPEG XL", "WebP" ...
QString formatName(const QByteArray& format);

// The largest square centred in an image of `size`.
QRect centredSquare(QSize size);

// `square` of `image` (clamped to it) scaled to kPictureSide each way with a
// smooth filter, as Format_RGB32: the picture the board plays.
QImage cutSquare(const QImage& image, const QRect& square);

}  // namespace core
