#include "inputhold.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace game {
namespace {

// What is kept of an input event until it is handed back: what makes it anew then. A held
// click counts as a click of its own: the player got no answer to the one before it, so two of
// them on one cell are no double-click. The press Qt marked as the second of a double-click is
// kept as a plain press (a widget is given no marked press), and the double-click event that
// follows it is not kept.
//
// A mouse event is kept as its values and made only when handed back: a copy would share its
// point with the pointing device, whose later moves would carry a held release off the button
// it was made on (the release would then be no click).
std::function<std::unique_ptr<QEvent>()> keep(const QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            const auto* e = static_cast<const QMouseEvent*>(event);
            return
                [type = e->type(), local = e->position(), scene = e->scenePosition(),
                 global = e->globalPosition(), button = e->button(), buttons = e->buttons(),
                 modifiers = e->modifiers(), device = e->pointingDevice(), time = e->timestamp()] {
                    auto made = std::make_unique<QMouseEvent>(type, local, scene, global, button,
                                                              buttons, modifiers, device);
                    made->setTimestamp(time);
                    return std::unique_ptr<QEvent>(std::move(made));
                };
        }
        default: {
            std::shared_ptr<QEvent> copy(event->clone());
            return [copy] { return std::unique_ptr<QEvent>(copy->clone()); };
        }
    }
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
        const std::unique_ptr<QEvent> event = w.make();
        // The next one is asked for before this one is handled: a click that opens a modal
        // window does not keep what follows it waiting until that window closes.
        scheduleReplay();
        replaying_ = event.get();
        QCoreApplication::sendEvent(w.receiver, event.get());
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
        case QEvent::MouseMove:
            // The pointer moving on while a click waits would meet that click out of order:
            // a button pressed after the pointer has left it gives no click. So a move waits
            // too once anything waits, the last of a run of moves standing for all of them.
            if (waiting_.empty()) {
                return false;
            }
            if (waiting_.back().type == QEvent::MouseMove && waiting_.back().receiver == receiver) {
                waiting_.back().make = keep(event);
                return true;
            }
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
        waiting_.push_back({receiver, event->type(), keep(event)});
    }
    return true;
}

}  // namespace game
