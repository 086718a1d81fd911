// Our help viewer: shows topics of the game's HTML help file in a window of its own.
#pragma once

#include <QString>

namespace platform {

// Opens (or brings forward) the viewer on `helpFile`: the contents for HELP_CONTENTS (3), the
// topic marked with `context` for HELP_CONTEXT (1). A missing file or topic is said plainly by
// the viewer itself; the caller is never told and never fails.
void showHelp(const QString& helpFile, qint16 command, qint32 context);

}  // namespace platform
