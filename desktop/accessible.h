// What a screen reader finds in the game's windows: each window named by its caption, pictures
// named, and nothing that is hidden.
#pragma once

class QWidget;

namespace desktop {

// Registers the game's accessibility descriptions; safe to call more than once.
void installAccessibility();

// A top-level window of the game: a window named by its caption (or its accessible name), in
// which a screen reader sees only the children that are shown.
void exposeAsGameWindow(QWidget* window);

}  // namespace desktop
