// The square frame a player lays over a photo: where it may go and how big it may be, and
// where it is drawn. Plain geometry, so it can be checked without any window.
//
// Squares are in the photo's own pixels; the view is where the photo is drawn in a widget,
// fitted whole and centred.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace squareframe {

// The smallest square a player may choose, in photo pixels (less when the photo is smaller):
// below it a tile would be a blur of a few pixels.
inline constexpr int kMinSide = 100;

// The minimum side for a photo of `photo`: kMinSide, or the photo's short side if less.
int minimumSide(QSize photo);

// `square` moved by `delta`, kept whole inside the photo.
QRect moveSquare(const QRect& square, QPoint delta, QSize photo);

// `square` with side `side` about its own centre: the side kept between the minimum and the
// photo's short side, the square then shifted as little as needed to lie inside the photo.
QRect resizeSquare(const QRect& square, int side, QSize photo);

// The square with one corner held at `anchor` and the opposite one reaching towards
// `pointer` (the larger of the two distances), as far as the photo leaves room and never
// below the minimum side.
QRect squareFromCorner(QPoint anchor, QPoint pointer, QSize photo);

// Where a photo of `photo` is drawn in `area`: as large as fits whole, centred.
QRectF fitPhoto(QSize photo, const QRectF& area);

// From the widget to the photo and back, for a photo drawn at `view`.
QPointF toPhoto(QPointF point, const QRectF& view, QSize photo);
QRectF toWidget(const QRect& square, const QRectF& view, QSize photo);

}  // namespace squareframe
