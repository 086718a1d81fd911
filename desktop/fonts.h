// The layout names Windows faces; these bundled open fonts stand in for them everywhere,
// so the windows look the same on every machine.
#pragma once

#include <QFont>

namespace desktop {

// Registers the bundled fonts (from the program's resources) once.
void installFonts();
// A font for a Windows face name at a size in points (at 96 pixels per inch).
QFont font(const QString& windowsFace, double points, bool bold = false);

}  // namespace desktop
