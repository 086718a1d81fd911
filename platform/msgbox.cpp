/*
 * Shows a message under the given caption, or the app title when it is empty, through the services
 * message hook when one is set, else in a modal Qt box.
 */
#include "msgbox.h"

#include <QMessageBox>

#include "app.h"
#include "services.h"

namespace platform {

void MsgBox(const QString& text, const QString& title, QWidget* parent) {
    const QString caption = title.isEmpty() ? App::Title() : title;
    if (services().message) {
        services().message(text, caption);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace platform
