// Where the small windows open and whom they belong to: the game window when it is up, else
// the screen.
#pragma once

#include <QWidget>

// Whether the windows are on a Wayland compositor, where a client cannot place its top-level
// windows nor learn where they are.
bool onWayland();

void centreOnMain(QWidget* window);
void centreOnScreen(QWidget* window);
// Beside the game window where the screen has room (right, else left, else below), never over
// the board. On Wayland, where the room cannot be known, right of it.
void placeBesideMain(QWidget* window);
// Makes a top-level window belong to the game window: the window system keeps it above the
// game and with it (a transient window, on X11 and on Wayland), and out of the taskbar when
// it is a tool window.
void ownedByMain(QWidget* window);
