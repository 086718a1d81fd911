// Hint: the whole picture being played, at half size, in a small tool window.
//
//   imgHint    the picture being played, stretched to 200 x 200; Main gives it after every deal
//   Command1   "Close": empties imgHint and unloads the window      Command1_Click
#pragma once

#include "platform/classicbutton.h"
#include "platform/form.h"
#include "platform/picturebox.h"

class Hint : public platform::Form {
    Q_OBJECT
  public:
    platform::ImageBox* imgHint();
    platform::ClassicButton* Command1();
    void Command1_Click();
    // The picture being played: shown now (loading the window hidden if it is not loaded)
    // and again whenever the window is loaded afresh.
    void setSource(const platform::Picture& picture);

  protected:
    void Form_Load() override;
    void aboutToShow() override;
    platform::FormWindow* createWindow() override;
    void windowDestroyed() override;

  private:
    platform::ImageBox* imgHint_ = nullptr;
    platform::ClassicButton* command1_ = nullptr;
    platform::Picture source_;
};
