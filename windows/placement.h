// Where the small windows open: centred on the game window when it is up, else on the screen.
#pragma once

#include <QWidget>

void centreOnMain(QWidget* window);
void centreOnScreen(QWidget* window);
