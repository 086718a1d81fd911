// The maker of the game, named once here for every window, banner and help page.
#pragma once

#include <QtGlobal>

namespace maker {

inline constexpr const char* Name = "Pebblewick Software";
inline constexpr const char* TagLine = QT_TRANSLATE_NOOP("maker", "Games for little hands");
inline constexpr const char* Copyright = "Copyright \u00A9 2026 Pebblewick Software";
inline constexpr const char* WebAddress = "www.pebblewick.example";
inline constexpr const char* HomePage = "https://www.pebblewick.example/";

inline constexpr const char* AppTitle = "Tessaro 4.0";

}  // namespace maker
