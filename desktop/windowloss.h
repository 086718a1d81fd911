// A window destroyed from outside (a tool, a compositor's cleanup) is lost for good: it is
// closed as if the player had asked, so the game does not run on with no window.
#pragma once

#include <QWidget>

namespace desktop {

void closeWhenDestroyedOutside(QWidget* window);

}  // namespace desktop
