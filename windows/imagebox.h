// An image control: shows a picture at its natural size or stretched, on a clear ground.
#pragma once

#include <QWidget>

#include "picture.h"

class ImageBox : public QWidget {
    Q_OBJECT
  public:
    explicit ImageBox(QWidget* parent = nullptr);
    Picture picture() const { return picture_; }
    void setPicture(const Picture& p);
    void setStretch(bool on);
    void setFixedSingleBorder(bool on);
    // Keeps a large, calm opaque picture (a backdrop) at 16 bits a pixel: half the memory.
    void setCompactCache(bool on) { compact_ = on; }
    // Drawn as if `size` (an invalid size: its own), scaled to the size it has.
    void setLaidOutSize(QSize size);

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    const QImage& shownImage();

  private:
    Picture picture_;
    QImage image_;
    bool stretch_ = false;
    bool border_ = false;
    bool compact_ = false;
    QSize laidOut_;
};
