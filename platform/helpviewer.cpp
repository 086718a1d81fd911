#include "helpviewer.h"

#include <QCoreApplication>
#include <QPointer>

#include "commondialog.h"
#include "helpdocument.h"
#include "helpwindow.h"
#include "language.h"

namespace platform {
namespace {

QPointer<HelpWindow>& viewer() {
    static QPointer<HelpWindow> window;
    return window;
}

}  // namespace

void showHelp(const QString& helpFile, qint16 command, qint32 context, const QWidget* beside) {
    if (!viewer()) {
        viewer() = new HelpWindow;
        // The viewer has no parent window, so nothing else would delete it.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, viewer(), &QObject::deleteLater);
        // Once only: after that the window stays where the player puts it.
        viewer()->placeBeside(beside);
    }
    HelpWindow* window = viewer();
    // The page in the player's language where there is one, else the English file.
    window->request(localizedFile(helpFile), command == HELP_CONTEXT
                                                 ? HelpDocument::contextTopic(context)
                                                 : HelpDocument::kContents);
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

HelpWindow* helpWindow() {
    return viewer();
}

void closeHelp() {
    delete viewer();
}

}  // namespace platform
