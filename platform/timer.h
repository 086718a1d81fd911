// A timer control: while Enabled, calls its handler every Interval ms between other events.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

class Timer : public QObject {
    Q_OBJECT
  public:
    explicit Timer(QObject* parent = nullptr);

    bool Enabled() const { return timer_.isActive(); }
    // Switching on a running timer leaves it running, on its beat.
    void setEnabled(bool on);
    int Interval() const { return timer_.interval(); }
    void setInterval(int ms) { timer_.setInterval(ms); }

    std::function<void()> onTimer;

  private:
    void tick();
    QTimer timer_;
    bool inTick_ = false;
};

}  // namespace platform
