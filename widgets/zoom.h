// The whole game window at a uniform scale (full screen): every control keeps the place and
// size it was laid out at, multiplied, and draws its art, bevels and text at that scale.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

class Zoom {
  public:
    // Remembers `panel`'s size and its controls' places and fonts as laid out (scale 1).
    explicit Zoom(QWidget* panel);
    // Widgets outside the panel whose text follows the scale (the menu bar and its menus).
    void followFont(QWidget* w);

    // Lays the panel out at `scale`; 1 puts every control back exactly where it was.
    void apply(qreal scale);

  private:
    struct Item {
        QPointer<QWidget> widget;
        QRect rect;
        QFont font;
        bool ownFont;
    };
    QPointer<QWidget> panel_;
    QSize size_;
    std::vector<Item> items_;
    std::vector<Item> fonts_;
};
