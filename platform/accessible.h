// What a screen reader finds in the game's windows: each window named by its caption, the
// board's cells as buttons that can be pressed, pictures named, and nothing that is hidden.
#pragma once

class QWidget;

namespace platform {

// Registers the game's accessibility descriptions; safe to call more than once.
void installAccessibility();

// A screen reader sees only the children of `container` that are shown: hidden holders of
// pictures are data, not part of the window.
void exposeShownChildrenOnly(QWidget* container);

}  // namespace platform
