// Where the small windows open: by the game window when it is up, else on the screen.
#pragma once

#include <QWidget>

// Whether the windows are on a Wayland compositor, where a client cannot place its top-level
// windows nor learn where they are.
bool onWayland();

// Over the middle of the game window, kept whole on its screen.
void centreOnMain(QWidget* window, const QWidget* main);
void centreOnScreen(QWidget* window);
// Beside the game window where the screen has room (right, else left, else below), never over
// the board. On Wayland, where the room cannot be known, right of it. Over a full-screen game,
// at the top of `room` (global) where the game keeps one free for it, else in its top right
// corner.
void placeBesideMain(QWidget* window, const QWidget* main, const QRect& room = {});
