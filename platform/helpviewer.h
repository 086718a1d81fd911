// Our help viewer: shows topics of the game's HTML help file in a window of its own.
#pragma once

#include <QString>

class QWidget;

namespace platform {

class HelpWindow;

// Opens (or brings forward) the viewer on `helpFile`: the contents for HELP_CONTENTS (3), the
// topic marked with `context` for HELP_CONTEXT (1). A missing file or topic is said plainly by
// the viewer itself; the caller is never told and never fails. Any other command shows the
// contents, the most useful page to land on. The first time the viewer opens it is placed
// beside `beside` (the game window), in sight and clear of it where the screen has room.
void showHelp(const QString& helpFile, qint16 command, qint32 context,
              const QWidget* beside = nullptr);

// The one viewer window, or nullptr before the first request. For tests.
HelpWindow* helpWindow();

// Closes and forgets the viewer; the next request opens a fresh one. The game calls this on
// its way out, tests between cases.
void closeHelp();

}  // namespace platform
