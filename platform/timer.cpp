#include "timer.h"

#include "events.h"

namespace platform {

Timer::Timer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setEnabled(bool on) {
    if (on && !timer_.isActive()) {
        timer_.start();
    } else if (!on) {
        timer_.stop();
    }
}

void Timer::tick() {
    // A tick waits while a cue plays, and never nests inside itself (a tick may open a
    // modal window that lets events run).
    if (inTick_ || cuePlaying() || !onTimer) {
        return;
    }
    inTick_ = true;
    onTimer();
    inTick_ = false;
}

}  // namespace platform
