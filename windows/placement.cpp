#include "placement.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->geometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

void placeBesideMain(QWidget* window, const QWidget* main, const QRect& room) {
    if (!main || !main->isVisible()) {
        centreOnScreen(window);
        return;
    }
    const QRect outer = main->frameGeometry();
    const int gap = 8;
    const QSize screen = main->screen()->availableGeometry().size();
    if (outer.width() >= screen.width() && outer.height() >= screen.height()) {
        if (room.isValid()) {
            window->move(room.center().x() - window->width() / 2, room.top());
            return;
        }
        // No room beside a game that fills the screen: in its top right corner, over the
        // margin and the picture controls, never over the board.
        window->move(outer.right() + 1 - gap - window->width(), outer.top() + gap);
        return;
    }
    if (onWayland()) {
        // Only the place relative to the game window counts there (the window is a popup of
        // it, see Hint), and where the game window is on the screen is the compositor's
        // secret: a centred or top-left game window leaves room on its right.
        window->move(outer.right() + 1 + gap, outer.top());
        return;
    }
    const QRect inner = main->geometry();
    const QRect area = main->screen()->availableGeometry();
    // Before it is first mapped the window's own frame is not known: take the game window's.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // A window that draws its own caption has no frame around it.
    const bool framed = !window->windowFlags().testFlag(Qt::FramelessWindowHint);
    const QSize size = framed ? window->size().grownBy(frame) : window->size();
    const auto fits = [&](QPoint at) { return area.contains(QRect(at, size)); };
    const QPoint right(outer.right() + 1 + gap, outer.top());
    const QPoint left(outer.left() - gap - size.width(), outer.top());
    const QPoint below(outer.left(), outer.bottom() + 1 + gap);
    QPoint at;
    if (fits(right)) {
        at = right;
    } else if (fits(left)) {
        at = left;
    } else if (fits(below)) {
        at = below;
    } else {
        // No room anywhere: against the screen's right edge, over the picture controls
        // rather than the board.
        at = QPoint(area.right() + 1 - size.width(), outer.top());
    }
    at.setY(
        std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    window->move(at);
}

void centreOnMain(QWidget* window, const QWidget* main) {
    if (!main || !main->isVisible()) {
        centreOnScreen(window);
        return;
    }
    const QRect inner = main->geometry();
    const QRect outer = main->frameGeometry();
    // Before it is first mapped the window's own frame is not known: take the game window's.
    const bool framed = !window->windowFlags().testFlag(Qt::FramelessWindowHint);
    const QMargins frame =
        framed ? QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                          outer.right() - inner.right(), outer.bottom() - inner.bottom())
               : QMargins();
    // move() places the frame: the window's own area centred on the game's.
    QPoint at = inner.center() - QPoint(window->width() / 2, window->height() / 2) -
                QPoint(frame.left(), frame.top());
    if (!onWayland()) {
        // A game window dragged half off the screen: the whole window stays on it.
        const QRect area = main->screen()->availableGeometry();
        const QSize size = window->size().grownBy(frame);
        at.setX(std::clamp(at.x(), area.left(),
                           std::max(area.left(), area.right() + 1 - size.width())));
        at.setY(std::clamp(at.y(), area.top(),
                           std::max(area.top(), area.bottom() + 1 - size.height())));
    }
    window->move(at);
}
