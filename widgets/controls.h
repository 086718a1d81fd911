// Builders for the controls the windows are made of, each with its name, place and look as
// the layout gives them, so every window reads as a list of its controls.
#pragma once

#include <QLabel>

#include "widgets/classicbutton.h"
#include "widgets/imagebox.h"
#include "widgets/shape.h"

// A game window: its name, fixed client size, the default font (MS Sans Serif 8.25 pt) and,
// where given, its ground colour. A screen reader sees it as a window, without hidden parts.
void setUpWindow(QWidget* w, const char* name, QSize client, const QColor& ground = QColor());

ClassicButton* makeButton(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                          const QColor& face, const QFont& font);

// A label; an invalid `back` leaves it see-through.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  const QFont& font, const QColor& fore, const QColor& back, Qt::Alignment align);

// An image control showing built-in artwork (":/art/<art>"), or nothing for an empty name.
ImageBox* makeImage(QWidget* parent, const char* name, QRect geometry,
                    const QString& art = QString());

Shape* makeShape(QWidget* parent, const char* name, Shape::Kind kind, QRect geometry,
                 const QColor& fill, const QColor& border, int borderWidth);
