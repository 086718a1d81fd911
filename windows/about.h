// About: the product, its maker, and a link to the maker's home page.
//
//   Image1     the maker's logo banner
//   Frame1     "About", holding:
//     Label1   "Tessaro 4.0" and the copyright notice
//     Label4   the web address; a click opens the home page          Label4_Click
//     Command1 "Close"                                               Command1_Click
// Closing it only hides it: it opens again as it was. It stays above the game window.
#pragma once

#include <QLabel>
#include <memory>

#include "desktop/services.h"
#include "widgets/classicbutton.h"

class Zoom;

class About : public QWidget {
    Q_OBJECT
  public:
    // Belongs to the game window `main`; the home page opens through `services`' browser.
    About(const desktop::Services& services, QWidget* main);
    ~About() override;
    // The game's full-screen scale: the window and all in it that many times its size.
    void setScale(qreal scale);

    // Opens over the game window, or brings it forward.
    void open();

    QLabel* Label4() const { return label4_; }
    ClassicButton* Command1() const { return command1_; }
    void Command1_Click();
    void Label4_Click();

  private:
    desktop::Services services_;
    QLabel* label4_;
    ClassicButton* command1_;
    std::unique_ptr<Zoom> windowZoom_;
    std::unique_ptr<Zoom> frameZoom_;
};
