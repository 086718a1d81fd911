// The program's windows from first to last: the Start card, then the game window. START
// hands over from one to the other; the program is over when the card is cancelled or the
// game window closes.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "desktop/services.h"
#include "windows/main.h"
#include "windows/start.h"

class Game : public QObject {
    Q_OBJECT
  public:
    // A game of `grid` x `grid` tiles reaching the world through `services`.
    explicit Game(int grid, desktop::Services services = {});
    ~Game() override;

    // Shows the Start card.
    void show();
    // The game starts quiet (see Main::setQuiet).
    void setQuiet(bool on) { quiet_ = on; }
    // The game starts full screen (see Main::setFullScreen).
    void setFullScreen(bool on) { fullScreen_ = on; }
    // The game opens the Chooser on this photo once it is up (see Main::setStartPhoto).
    void setPhoto(const QString& path) { photo_ = path; }

    Start* start() const { return start_; }
    Main* main() const { return main_.get(); }

  signals:
    void over();

  private:
    int grid_;
    bool quiet_ = false;
    bool fullScreen_ = false;
    QString photo_;
    desktop::Services services_;
    QPointer<Start> start_;  // deletes itself once closed
    std::unique_ptr<Main> main_;
};
