#include "zoom.h"

#include <QWindow>

#include "widgets/laidout.h"

namespace {

// Edges rounded, not sizes: neighbours that touched at scale 1 still touch.
QRect scaled(const QRect& r, qreal s) {
    const int left = qRound(r.x() * s), top = qRound(r.y() * s);
    const int right = qRound((r.x() + r.width()) * s), bottom = qRound((r.y() + r.height()) * s);
    return QRect(left, top, right - left, bottom - top);
}

QFont scaled(QFont f, qreal s) {
    if (f.pointSizeF() > 0) {
        f.setPointSizeF(f.pointSizeF() * s);
    } else if (f.pixelSize() > 0) {
        f.setPixelSize(qMax(1, qRound(f.pixelSize() * s)));
    }
    return f;
}

}  // namespace

Zoom::Zoom(QWidget* panel) : panel_(panel), size_(panel->size()) {
    items_.push_back({panel, QRect(), panel->font(), true});
    for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        items_.push_back({w, w->geometry(), w->font(), w->testAttribute(Qt::WA_SetFont)});
    }
}

void Zoom::followFont(QWidget* w) {
    fonts_.push_back({w, QRect(), w->font(), true});
}

void Zoom::apply(qreal scale) {
    if (!panel_ || scale <= 0) {
        return;
    }
    const bool laidOut = qFuzzyCompare(scale, 1.0);
    const QSize size = laidOut ? size_ : scaled(QRect(QPoint(), size_), scale).size();
    panel_->setFixedSize(size);
    if (panel_->isWindow() && panel_->windowHandle() && !panel_->isVisible()) {
        // A hidden window's own would give the window its old size back when next shown.
        panel_->windowHandle()->resize(size);
    }
    for (const Item& item : fonts_) {
        if (item.widget) {
            item.widget->setFont(laidOut ? item.font : scaled(item.font, scale));
        }
    }
    for (const Item& item : items_) {
        QWidget* w = item.widget;
        if (!w) {
            continue;
        }
        if (w != panel_) {
            w->setGeometry(laidOut ? item.rect : scaled(item.rect, scale));
        }
        // The game's own controls draw as laid out, scaled to the size they now have: their
        // text scales with the drawing, so their font stays as it is.
        const QSize at = laidOut ? QSize() : item.rect.size();
        if (auto* control = dynamic_cast<LaidOut*>(w)) {
            control->setLaidOutSize(at);
        } else if (item.ownFont) {
            w->setFont(laidOut ? item.font : scaled(item.font, scale));
        }
    }
}
