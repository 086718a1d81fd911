// A push button drawn the classic way: a coloured face with a raised bevel, an optional
// picture, and Value, which is true while its own click handler runs.
#pragma once

#include <QAbstractButton>

#include "widgets/laidout.h"

#include "picture.h"

class ClassicButton : public QAbstractButton, public LaidOut {
    Q_OBJECT
  public:
    explicit ClassicButton(QWidget* parent = nullptr);

    QColor BackColor() const { return face_; }
    void setBackColor(const QColor& c);
    void setPicture(const Picture& p);
    Picture picture() const { return picture_; }
    bool Value() const { return value_; }
    // Drawn as if `size` (an invalid size: its own), scaled to the size it has.
    void setLaidOutSize(QSize size) override;

  signals:
    // Emitted for each click, with Value true for the duration.
    void Click();

  protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QColor face_{0xE0, 0xE0, 0xE0};
    Picture picture_;
    QImage image_;
    QSize laidOut_;
    bool value_ = false;
};
