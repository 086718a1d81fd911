// Start: the borderless title card. START opens the game, CANCEL ends the program.
//
//   Command1  "START"   the card goes and the game begins        Command1_Click
//   Command2  "CANCEL"  the card goes and the program ends       Command2_Click
//   Image1 title artwork, Image2 badge, Label1 maker, Label4 web address, Shape1..3 panels
#pragma once

#include <QWidget>
#include <memory>

#include "widgets/classicbutton.h"

class Zoom;

class Start : public QWidget {
    Q_OBJECT
  public:
    Start();
    ~Start() override;

    // A game that starts full screen starts with a full-screen card, scaled as the game will
    // be. Asked for before show().
    void setFullScreen(bool on);
    void show();

    ClassicButton* Command1() const { return command1_; }
    ClassicButton* Command2() const { return command2_; }
    void Command1_Click();
    void Command2_Click();

  signals:
    // The card has closed: START was pressed (or not, for CANCEL and a close).
    void finished(bool start);

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    ClassicButton* command1_;
    ClassicButton* command2_;
    bool start_ = false;
    bool fullScreen_ = false;
    QWidget* card_;
    std::unique_ptr<Zoom> zoom_;
};
