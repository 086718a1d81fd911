#include "apistuff.h"

#include <QEvent>
#include <QTimer>

namespace APIStuff {

SizeHook::SizeHook(QWidget* window, QSize size) : QObject(window), window_(window), size_(size) {
    window->setFixedSize(size);
    window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
}

void SizeHook::pause(bool on) {
    paused_ = on;
    if (on) {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        window_->setFixedSize(size_);
    }
}

bool SizeHook::eventFilter(QObject* watched, QEvent* event) {
    if (paused_) {
        return false;
    }
    if (watched == window_ && event->type() == QEvent::Resize && window_->size() != size_) {
        // Posted, so the window system's own resize completes before we undo it.
        QTimer::singleShot(0, window_, [w = window_, s = size_] { w->resize(s); });
    }
    if (watched == window_ && event->type() == QEvent::WindowStateChange &&
        (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        QTimer::singleShot(0, window_, [w = window_] {
            w->setWindowState(w->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        });
    }
    return false;
}

SizeHook* HookedWndProc(QWidget* window, QSize size) {
    auto* hook = new SizeHook(window, size);
    window->installEventFilter(hook);
    return hook;
}

}  // namespace APIStuff
