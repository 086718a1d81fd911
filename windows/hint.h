// Hint: the whole picture being played, at half size, in a small tool window beside Main.
//
//   imgHint    the picture being played, stretched to 200 x 200; Main gives it after every deal
//   Command1   "Close": empties imgHint and closes the window                Command1_Click
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "widgets/classicbutton.h"
#include "widgets/imagebox.h"

class Zoom;

class Hint : public QWidget {
    Q_OBJECT
  public:
    // Belongs to the game window `main`, beside which it opens.
    explicit Hint(QWidget* main);
    ~Hint() override;
    // The game's full-screen scale: the window and all in it that many times its size.
    void setScale(qreal scale);

    ImageBox* imgHint() const { return imgHint_; }
    ClassicButton* Command1() const { return command1_; }
    void Command1_Click();
    // The picture being played: shown now, and again whenever the window opens.
    void setSource(const QImage& picture);
    // Opens beside the game window (in `room` over a full-screen game), or brings it forward.
    void open(const QRect& room = {});
    // Its size at scale 1.
    QSize laidOutSize() const { return laidOut_; }

  signals:
    void hidden();

  protected:
    void hideEvent(QHideEvent* e) override;

  private:
    ImageBox* imgHint_;
    ClassicButton* command1_;
    QImage source_;
    QSize laidOut_;
    std::unique_ptr<Zoom> frameZoom_;
    std::unique_ptr<Zoom> clientZoom_;
};
