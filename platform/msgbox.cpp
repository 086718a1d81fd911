#include "msgbox.h"

#include <QMessageBox>

#include "app.h"

namespace platform {
namespace {
MsgBoxHook& hook() {
    static MsgBoxHook h;
    return h;
}
}  // namespace

void setMsgBoxHook(MsgBoxHook h) {
    hook() = std::move(h);
}

void MsgBox(const QString& text, const QString& title, QWidget* parent) {
    const QString caption = title.isEmpty() ? App::Title() : title;
    if (hook()) {
        hook()(text, caption);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace platform
