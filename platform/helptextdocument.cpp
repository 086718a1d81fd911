#include "helptextdocument.h"

#include <QUrl>

namespace platform {

QVariant HelpTextDocument::loadResource(int type, const QUrl& name) {
    if (type == ImageResource) {
        const auto it = images_.constFind(name.toString());
        if (it != images_.cend()) {
            return *it;
        }
    }
    // Never the base class: it would open the named file.
    return {};
}

}  // namespace platform
