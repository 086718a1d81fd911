#include "classicbutton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include "widgets/laidout.h"

ClassicButton::ClassicButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // A click that lands after a modal window came up (Enter clicks a moment later)
        // belongs to no one: the window beneath takes no input meanwhile.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != window()) {
            return;
        }
        value_ = true;
        emit Click();
        value_ = false;
    });
}

void ClassicButton::setBackColor(const QColor& c) {
    face_ = c;
    update();
}

void ClassicButton::setPicture(const Picture& p) {
    picture_ = p;
    image_ = p.imageForScale(devicePixelRatioF() * laidOutScale(this, laidOut_));
    update();
}

void ClassicButton::setLaidOutSize(QSize size) {
    laidOut_ = size;
    setPicture(picture_);  // the sharp twin when drawn larger
}

void ClassicButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = drawAsLaidOut(p, this, laidOut_);
    const bool down = isDown();
    p.fillRect(r, face_);

    // Raised bevel (sunken while pressed), dark outer frame when it holds the focus.
    const QColor light = Qt::white, mid(0x80, 0x80, 0x80), dark(0x40, 0x40, 0x40);
    QRect b = r;
    if (hasFocus()) {
        p.setPen(Qt::black);
        p.drawRect(b.adjusted(0, 0, -1, -1));
        b.adjust(1, 1, -1, -1);
    }
    auto line = [&p](const QColor& c, int x1, int y1, int x2, int y2) {
        p.setPen(c);
        p.drawLine(x1, y1, x2, y2);
    };
    if (down) {
        line(mid, b.left(), b.top(), b.right(), b.top());
        line(mid, b.left(), b.top(), b.left(), b.bottom());
        line(mid, b.left(), b.bottom(), b.right(), b.bottom());
        line(mid, b.right(), b.top(), b.right(), b.bottom());
    } else {
        line(light, b.left(), b.top(), b.right() - 1, b.top());
        line(light, b.left(), b.top(), b.left(), b.bottom() - 1);
        line(dark, b.left(), b.bottom(), b.right(), b.bottom());
        line(dark, b.right(), b.top(), b.right(), b.bottom());
        line(mid, b.left() + 1, b.bottom() - 1, b.right() - 1, b.bottom() - 1);
        line(mid, b.right() - 1, b.top() + 1, b.right() - 1, b.bottom() - 1);
    }

    const QPoint shift = down ? QPoint(1, 1) : QPoint(0, 0);
    const QRect inner = b.adjusted(2, 2, -2, -2).translated(shift);
    p.setClipRect(b.adjusted(1, 1, -1, -1));
    if (!image_.isNull()) {
        // A picture button shows its picture centred, clipped by the bevel if larger.
        const QSizeF size = image_.deviceIndependentSize();
        const QPointF at =
            QPointF(inner.center()) - QPointF(size.width() / 2, size.height() / 2) + QPointF(1, 1);
        p.drawImage(QRectF(at, size), image_);
    }
    if (!text().isEmpty()) {
        p.setFont(font());
        p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : mid);
        p.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, text());
    }
    if (hasFocus()) {
        // The dotted focus rectangle inside the face.
        QPen dots(Qt::black);
        dots.setStyle(Qt::DotLine);
        p.setPen(dots);
        p.drawRect(b.adjusted(3, 3, -4, -4).translated(shift));
    }
}

void ClassicButton::keyPressEvent(QKeyEvent* e) {
    // Enter presses the focused button, as Space does; the keypad's Enter too.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && mods == 0) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}
