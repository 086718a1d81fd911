// Tessaro 4.0: the program starts with the Start card and ends when no window is left.
#include <QApplication>
#include <QTimer>

#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "windows/start.h"

void tessaroInitResources();

int main(int argc, char** argv) {
    platform::keepLargeBuffersOutOfHeap();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    QApplication::setDesktopFileName(QStringLiteral("example.pebblewick.Tessaro"));
    // The forms decide when the program ends, not the last visible window.
    QApplication::setQuitOnLastWindowClosed(false);
    tessaroInitResources();

    platform::form<Start>().Load();
    // The bundled fonts are registered while the card is being mapped: they are in place
    // before its first paint and long before START can be clicked.
    QTimer::singleShot(0, [] { platform::installFonts(); });
    int rc = 0;
    if (platform::loadedFormCount() > 0) {
        rc = QApplication::exec();
    }
    platform::unloadAllForms();
    return rc;
}
