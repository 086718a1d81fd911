#include "imagebox.h"

#include <QPainter>

#include "windows/zoom.h"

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

void ImageBox::setFixedSingleBorder(bool on) {
    border_ = on;
    update();
}

void ImageBox::resizeEvent(QResizeEvent*) {
    if (stretch_) {
        image_ = QImage();
    }
}

void ImageBox::setLaidOutSize(QSize size) {
    laidOut_ = size;
    image_ = QImage();  // the sharp twin when drawn larger
    update();
}

const QImage& ImageBox::shownImage() {
    const qreal dpr = devicePixelRatioF();
    const qreal zoom = laidOut_.isValid() ? qreal(width()) / laidOut_.width() : 1.0;
    if (image_.isNull() && !picture_.isEmpty()) {
        QImage img = picture_.imageForScale(dpr * zoom);
        if (stretch_ && !img.isNull()) {
            // Scaled once to the box, and only the scaled copy kept.
            img = img.scaled((QSizeF(size()) * dpr).toSize(), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
            img.setDevicePixelRatio(dpr);
        }
        if (compact_ && !img.hasAlphaChannel()) {
            img = img.convertToFormat(QImage::Format_RGB16);
        }
        image_ = img;
    }
    return image_;
}

void ImageBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage& img = shownImage();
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
