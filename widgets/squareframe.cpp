#include "widgets/squareframe.h"

#include <algorithm>
#include <cmath>

namespace squareframe {
namespace {

int shortSide(QSize photo) {
    return std::max(0, std::min(photo.width(), photo.height()));
}

// `square` shifted as little as needed to lie inside the photo (it fits: no larger than it).
QRect keepInside(QRect square, QSize photo) {
    square.moveLeft(std::clamp(square.left(), 0, std::max(0, photo.width() - square.width())));
    square.moveTop(std::clamp(square.top(), 0, std::max(0, photo.height() - square.height())));
    return square;
}

}  // namespace

int minimumSide(QSize photo) {
    return std::min(kMinSide, shortSide(photo));
}

QRect moveSquare(const QRect& square, QPoint delta, QSize photo) {
    return keepInside(square.translated(delta), photo);
}

QRect resizeSquare(const QRect& square, int side, QSize photo) {
    side = std::clamp(side, minimumSide(photo), shortSide(photo));
    // Twice the centre, so an odd change stays about the same middle.
    const int cx2 = 2 * square.left() + square.width();
    const int cy2 = 2 * square.top() + square.height();
    const QRect sized((cx2 - side) / 2, (cy2 - side) / 2, side, side);
    return keepInside(sized, photo);
}

QRect squareFromCorner(QPoint anchor, QPoint pointer, QSize photo) {
    anchor.setX(std::clamp(anchor.x(), 0, photo.width()));
    anchor.setY(std::clamp(anchor.y(), 0, photo.height()));
    const int dx = pointer.x() >= anchor.x() ? 1 : -1;
    const int dy = pointer.y() >= anchor.y() ? 1 : -1;
    // Room from the anchor towards the pointer, each way.
    const int roomX = dx > 0 ? photo.width() - anchor.x() : anchor.x();
    const int roomY = dy > 0 ? photo.height() - anchor.y() : anchor.y();
    int side = std::max(std::abs(pointer.x() - anchor.x()), std::abs(pointer.y() - anchor.y()));
    side = std::min({side, roomX, roomY});
    side = std::max(side, minimumSide(photo));
    const QRect square(dx > 0 ? anchor.x() : anchor.x() - side,
                       dy > 0 ? anchor.y() : anchor.y() - side, side, side);
    // Too near an edge for the minimum: the minimum, as near the anchor as fits.
    return keepInside(square, photo);
}

QRectF fitPhoto(QSize photo, const QRectF& area) {
    if (photo.isEmpty() || area.isEmpty()) {
        return QRectF(area.center(), QSizeF());
    }
    const qreal scale = std::min(area.width() / photo.width(), area.height() / photo.height());
    QRectF view(QPointF(), QSizeF(photo) * scale);
    view.moveCenter(area.center());
    return view;
}

QPointF toPhoto(QPointF point, const QRectF& view, QSize photo) {
    if (view.isEmpty()) {
        return {};
    }
    return QPointF((point.x() - view.left()) * photo.width() / view.width(),
                   (point.y() - view.top()) * photo.height() / view.height());
}

QRectF toWidget(const QRect& square, const QRectF& view, QSize photo) {
    if (photo.isEmpty()) {
        return {};
    }
    const qreal sx = view.width() / photo.width(), sy = view.height() / photo.height();
    return QRectF(view.left() + square.left() * sx, view.top() + square.top() * sy,
                  square.width() * sx, square.height() * sy);
}

}  // namespace squareframe
