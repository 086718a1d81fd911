// BoardView's input: presses, touches, keys and the keyboard focus on the cells.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>

#include "widgets/boardaccessible.h"
#include "widgets/boardview.h"

void BoardView::setFocusCell(int i) {
    if (i < 0 || i >= board_.cellCount() || i == focus_) {
        return;
    }
    updateCell(focus_);
    focus_ = i;
    updateCell(focus_);
    announceFocus();
}

void BoardView::announceFocus() {
    if (hasFocus()) {
        announce(this, focus_, QAccessible::Focus);
    }
}

bool BoardView::event(QEvent* e) {
    // A finger: down on a cell is a press there, and lifted over another cell a second press
    // there, so a drag swaps two tiles and a tap then a tap does what two clicks do. Lifted
    // over its own cell or off the board, the tile stays carried, as after a tap.
    switch (e->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: {
            auto* touch = static_cast<QTouchEvent*>(e);
            e->accept();
            if (touch->points().isEmpty()) {
                return true;
            }
            const QPoint at = touch->points().constFirst().position().toPoint();
            const int cell = cellAt(at);
            if (e->type() == QEvent::TouchBegin) {
                touchCell_ = -1;
                if (cell >= 0) {
                    touchCell_ = cell;
                    touchAt_ = at;
                    focusByMouse_ = true;
                    setFocusCell(cell);
                    setFocus(Qt::MouseFocusReason);
                    emit cellPressed(cell, Qt::LeftButton);
                }
            } else if (touchCell_ >= 0) {
                touchAt_ = at;
                if (e->type() == QEvent::TouchEnd && cell >= 0 && cell != touchCell_) {
                    emit cellPressed(cell, Qt::LeftButton);
                }
                if (e->type() != QEvent::TouchUpdate) {
                    touchCell_ = -1;
                }
            }
            update();
            return true;
        }
        default:
            return QWidget::event(e);
    }
}

void BoardView::mousePressEvent(QMouseEvent* e) {
    const int cell = cellAt(e->position().toPoint());
    if (cell < 0) {
        return;
    }
    // Keyboard play goes on from the clicked cell, without the frame until a key is used.
    focusByMouse_ = true;
    setFocusCell(cell);
    setFocus(Qt::MouseFocusReason);
    updateCell(focus_);
    emit cellPressed(cell, e->button());
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double-click is no press: by default it would come here as one
    // more, and drop a tile only to pick it up again.
    e->accept();
}

void BoardView::keyPressEvent(QKeyEvent* e) {
    if (focusByMouse_) {
        focusByMouse_ = false;
        updateCell(focus_);
    }
    const core::Grid& grid = board_.grid();
    switch (e->key()) {
        case Qt::Key_Left:
            setFocusCell(grid.neighbour(focus_, -1, 0));
            break;
        case Qt::Key_Right:
            setFocusCell(grid.neighbour(focus_, 1, 0));
            break;
        case Qt::Key_Up:
            setFocusCell(grid.neighbour(focus_, 0, -1));
            break;
        case Qt::Key_Down:
            setFocusCell(grid.neighbour(focus_, 0, 1));
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit cellPressed(focus_, Qt::LeftButton);  // exactly what a left press does
            break;
        default:
            QWidget::keyPressEvent(e);  // left unhandled, so the window's own keys still work
            return;
    }
    e->accept();
}

bool BoardView::focusNextPrevChild(bool next) {
    // Tab walks the cells before it leaves the board.
    const int target = focus_ + (next ? 1 : -1);
    if (hasFocus() && target >= 0 && target < board_.cellCount()) {
        focusByMouse_ = false;
        setFocusCell(target);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void BoardView::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    switch (e->reason()) {
        case Qt::TabFocusReason:
            focus_ = 0;
            focusByMouse_ = false;
            break;
        case Qt::BacktabFocusReason:
            focus_ = board_.cellCount() - 1;
            focusByMouse_ = false;
            break;
        case Qt::MouseFocusReason:
            focusByMouse_ = true;
            break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            break;  // the focus coming back keeps the frame as it was
        default:
            focusByMouse_ = false;
    }
    update();
    announceFocus();
}

void BoardView::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    updateCell(focus_);
}
