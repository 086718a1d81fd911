/*
 * Relates a control's laid-out size to its actual size, for painting and scaling.
 */
#include "widgets/laidout.h"

#include <QPainter>
#include <QWidget>

qreal laidOutScale(const QWidget* w, QSize laidOut) {
    return laidOut.isValid() && !laidOut.isEmpty() ? qreal(w->width()) / laidOut.width() : 1.0;
}

QRect drawAsLaidOut(QPainter& p, const QWidget* w, QSize laidOut) {
    if (!laidOut.isValid() || laidOut.isEmpty() || laidOut == w->size()) {
        return w->rect();
    }
    // Each axis scales separately: laid out at 100×50 and now 200×75, it draws at 2 by 1.5.
    p.scale(qreal(w->width()) / laidOut.width(), qreal(w->height()) / laidOut.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    return QRect(QPoint(), laidOut);
}
