/*
 * Two widgets. PictureBox paints three layers in order: its background colour, its picture, and a
 * transparent drawing surface. The picture is decoded once on first draw and kept until
 * setPicture; PaintPicture writes into the surface, and Cls drops it. composite and Image flatten
 * the same three layers. Mouse presses and a few navigation keys become signals, and a focus frame
 * appears only after keyboard use. ImageBox keeps one cached image, sharp for the screen's scale
 * and optionally stretched or 16-bit, and drops it when the picture or stretch mode changes, or
 * when the size changes while stretching.
 */
#include "picturebox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole rect with the background first, so Qt need not erase behind the
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColor(const QColor& c) {
    back_ = c;
    update();
}

void PictureBox::setPicture(const Picture& p) {
    picture_ = p;
    pictureImage_ = QImage();
    // Forces a fresh decode on the next draw, even when the same picture is set again.
    decoded_ = false;
    update();
}

const QImage& PictureBox::pictureImage() const {
    if (!decoded_) {
        pictureImage_ = picture_.image();
        decoded_ = true;
    }
    return pictureImage_;
}

void PictureBox::resizeEvent(QResizeEvent*) {
    // Only an existing surface is resized, keeping its top-left content and clipping what falls
    // outside; a box with no drawing gets no surface here.
    if (!surface_.isNull() && surface_.size() != size()) {
        QImage grown(size(), QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::transparent);
        QPainter p(&grown);
        p.drawImage(0, 0, surface_);
        surface_ = grown;
    }
}

void PictureBox::PaintPicture(const Picture& pic, int x1, int y1, int w1, int h1, int x2, int y2,
                              int w2, int h2) {
    if (surface_.size() != size()) {
        // The drawing surface exists only while something is drawn on it.
        QImage grown(size(), QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::transparent);
        if (!surface_.isNull()) {
            QPainter copy(&grown);
            copy.drawImage(0, 0, surface_);
        }
        surface_ = grown;
    }
    QPainter p(&surface_);
    p.setCompositionMode(QPainter::CompositionMode_Source);  // a plain copy
    // Source mode copies alpha too, so transparent parts of the source clear the surface there and
    // the picture beneath shows through; w1 = 2 * w2 stretches the part to twice its width.
    p.drawImage(QRect(x1, y1, w1, h1), pic.image(), QRect(x2, y2, w2, h2));
    // Only the rectangle just drawn is repainted.
    update(QRect(x1, y1, w1, h1));
}

QImage PictureBox::composite() const {
    // RGB32 has no alpha, so the background covers every pixel and Image always yields an opaque
    // picture.
    QImage out(size(), QImage::Format_RGB32);
    out.fill(back_);
    QPainter p(&out);
    p.drawImage(0, 0, pictureImage());
    p.drawImage(0, 0, surface_);
    return out;
}

Picture PictureBox::Image() const {
    return Picture::fromImage(composite());
}

void PictureBox::Cls() {
    // A null surface makes the next PaintPicture start from a fresh transparent one.
    surface_ = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Clipped to the damaged region, so an update of one PaintPicture rectangle repaints only that
    // part.
    p.setClipRegion(e->region());
    p.fillRect(rect(), back_);
    p.drawImage(0, 0, pictureImage());
    p.drawImage(0, 0, surface_);
    if (showsFocus_ && hasFocus() && !focusByMouse_) {
        // Drawn over the tile, never taking room from it: yellow on a dark edge shows on any
        // picture.
        p.setClipping(false);
        // Both pens share one centre line, so the 8-pixel dark pen shows 2 pixels on each side of
        // the 4-pixel yellow one.
        p.setPen(QPen(QColor(0x2B, 0x2B, 0x3A), 8));
        p.drawRect(rect().adjusted(4, 4, -4, -4));
        p.setPen(QPen(QColor(0xFF, 0xD2, 0x3F), 4));
        p.drawRect(rect().adjusted(4, 4, -4, -4));
    }
}

void PictureBox::keyPressEvent(QKeyEvent* e) {
    // Any key, whether handled below or not, brings the frame back after a click.
    if (focusByMouse_) {
        focusByMouse_ = false;
        update();
    }
    switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit keyPressed(e->key(), e->modifiers());
            e->accept();
            break;
        default:
            // Keys not listed go to QWidget, which ignores them so they reach the parent.
            QWidget::keyPressEvent(e);
    }
}

void PictureBox::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    switch (e->reason()) {
        case Qt::MouseFocusReason:
            focusByMouse_ = true;
            break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            break;  // the focus coming back keeps the frame as it was
        // Tab, shortcut and other programmatic focus show the frame.
        default:
            focusByMouse_ = false;
    }
    update();
}

void PictureBox::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    // Repaints so the frame disappears with the focus.
    update();
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    // Left, right and middle map to 1, 2 and 4; any other button is still reported, as 0.
    int button = 0;
    switch (e->button()) {
        case Qt::LeftButton:
            button = 1;
            break;
        case Qt::RightButton:
            button = 2;
            break;
        case Qt::MiddleButton:
            button = 4;
            break;
        default:
            break;
    }
    emit pressed(button, e->modifiers());
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double-click is no press: by default it would come here as one
    // more, and drop a tile only to pick it up again.
    e->accept();
}

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {}

void ImageBox::setPicture(const Picture& p) {
    picture_ = p;
    image_ = QImage();  // decoded when first drawn: a hidden hint holds no pixels
    update();
}

void ImageBox::setStretch(bool on) {
    stretch_ = on;
    // The cache holds either a stretched or an unstretched copy, so switching mode must rebuild
    // it.
    image_ = QImage();
    update();
}

void ImageBox::setFixedSingleBorder(bool on) {
    border_ = on;
    update();
}

void ImageBox::resizeEvent(QResizeEvent*) {
    if (stretch_) {
        // Only a stretched copy depends on the box size; an unstretched one stays valid.
        image_ = QImage();
    }
}

const QImage& ImageBox::shownImage() {
    const qreal dpr = devicePixelRatioF();
    if (image_.isNull() && !picture_.isEmpty()) {
        QImage img = picture_.imageForScale(dpr);
        // Scaled in device pixels: a 100x50 box at dpr 2 gets a 200x100 image, which its ratio
        // draws back at 100x50.
        if (stretch_ && !img.isNull()) {
            // Scaled once to the box, and only the scaled copy kept.
            img = img.scaled((QSizeF(size()) * dpr).toSize(), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
            img.setDevicePixelRatio(dpr);
        }
        // Only images without alpha are made 16-bit, so transparency is never lost.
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
    // A stretched image fills the whole box beneath the border; an unstretched one is drawn after
    // it, inset 2 pixels when bordered, at its logical size.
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

}  // namespace platform
