// The common dialog: the open-file dialog and help requests, as the game's windows use them.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace platform {

class CommonDialog {
  public:
    // Open-file dialog. Filter is "Description|patterns|Description|patterns…".
    QString Filter;
    QString InitDir;
    QString FileName;  // kept from one use to the next
    // Shows the dialog modally over `parent` and returns at once. When a file is chosen it
    // lands in FileName and `chosen` runs; on cancel FileName keeps its value.
    void ShowOpen(QWidget* parent, std::function<void()> chosen);

    // Help request: 3 = contents, 1 = the topic with HelpContext's number.
    QString HelpFile;
    qint16 HelpCommand = 0;
    qint32 HelpContext = 0;
    void ShowHelp();
};

inline constexpr qint16 HELP_CONTEXT = 1;
inline constexpr qint16 HELP_CONTENTS = 3;

}  // namespace platform

namespace platform {

// Turns "Description|*.jpg;*.gif|…" into the dialog's entries, "Description (*.jpg *.gif)".
QStringList nameFiltersFor(const QString& filter);

}  // namespace platform
