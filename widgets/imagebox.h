// An image control: shows a picture at its natural size or stretched, on a clear ground.
#pragma once

#include <QWidget>

#include "widgets/laidout.h"

#include "picture.h"

class ImageBox : public QWidget, public LaidOut {
    Q_OBJECT
  public:
    explicit ImageBox(QWidget* parent = nullptr);
    Picture picture() const { return picture_; }
    void setPicture(const Picture& p);
    void setStretch(bool on);
    void setFixedSingleBorder(bool on);
    // A frame round a flat middle (the backdrop), stretched to the box: only the corners
    // (`margins` of the picture, at its own size) and one row and column between them are
    // kept, and the edges and middle are drawn by stretching those.
    void setFrame(QMargins margins);
    // Drawn as if `size` (an invalid size: its own), scaled to the size it has.
    void setLaidOutSize(QSize size) override;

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
    QMargins frame_;
    QSize laidOut_;
};
