// Facts about the running program: its folder, title and help file.
#pragma once

#include <QString>

namespace platform::App {

// The folder of the executable, symlinks resolved, with no trailing separator.
QString Path();
// The application title every message box without a caption of its own shows.
QString Title();

// The help file the game last named; reads back as set.
QString HelpFile();
void setHelpFile(const QString& path);

}  // namespace platform::App
