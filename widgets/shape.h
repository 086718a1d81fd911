// A shape control: a filled rectangle or rounded rectangle with a border of some width.
#pragma once

#include <QWidget>

#include "widgets/laidout.h"

class Shape : public QWidget, public LaidOut {
    Q_OBJECT
  public:
    enum Kind { Rectangle, RoundedRectangle };
    explicit Shape(Kind kind, QWidget* parent = nullptr);

    void setFill(const QColor& c) {
        fill_ = c;
        update();
    }
    // Width 0 draws no border.
    void setBorder(const QColor& c, int width) {
        border_ = c;
        borderWidth_ = width;
        update();
    }
    QColor fill() const { return fill_; }
    QColor border() const { return border_; }
    int borderWidth() const { return borderWidth_; }
    // Drawn as if `size` (an invalid size: its own), scaled to the size it has.
    void setLaidOutSize(QSize size) override {
        laidOut_ = size;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Kind kind_;
    QColor fill_{Qt::white};
    QColor border_{Qt::black};
    int borderWidth_ = 1;
    QSize laidOut_;
};
