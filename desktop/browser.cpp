/*
 * Opens http and https addresses with a host, through a test's Services::openUrl when one is set,
 * otherwise the desktop's handler. When the opener reports failure, a message box gives the
 * address.
 */
#include "browser.h"

#include <QCoreApplication>
#include <QDesktopServices>

#include "desktop/app.h"
#include "desktop/msgbox.h"

namespace desktop {
namespace {

bool openWithDesktop(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void tellParent(const Services& services, const QUrl& url, QWidget* parent) {
    const QString text = QCoreApplication::translate(
                             "Browser",
                             "Sorry, Tessaro could not open this page in your web browser.\n\n"
                             "To see it, type this address into your browser:\n\n%1")
                             .arg(url.toDisplayString());
    MsgBox(services, text, App::Title(), parent);
}

}  // namespace

bool isWebAddress(const QUrl& url) {
    // An address with no host, such as http:/page, is refused before its scheme is checked.
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool openInBrowser(const Services& services, const QUrl& url, QWidget* parent) {
    if (!isWebAddress(url)) {
        return false;
    }
    // A refused address returns earlier, so it neither reaches an opener nor shows a message.
    const bool opened = services.openUrl ? services.openUrl(url) : openWithDesktop(url);
    if (!opened) {
        tellParent(services, url, parent);
    }
    return opened;
}

}  // namespace desktop
