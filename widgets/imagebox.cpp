#include "imagebox.h"

#include <QPainter>
#include <cstring>

#include "widgets/laidout.h"

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {}

void ImageBox::setPicture(const Picture& p) {
    picture_ = p;
    image_ = QImage();  // decoded when first drawn: a hidden hint holds no pixels
    update();
}

void ImageBox::setStretch(bool on) {
    stretch_ = on;
    image_ = QImage();
    update();
}

void ImageBox::setFrame(QMargins margins) {
    frame_ = margins;
    image_ = QImage();
    update();
}

void ImageBox::setFixedSingleBorder(bool on) {
    border_ = on;
    update();
}

void ImageBox::resizeEvent(QResizeEvent*) {
    if (stretch_ || !frame_.isNull()) {
        image_ = QImage();
    }
}

void ImageBox::setLaidOutSize(QSize size) {
    laidOut_ = size;
    image_ = QImage();  // the sharp twin when drawn larger
    update();
}

namespace {

// The corners of `img` and the row and column of pixels between them, closed up.
QImage frameOnly(const QImage& img, QMargins frame) {
    const QMargins m = (QMarginsF(frame) * img.devicePixelRatio()).toMargins();
    const QSize size(m.left() + 1 + m.right(), m.top() + 1 + m.bottom());
    if (size.width() > img.width() || size.height() > img.height() || img.depth() % 8 != 0) {
        return img;
    }
    QImage out(size, img.format());
    out.setColorTable(img.colorTable());
    out.setDevicePixelRatio(img.devicePixelRatio());
    const int bytes = img.depth() / 8;
    // Per band: where it starts in the picture, where in the copy, and how many pixels.
    const int xs[3][3] = {{0, 0, m.left()},
                          {m.left(), m.left(), 1},
                          {img.width() - m.right(), m.left() + 1, m.right()}};
    const int ys[3][3] = {{0, 0, m.top()},
                          {m.top(), m.top(), 1},
                          {img.height() - m.bottom(), m.top() + 1, m.bottom()}};
    for (const auto& y : ys) {
        for (int row = 0; row < y[2]; ++row) {
            for (const auto& x : xs) {
                std::memcpy(out.scanLine(y[1] + row) + x[1] * bytes,
                            img.constScanLine(y[0] + row) + x[0] * bytes, size_t(x[2] * bytes));
            }
        }
    }
    return out;
}

// The framed picture over `area`: corners at their size, edges and middle stretched.
void drawFramed(QPainter& p, const QRect& area, const QImage& img, QMargins frame) {
    const qreal k = img.devicePixelRatio();
    const qreal tx[] = {qreal(area.left()), qreal(area.left() + frame.left()),
                        qreal(area.right() + 1 - frame.right()), qreal(area.right() + 1)};
    const qreal ty[] = {qreal(area.top()), qreal(area.top() + frame.top()),
                        qreal(area.bottom() + 1 - frame.bottom()), qreal(area.bottom() + 1)};
    const qreal sx[] = {0, frame.left() * k, img.width() - frame.right() * k, qreal(img.width())};
    const qreal sy[] = {0, frame.top() * k, img.height() - frame.bottom() * k, qreal(img.height())};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            p.drawImage(QRectF(tx[c], ty[r], tx[c + 1] - tx[c], ty[r + 1] - ty[r]), img,
                        QRectF(sx[c], sy[r], sx[c + 1] - sx[c], sy[r + 1] - sy[r]));
        }
    }
}

}  // namespace

const QImage& ImageBox::shownImage() {
    const qreal dpr = devicePixelRatioF();
    const qreal zoom = laidOutScale(this, laidOut_);
    if (image_.isNull() && !picture_.isEmpty()) {
        QImage img = picture_.imageForScale(dpr * zoom);
        if (!frame_.isNull() && !img.isNull()) {
            image_ = frameOnly(img, frame_);
            return image_;
        }
        if (stretch_ && !img.isNull()) {
            // Scaled once to the box, and only the scaled copy kept.
            img = img.scaled((QSizeF(size()) * dpr).toSize(), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
            img.setDevicePixelRatio(dpr);
        }
        image_ = img;
    }
    return image_;
}

void ImageBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage& img = shownImage();
    if (!img.isNull() && !frame_.isNull()) {
        drawFramed(p, drawAsLaidOut(p, this, laidOut_), img, frame_);
        return;
    }
    if (!img.isNull() && stretch_) {
        p.drawImage(QRectF(rect()), img);  // already at the box's own size
    }
    // The rest in the coordinates the box was laid out at.
    QRect area = drawAsLaidOut(p, this, laidOut_);
    if (border_) {
        // A sunken single border, as the classic image control draws it.
        const int right = area.right(), bottom = area.bottom();
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(0, 0, right, 0);
        p.drawLine(0, 0, 0, bottom);
        p.setPen(Qt::white);
        p.drawLine(right, 0, right, bottom);
        p.drawLine(0, bottom, right, bottom);
        area.adjust(2, 2, -2, -2);
    }
    if (!img.isNull() && !stretch_) {
        p.drawImage(QRectF(area.topLeft(), img.deviceIndependentSize()), img);
    }
}
