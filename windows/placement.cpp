#include "placement.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/form.h"
#include "windows/main.h"

void centreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->geometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

void centreOnMain(QWidget* window) {
    if (platform::formExists<Main>() && platform::form<Main>().isLoaded()) {
        const QWidget* main = platform::form<Main>().window();
        if (main->isVisible()) {
            window->move(main->geometry().center() -
                         QPoint(window->width() / 2, window->height() / 2));
            return;
        }
    }
    centreOnScreen(window);
}
