/*
 * Closes a watched widget when its native X11 window is destroyed by something other than the
 * widget itself. One filter is made and installed on the application at the first call, and it
 * sees every native xcb event. On a destroy notice it compares the destroyed window id with each
 * watched widget that still exists and has a native window, and queues a close for each match.
 * Each call first drops widgets already deleted, then adds the new one.
 */
#include "windowloss.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <xcb/xcb.h>

namespace desktop {
namespace {

class WindowLossWatch : public QAbstractNativeEventFilter {
  public:
    QList<QPointer<QWidget>> watched;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // Masking with 0x7F clears the bit that marks an event sent by another client, so a sent
        // destroy notice counts too.
        if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) {
            return false;
        }
        const auto* gone = static_cast<const xcb_destroy_notify_event_t*>(message);
        for (const QPointer<QWidget>& w : watched) {
            // Without a native window internalWinId() is 0, so the created check keeps such a
            // widget from matching.
            if (w && w->testAttribute(Qt::WA_WState_Created) &&
                w->internalWinId() == gone->window) {
                // After the window system's event is done with, never from inside it.
                QTimer::singleShot(0, w, [w] { w->close(); });
            }
        }
        // Always false: Qt and any other filter still see every event.
        return false;
    }
};

}  // namespace

void closeWhenDestroyedOutside(QWidget* window) {
    static WindowLossWatch* watch = nullptr;
    if (!watch) {
        watch = new WindowLossWatch;
        QCoreApplication::instance()->installNativeEventFilter(watch);
    }
    watch->watched.removeAll(nullptr);
    watch->watched << window;
}

}  // namespace desktop
