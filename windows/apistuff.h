// Keeps the Main window at its design size whatever the window manager or the player tries,
// but for full screen, the game's own. Size hints (minimum = maximum) stop sizing at the
// window manager; HookedWndProc, an event filter on the window, puts the size back should a
// resize get through anyway, and undoes maximising. Moving, minimising, restoring, going full
// screen and closing pass untouched.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <QWindow>

namespace APIStuff {

class SizeHook : public QObject {
    Q_OBJECT
  public:
    SizeHook(QWidget* window, QSize size);
    // Full screen: the window may take the screen's size; off again, it is put back at its size.
    // Turn it off only once the window system has said the window left full screen: a size
    // smaller than the screen's, asked for while still full screen, is a protocol error on
    // Wayland and moves the window to the screen's corner on X11.
    void pause(bool on);
    QSize size() const { return size_; }

  signals:
    // What the window system says of the window's state: each report, asked for or not.
    void stateReported(Qt::WindowStates states);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    QPointer<QWindow> watched_;
    QSize size_;
    bool paused_ = false;
};

// Installs the hook on `window`, fixed at `size` (the whole window, menu bar included).
SizeHook* HookedWndProc(QWidget* window, QSize size);

}  // namespace APIStuff
