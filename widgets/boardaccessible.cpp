/*
 * Shows a BoardView to screen readers as a grouping with one button-like child per cell.
 * describeBoard is the factory that wraps the view. BoardAccessible makes each CellAccessible the
 * first time that cell is asked for, registers it, and keeps its id until the board's interface is
 * deleted. Each cell reads its name, rect and focus from the view through a QPointer, so it
 * reports itself invalid once the view is gone.
 */
#include "widgets/boardaccessible.h"

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPointer>

#include "widgets/boardview.h"

namespace {

// A cell as a screen reader finds it: a button whose press is a child's left press.
class CellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    CellAccessible(BoardView* view, int index) : view_(view), index_(index) {}

    // After the board shrinks, cells past the new count stay registered but report themselves
    // invalid.
    bool isValid() const override { return view_ && index_ < view_->board().cellCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return view_ && t == QAccessible::Name ? view_->cellName(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!view_) {
            return {};
        }
        const QRect r = view_->cellRect(index_);
        // cellRect is in widget coordinates; screen readers want screen coordinates, so only the
        // top-left is mapped and the size is kept.
        return QRect(view_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        if (view_) {
            s.invisible = !view_->isVisible();
            // Focused only while the view has the keyboard focus and its frame is on this cell.
            s.focused = view_->hasFocus() && view_->focusCell() == index_;
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override {
        if (!view_) {
            return;
        }
        if (name == pressAction()) {
            // Emits the same signal as a left click, so the game cannot tell the two apart.
            emit view_->cellPressed(index_, Qt::LeftButton);
        } else if (name == setFocusAction()) {
            view_->setFocusCell(index_);
            // OtherFocusReason takes focusInEvent's default branch, so the frame shows and the
            // focus is announced.
            view_->setFocus(Qt::OtherFocusReason);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<BoardView> view_;
    int index_;
};

// The board: a group of cells, made once each and kept as long as the view.
class BoardAccessible : public QAccessibleWidget {
  public:
    explicit BoardAccessible(BoardView* view) : QAccessibleWidget(view, QAccessible::Grouping) {}
    // Deletes every cell interface this board registered, whether or not its cell still exists.
    ~BoardAccessible() override {
        for (QAccessible::Id id : std::as_const(ids_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    // Follows the board's current count, not the cached ids.
    int childCount() const override { return view()->board().cellCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // A bigger board: more cells. Those a smaller one has no more stay made but invalid.
        if (ids_.size() < childCount()) {
            ids_.resize(childCount());
        }
        // Slots added by resize hold 0, which marks a cell not yet made.
        if (!ids_[index]) {
            ids_[index] = QAccessible::registerAccessibleInterface(
                new CellAccessible(const_cast<BoardView*>(view()), index));
        }
        return QAccessible::accessibleInterface(ids_[index]);
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (int i = 0; i < int(ids_.size()); ++i) {
            if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == c) {
                return i;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The coordinates come in screen space; off the board cellAt gives -1, and child turns
        // that into nullptr.
        return child(view()->cellAt(view()->mapFromGlobal(QPoint(x, y))));
    }
    QAccessibleInterface* focusChild() const override {
        return view()->hasFocus() ? child(view()->focusCell()) : nullptr;
    }

  private:
    BoardView* view() const { return static_cast<BoardView*>(widget()); }
    // Mutable because the const child() fills this cache on demand.
    mutable QList<QAccessible::Id> ids_;
};

}  // namespace

QAccessibleInterface* describeBoard(const QString& className, QObject* object) {
    if (className == QLatin1String("BoardView")) {
        // A matching class name alone is not enough; the cast makes sure the object really is a
        // BoardView.
        if (auto* view = qobject_cast<BoardView*>(object)) {
            return new BoardAccessible(view);
        }
    }
    return nullptr;
}

void announce(BoardView* view, int cell, QAccessible::Event type) {
    // No event is built unless an accessibility client is listening; the child index names the
    // cell, which BoardAccessible::child resolves.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(view, type);
        event.setChild(cell);
        QAccessible::updateAccessibility(&event);
    }
}
