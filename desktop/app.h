// Facts about the running program: its folder and title.
#pragma once

#include <QString>

namespace desktop::App {

// The folder of the executable, symlinks resolved, with no trailing separator.
QString Path();
// The folder the game reads audio/, help/ and sample/ from, with no trailing separator.
// An installed game keeps them apart from its executable (under share/); a game run
// from its build folder has them beside itself, in Path().
QString DataPath();
// DataPath() for an executable in exeDir whose data folder, once installed, is at the
// relative path installed from there: that folder if it exists, else exeDir.
QString dataPathFor(const QString& exeDir, const QString& installed);
// The application title every message box without a caption of its own shows.
QString Title();

}  // namespace desktop::App
