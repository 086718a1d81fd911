#include "inputhold.h"

#include <QCoreApplication>

namespace game {

InputHold::InputHold() {
    QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold() = default;

void InputHold::hold() {
    holding_ = true;
}

void InputHold::release() {
    holding_ = false;
    // Posted, not sent: each is handled as new input once the running handler is over, and
    // anything after one that makes the game busy again waits again, still in order.
    for (Waiting& w : std::exchange(waiting_, {})) {
        if (w.receiver) {
            QCoreApplication::postEvent(w.receiver, w.event.release());
        }
    }
}

void InputHold::drop() {
    waiting_.clear();
}

bool InputHold::eventFilter(QObject* receiver, QEvent* event) {
    // Caught where the window system hands input to a window, before Qt picks the widget, so
    // it goes to whatever is under the pointer or has the focus when it is handled.
    if (!receiver->isWindowType()) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            break;
        default:
            return false;
    }
    if (!holding_) {
        return false;
    }
    // Input handed back that finds the game busy again waits again, still in its place.
    waiting_.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
    return true;
}

}  // namespace game
