#include "helpviewer.h"

#include <QCoreApplication>
#include <QPointer>

#include "desktop/app.h"
#include "help/helpdocument.h"
#include "help/helpwindow.h"
#include "i18n/language.h"

namespace help {
namespace {

QPointer<HelpWindow>& viewer() {
    static QPointer<HelpWindow> window;
    return window;
}

}  // namespace

void showHelpFile(const desktop::Services& services, const QString& helpFile, const QString& anchor,
                  const QWidget* beside, qreal scale) {
    const bool first = !viewer();
    if (first) {
        viewer() = new HelpWindow(services);
        // The viewer has no parent window, so nothing else would delete it.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, viewer(), &QObject::deleteLater);
    }
    if (first || !qFuzzyCompare(viewer()->scale(), scale)) {
        // Placed when it first opens and when the game changes scale; else it stays where the
        // player puts it.
        viewer()->setScale(scale);
        viewer()->placeBeside(beside);
    }
    HelpWindow* window = viewer();
    // The page in the player's language where there is one, else the English file.
    window->request(i18n::localizedFile(helpFile),
                    anchor.isEmpty() ? HelpDocument::kContents : anchor);
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void showHelp(const desktop::Services& services, HelpTopic topic, const QWidget* beside,
              qreal scale) {
    // The numbered topics keep the numbers the help file has always marked them with.
    QString anchor;
    if (topic == HelpTopic::Ordering) {
        anchor = HelpDocument::contextTopic(6);
    } else if (topic == HelpTopic::License) {
        anchor = HelpDocument::contextTopic(7);
    }
    showHelpFile(services, desktop::App::DataPath() + QStringLiteral("/help/Tessaro.html"), anchor,
                 beside, scale);
}

HelpWindow* helpWindow() {
    return viewer();
}

void closeHelp() {
    delete viewer();
}

}  // namespace help
