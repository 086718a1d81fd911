#include "imagebox.h"

#include <QPainter>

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

const QImage& ImageBox::shownImage() {
    const qreal dpr = devicePixelRatioF();
    if (image_.isNull() && !picture_.isEmpty()) {
        QImage img = picture_.imageForScale(dpr);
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
    QRect area = rect();
    const QImage& img = shownImage();
    if (!img.isNull() && stretch_) {
        p.drawImage(QRectF(area), img);
    }
    if (border_) {
        // A sunken single border, as the classic image control draws it.
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(Qt::white);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        area = rect().adjusted(2, 2, -2, -2);
    }
    if (!img.isNull() && !stretch_) {
        p.drawImage(QRectF(area.topLeft(), img.deviceIndependentSize()), img);
    }
}
