// A control that draws in the coordinates it was laid out at, scaled to the size it now has:
// full screen (Zoom) tells it its laid-out size and names no control class.
#pragma once

#include <QRect>
#include <QSize>

class QPainter;
class QWidget;

class LaidOut {
  public:
    virtual ~LaidOut() = default;
    // Drawn as if `size` (an invalid size: its own), scaled to the size it has.
    virtual void setLaidOutSize(QSize size) = 0;
};

// How much larger than laid out the widget now is (1 with no laid-out size given).
qreal laidOutScale(const QWidget* w, QSize laidOut);
// For a control drawn in the coordinates it was laid out at: scales `p` from `laidOut` (an
// invalid size: none given) to the widget's actual size and returns the rect to draw in.
QRect drawAsLaidOut(QPainter& p, const QWidget* w, QSize laidOut);
