// Win: "You Win !" — shown modally on a solved board; OK moves on to the next picture.
//
//   Label1        "You Win !"
//   Image1(0..2)  three smileys
//   Command1      "OK !": Main advances the gallery and deals, then Win closes   Command1_Click
#pragma once

#include <QDialog>
#include <memory>

#include "widgets/classicbutton.h"

class Zoom;

class Win : public QDialog {
    Q_OBJECT
  public:
    // Belongs to the game window `main`, over which it opens.
    explicit Win(QWidget* main);
    ~Win() override;
    // The game's full-screen scale: the window and all in it that many times its size.
    void setScale(qreal scale);

    ClassicButton* Command1() const { return command1_; }
    void Command1_Click();
    // Opens over the game window, modal to the whole game; finished() says it has gone.
    void open() override;
    // Gone by OK or a close: a game window left minimised meanwhile comes back with it.
    void done(int result) override;

  signals:
    // OK was pressed: the game moves on to the next picture before Win goes away.
    void okClicked();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    // The game window is brought back when it was minimised: "You Win !" never shows alone.
    void restoreOwner();

    ClassicButton* command1_;
    std::unique_ptr<Zoom> zoom_;
};
