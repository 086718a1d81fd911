/*
 * Builders that create a control of each kind in one call. Each sets the control's object name,
 * geometry, font and colours, and returns the new widget, parented to the window it belongs to.
 */
#include "controls.h"

#include "desktop/accessible.h"
#include "desktop/fonts.h"

void setUpWindow(QWidget* w, const char* name, QSize client, const QColor& ground) {
    w->setObjectName(name);
    desktop::exposeAsGameWindow(w);
    // The window is fixed at exactly the client size passed in.
    w->setFixedSize(client);
    w->setFont(desktop::font("MS Sans Serif", 8.25));
    // The default, invalid colour leaves the inherited palette and background untouched.
    if (ground.isValid()) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, ground);
        w->setPalette(pal);
        // Without auto-fill, the Window colour set in the palette would not be painted.
        w->setAutoFillBackground(true);
    }
}

ClassicButton* makeButton(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                          const QColor& face, const QFont& font) {
    auto* b = new ClassicButton(parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setText(caption);
    b->setBackColor(face);
    b->setFont(font);
    return b;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  const QFont& font, const QColor& fore, const QColor& back, Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(align);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, fore);
    // Auto-fill is switched on only with a valid back colour; otherwise the parent shows through.
    if (back.isValid()) {
        pal.setColor(QPalette::Window, back);
        l->setAutoFillBackground(true);
    }
    l->setPalette(pal);
    return l;
}

ImageBox* makeImage(QWidget* parent, const char* name, QRect geometry, const QString& art) {
    auto* img = new ImageBox(parent);
    img->setObjectName(name);
    img->setGeometry(geometry);
    if (!art.isEmpty()) {
        // fromFile stores only the path; the file is read when the picture's image is first asked
        // for.
        img->setPicture(Picture::fromFile(QStringLiteral(":/art/") + art));
    }
    return img;
}

Shape* makeShape(QWidget* parent, const char* name, Shape::Kind kind, QRect geometry,
                 const QColor& fill, const QColor& border, int borderWidth) {
    auto* s = new Shape(kind, parent);
    s->setObjectName(name);
    s->setGeometry(geometry);
    s->setFill(fill);
    s->setBorder(border, borderWidth);
    return s;
}
