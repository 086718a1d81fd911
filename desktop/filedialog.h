// The open-picture dialog: Qt's own file dialog, keeping nothing on disk, its columns sized for
// every language, placed over the game window.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "desktop/services.h"

namespace desktop {

// Shows the dialog modally over `parent` and returns at once. When a file is chosen, `chosen`
// runs with its path; on Cancel nothing runs. A test's Services::openFile answers instead.
void openFileDialog(const Services& services, QWidget* parent, const OpenRequest& request,
                    std::function<void(const QString& path)> chosen);

}  // namespace desktop
