// The board as a screen reader finds it: a group of cells, each a button named for what it
// shows ("tile 6 of 16, row 2, column 3, in place") whose press is a child's left press.
#pragma once

#include <QAccessible>
#include <QString>

class BoardView;
class QObject;

// The accessibility factory: describes a BoardView, and nothing else.
QAccessibleInterface* describeBoard(const QString& className, QObject* object);
// Tells a screen reader that `cell` of `view` changed (its name) or took the focus.
void announce(BoardView* view, int cell, QAccessible::Event type);
