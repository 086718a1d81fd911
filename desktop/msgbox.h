// Modal messages with an OK button, captioned with the application title by default.
#pragma once

#include <QString>
#include <QWidget>

#include "desktop/services.h"

namespace desktop {

// Shown over the whole game and returns at once; a test's Services::message sees it instead.
void MsgBox(const Services& services, const QString& text, const QString& title = QString(),
            QWidget* parent = nullptr);

}  // namespace desktop
