/*
 * Opens http and https addresses through the opener set by setUrlOpener, or else the desktop's
 * handler. A failed open tells the user the address in a message box. Other addresses are refused
 * silently.
 */
#include "browser.h"

#include <QCoreApplication>
#include <QDesktopServices>

#include "msgbox.h"
#include "platform/app.h"

namespace platform {
namespace {

UrlOpener& opener() {
    static UrlOpener fn;
    return fn;
}

bool openWithDesktop(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void tellParent(const QUrl& url, QWidget* parent) {
    const QString text = QCoreApplication::translate(
                             "Browser",
                             "Sorry, Tessaro could not open this page in your web browser.\n\n"
                             "To see it, type this address into your browser:\n\n%1")
                             .arg(url.toDisplayString());
    MsgBox(text, App::Title(), parent);
}

}  // namespace

bool isWebAddress(const QUrl& url) {
    // A URL without a host, such as "mailto:x", is refused before its scheme is looked at.
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool openInBrowser(const QUrl& url, QWidget* parent) {
    if (!isWebAddress(url)) {
        return false;
    }
    // While no opener is set, or an empty one was set, the desktop's handler is used.
    const bool opened = opener() ? opener()(url) : openWithDesktop(url);
    if (!opened) {
        tellParent(url, parent);
    }
    return opened;
}

void setUrlOpener(UrlOpener fn) {
    opener() = std::move(fn);
}

}  // namespace platform
