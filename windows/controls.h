// Builders for the controls the windows are made of, each with its name, place and look as
// the layout gives them, so every window reads as a list of its controls.
#pragma once

#include <QLabel>

#include "platform/classicbutton.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/shape.h"

// A form's top-level window: its name, fixed client size, the default font (MS Sans Serif
// 8.25 pt) and, where given, its ground colour.
platform::FormWindow* makeFormWindow(platform::Form* form, Qt::WindowFlags flags, const char* name,
                                     QSize client, const QColor& ground = QColor());

platform::ClassicButton* makeButton(QWidget* parent, const char* name, QRect geometry,
                                    const QString& caption, const QColor& face, const QFont& font);

// A label; an invalid `back` leaves it see-through.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  const QFont& font, const QColor& fore, const QColor& back, Qt::Alignment align);

// An image control showing built-in artwork (":/art/<art>"), or nothing for an empty name.
platform::ImageBox* makeImage(QWidget* parent, const char* name, QRect geometry,
                              const QString& art = QString());

platform::Shape* makeShape(QWidget* parent, const char* name, platform::Shape::Kind kind,
                           QRect geometry, const QColor& fill, const QColor& border,
                           int borderWidth);
