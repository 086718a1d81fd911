// A picture box: a background colour, a picture at its top-left corner, and a drawing
// surface of its own that keeps what was painted on it until Cls.
#pragma once

#include <QWidget>

#include "picture.h"

namespace platform {

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    QColor BackColor() const { return back_; }
    void setBackColor(const QColor& c);

    Picture picture() const { return picture_; }
    void setPicture(const Picture& p);

    // Copies the (x2, y2, w2, h2) part of `pic` onto (x1, y1, w1, h1) of the drawing surface.
    void PaintPicture(const Picture& pic, int x1, int y1, int w1, int h1, int x2, int y2, int w2,
                      int h2);
    // What the box shows now (background, picture, drawing) as a new picture.
    Picture Image() const;
    // Erases the drawing; the picture stays.
    void Cls();

    // Draws a thick frame over the picture while the box has the keyboard focus and the
    // keyboard is in use: a mouse click gives the focus without the frame, the next key
    // shows it.
    void setShowsFocus(bool on) { showsFocus_ = on; }

  signals:
    void pressed(int button, Qt::KeyboardModifiers modifiers);
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    QImage composite() const;
    const QImage& pictureImage() const;

    QColor back_{Qt::white};
    Picture picture_;
    mutable QImage pictureImage_;  // decoded when first drawn: hidden boxes never decode
    mutable bool decoded_ = true;
    bool showsFocus_ = false;
    bool focusByMouse_ = false;
    QImage surface_;  // transparent where nothing was drawn
};

// An image control: shows a picture at its natural size or stretched, on a clear ground.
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
};

}  // namespace platform
