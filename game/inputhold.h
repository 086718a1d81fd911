// Clicks and keys that arrive while the game is busy (a deal being played out, a cue) wait
// and are then handled in order, as if they had come just now; a close is never held.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

namespace game {

class InputHold : public QObject {
    Q_OBJECT
  public:
    // Watches the input of every window of the application while it lives.
    InputHold();
    ~InputHold() override;

    // From now on clicks and keys wait.
    void hold();
    // Hands what waited back to the windows, in order, from the event loop.
    void release();
    // Forgets what waited (a modal window is about to take the input).
    void drop();
    bool holding() const { return holding_; }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    struct Waiting {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    bool holding_ = false;
    std::vector<Waiting> waiting_;
};

}  // namespace game
