/*
 * Paints a Shape: drawAsLaidOut gives the area and the scale for its laid-out size, then the fill
 * and a mitred border are drawn inside that area, with the corners rounded only for
 * RoundedRectangle.
 */
#include "shape.h"

#include <QPainter>

#include "widgets/laidout.h"

Shape::Shape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    // Shapes only decorate; clicks go to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect area = drawAsLaidOut(p, this, laidOut_);
    p.setRenderHint(QPainter::Antialiasing, kind_ == RoundedRectangle);
    // The pen straddles the outline, so pulling the rect in by half the width keeps the whole
    // border inside the area; a width of 4 moves each edge in by 2.
    const qreal half = borderWidth_ / 2.0;
    const QRectF r = QRectF(area).adjusted(half, half, -half, -half);
    p.setBrush(fill_);
    if (borderWidth_ > 0) {
        QPen pen(border_, borderWidth_);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    if (kind_ == RoundedRectangle) {
        const qreal radius = qMin(area.width(), area.height()) / 8.0;
        p.drawRoundedRect(r, radius, radius);
    } else {
        p.drawRect(r);
    }
}
