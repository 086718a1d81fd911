#include "msgbox.h"

#include <QMessageBox>

#include "app.h"

namespace desktop {

void MsgBox(const Services& services, const QString& text, const QString& title, QWidget* parent) {
    const QString caption = title.isEmpty() ? App::Title() : title;
    if (services.message) {
        services.message(text, caption);
        return;
    }
    // Modal to the whole game, and nothing waits on it.
    auto* box = new QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

}  // namespace desktop
