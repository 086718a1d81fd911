// Start: the borderless title card. START opens the game, CANCEL ends the program.
//
//   Command1  "START"   unload, create Main, show it               Command1_Click
//   Command2  "CANCEL"  unload (no other window: the program ends) Command2_Click
//   Image1 title artwork, Image2 badge, Label1 maker, Label4 web address, Shape1..3 panels
#pragma once

#include "platform/classicbutton.h"
#include "platform/form.h"

class Start : public platform::Form {
    Q_OBJECT
  public:
    platform::ClassicButton* Command1();
    platform::ClassicButton* Command2();
    void Command1_Click();
    void Command2_Click();

  protected:
    void Form_Load() override;
    platform::FormWindow* createWindow() override;
    void windowDestroyed() override;

  private:
    platform::ClassicButton* command1_ = nullptr;
    platform::ClassicButton* command2_ = nullptr;
};
