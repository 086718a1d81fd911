// Chooser: a square of a family photo, chosen to be played.
//
//   Label1     what to do, in a line
//   Frame      the photo, fitted, with the square frame over it; drag, a finger, the wheel, a
//              pinch, a corner, or the keys move and size it       frame()
//   Label2     shown when the photo is smaller than the board and is scaled up
//   cmdPlay    "Play !": the square, cut to the board's size, is played    cmdPlay_Click
//   cmdCancel  "Cancel": nothing changes
// Window-modal over the game window; Return plays, Escape cancels.
#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <memory>

#include "widgets/classicbutton.h"

class PhotoFrame;
class Zoom;

class Chooser : public QDialog {
    Q_OBJECT
  public:
    // Belongs to the game window `main`, over which it opens.
    explicit Chooser(QWidget* main);
    ~Chooser() override;
    // The game's full-screen scale: the window and all in it that many times its size.
    void setScale(qreal scale);

    // The upright photo to choose from: scaled up when its short side is under the board's,
    // the frame on its largest centred square.
    void setPhoto(const QImage& photo);
    // The photo as chosen from (scaled up if it was small).
    const QImage& photo() const;
    // The frame, in the pixels of photo().
    QRect square() const;
    void setSquare(const QRect& square);

    // Opens over the game window, which waits for it.
    void open() override;

    QWidget* frame() const;
    QLabel* note() const { return note_; }
    ClassicButton* cmdPlay() const { return cmdPlay_; }
    ClassicButton* cmdCancel() const { return cmdCancel_; }
    void cmdPlay_Click();

  signals:
    // The chosen square as the board plays it: kPictureSide x kPictureSide.
    void played(const QImage& picture);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void done(int result) override;

  private:
    PhotoFrame* frame_;
    QLabel* note_;
    ClassicButton* cmdPlay_;
    ClassicButton* cmdCancel_;
    std::unique_ptr<Zoom> zoom_;
};
