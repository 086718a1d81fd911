// Win: "You Win !" — shown modally on a solved board; OK moves on to the next picture.
//
//   Label1        "You Win !"
//   Image1(0..2)  three smileys
//   Command1      "OK !": Main advances the gallery and deals, then Win unloads   Command1_Click
#pragma once

#include <QLabel>

#include "platform/classicbutton.h"
#include "platform/form.h"

class Win : public platform::Form {
    Q_OBJECT
  public:
    platform::ClassicButton* Command1();
    void Command1_Click();

  signals:
    // OK was pressed: the game moves on to the next picture before Win goes away.
    void okClicked();

  protected:
    platform::FormWindow* createWindow() override;
    void windowDestroyed() override;

  private:
    platform::ClassicButton* command1_ = nullptr;
};
