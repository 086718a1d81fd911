// Clicks and keys that arrive while the game is busy (a deal being played out, a cue) wait
// and are then handled in order, as if they had come just now; a close is never held.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>

namespace game {

class InputHold : public QObject {
    Q_OBJECT
  public:
    // Watches the input of every window of the application while it lives.
    InputHold();
    ~InputHold() override;

    // From now on clicks and keys wait.
    void hold();
    // Hands what waited back to the windows, in order, one at a time from the event loop.
    // Until the last has been handed back, new input waits behind it, so nothing overtakes
    // what came before it (a release its press).
    void release();
    // Forgets what waited (a modal window is about to take the input).
    void drop();
    bool holding() const { return holding_; }
    // Input is waiting to be handed back.
    bool waiting() const { return !waiting_.empty(); }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    struct Waiting {
        QPointer<QObject> receiver;
        QEvent::Type type;
        // Makes the event anew when it is handed back (see keep() in the .cpp).
        std::function<std::unique_ptr<QEvent>()> make;
    };
    void scheduleReplay();
    void replayNext();

    bool holding_ = false;
    bool replayScheduled_ = false;
    // The event being handed back right now, let through the filter once.
    const QEvent* replaying_ = nullptr;
    std::deque<Waiting> waiting_;
};

}  // namespace game
