// Modal messages with an OK button, captioned with the application title by default.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace platform {

void MsgBox(const QString& text, const QString& title = QString(), QWidget* parent = nullptr);
// Tests see the messages instead of a box that would wait for a click (services.h).

}  // namespace platform
