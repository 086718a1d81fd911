#include "inputhold.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace game {
namespace {

// What is kept of an input event until it is handed back. A held click counts as a click of
// its own: the player got no answer to the one before it, so two of them on one cell are no
// double-click. The press Qt marked as the second of a double-click is kept as a plain press
// (a widget is given no marked press), and the double-click event that follows it is not kept.
std::unique_ptr<QEvent> keep(const QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* e = static_cast<const QMouseEvent*>(event);
        auto press = std::make_unique<QMouseEvent>(
            QEvent::MouseButtonPress, e->position(), e->scenePosition(), e->globalPosition(),
            e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
        press->setTimestamp(e->timestamp());
        return press;
    }
    return std::unique_ptr<QEvent>(event->clone());
}

}  // namespace

InputHold::InputHold() {
    QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold() = default;

void InputHold::hold() {
    holding_ = true;
}

void InputHold::release() {
    holding_ = false;
    scheduleReplay();
}

void InputHold::drop() {
    waiting_.clear();
}

void InputHold::scheduleReplay() {
    if (replayScheduled_ || waiting_.empty()) {
        return;
    }
    replayScheduled_ = true;
    // From the event loop, not from here: each is handled as new input once the running
    // handler is over.
    QMetaObject::invokeMethod(this, &InputHold::replayNext, Qt::QueuedConnection);
}

void InputHold::replayNext() {
    replayScheduled_ = false;
    if (holding_) {
        return;  // busy again: the rest waits for the next release, still in order
    }
    while (!waiting_.empty()) {
        Waiting w = std::move(waiting_.front());
        waiting_.pop_front();
        if (!w.receiver) {
            continue;
        }
        // The next one is asked for before this one is handled: a click that opens a modal
        // window does not keep what follows it waiting until that window closes.
        scheduleReplay();
        replaying_ = w.event.get();
        QCoreApplication::sendEvent(w.receiver, w.event.get());
        replaying_ = nullptr;
        return;
    }
}

bool InputHold::eventFilter(QObject* receiver, QEvent* event) {
    // Caught where the window system hands input to a window, before Qt picks the widget, so
    // it goes to whatever is under the pointer or has the focus when it is handled.
    if (!receiver->isWindowType()) {
        return false;
    }
    if (event == replaying_) {
        replaying_ = nullptr;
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
    // Input that comes while the game is busy, or while earlier input is still being handed
    // back, waits behind what is waiting.
    if (!holding_ && waiting_.empty()) {
        return false;
    }
    if (event->type() != QEvent::MouseButtonDblClick) {
        waiting_.push_back({receiver, keep(event)});
    }
    return true;
}

}  // namespace game
