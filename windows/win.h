// Win: "You Win !" — shown modally on a solved board; OK moves on to the next picture.
//
//   Label1        "You Win !"
//   Image1(0..2)  three smileys
//   Command1      "OK !": advance the gallery, deal, unload       Command1_Click
#pragma once

#include <QLabel>

#include "platform/classicbutton.h"
#include "platform/form.h"

class Win : public platform::Form {
    Q_OBJECT
  public:
    platform::ClassicButton* Command1();
    void Command1_Click();

  protected:
    platform::FormWindow* createWindow() override;
    void windowDestroyed() override;

  private:
    platform::ClassicButton* command1_ = nullptr;
};
