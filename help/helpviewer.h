// Our help viewer: shows topics of the game's HTML help file in a window of its own.
#pragma once

#include <QString>

#include "desktop/services.h"

class QWidget;

namespace help {

class HelpWindow;

// The places the game's menus open the help at.
enum class HelpTopic { Contents, Ordering, License };

// Opens (or brings forward) the viewer on the game's help file, in the player's language where
// there is a page for it, at `topic`. A missing file or topic is said plainly by the viewer
// itself; the caller is never told and never fails. Links to the web open through `services`.
// The first time the viewer opens it is placed beside `beside` (the game window), in sight and
// clear of it where the screen has room. `scale` is the game's own (full screen), which the
// viewer's size follows.
void showHelp(const desktop::Services& services, HelpTopic topic, const QWidget* beside = nullptr,
              qreal scale = 1.0);

// The same on any help file, at the topic marked with `anchor` (the contents when empty).
void showHelpFile(const desktop::Services& services, const QString& helpFile, const QString& anchor,
                  const QWidget* beside = nullptr, qreal scale = 1.0);

// The one viewer window, or nullptr before the first request. For tests.
HelpWindow* helpWindow();

// Closes and forgets the viewer; the next request opens a fresh one. The game calls this on
// its way out, tests between cases.
void closeHelp();

}  // namespace help
