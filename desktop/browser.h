// Opening web pages in the user's own browser, for the help file and the About box.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

#include "desktop/services.h"

class QWidget;

namespace desktop {

// Opens an http or https address in the user's default browser. Any other scheme is refused
// (false, nothing opened): the help file and the windows only ever mean web pages, and a
// file: or javascript: address must never run something on a child's machine. When no
// browser answers, a message over `parent` gives the address so a parent can type it in.
bool openInBrowser(const Services& services, const QUrl& url, QWidget* parent = nullptr);

// True for the addresses openInBrowser will hand on: http or https with a host.
bool isWebAddress(const QUrl& url);

}  // namespace desktop
