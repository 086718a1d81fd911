// About: the product, its maker, and a link to the maker's home page.
//
//   Image1     the maker's logo banner
//   Frame1     "About", holding:
//     Label1   "Tessaro 4.0" and the copyright notice
//     Label4   the web address; a click opens the home page          Label4_Click
//     Command1 "Close"                                               Command1_Click
#pragma once

#include <QLabel>

#include "platform/classicbutton.h"
#include "platform/form.h"

class About : public platform::Form {
    Q_OBJECT
  public:
    QLabel* Label4();
    platform::ClassicButton* Command1();
    void Command1_Click();
    void Label4_Click();

  protected:
    platform::FormWindow* createWindow() override;
    void windowDestroyed() override;

  private:
    QLabel* label4_ = nullptr;
    platform::ClassicButton* command1_ = nullptr;
};
