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
    if (watched == window_ && event->type() == QEvent::Show && !watched_) {
        // The native window's own reports come to its QWindow, which exists once shown.
        watched_ = window_->windowHandle();
        if (watched_) {
            watched_->installEventFilter(this);
        }
    }
    if (watched == watched_ && event->type() == QEvent::WindowStateChange && event->spontaneous()) {
        // The widget hears only of states it did not ask for; this is every report.
        emit stateReported(watched_->windowStates());
        return false;
    }
    // Full screen is the game's own (the window follows the window manager into it): only a
    // size or a maximised state given outside it is undone.
    const auto outsideFullScreen = [this] {
        return !paused_ && !(window_->windowState() & Qt::WindowFullScreen);
    };
    if (watched != window_ || !outsideFullScreen()) {
        return false;
    }
    if (event->type() == QEvent::Resize && window_->size() != size_) {
        // Posted, so the window system's own resize completes before we undo it; by then the
        // window may have gone full screen.
        QTimer::singleShot(0, this, [this, outsideFullScreen] {
            if (outsideFullScreen()) {
                window_->resize(size_);
            }
        });
    }
    if (event->type() == QEvent::WindowStateChange &&
        (window_->windowState() & Qt::WindowMaximized)) {
        QTimer::singleShot(0, this, [this] {
            window_->setWindowState(window_->windowState() & ~Qt::WindowMaximized);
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
