/*
 * Registers a Qt accessibility factory that decides, by class name, how the game's widgets look to
 * assistive tools. Form windows, and plain QWidgets flagged through exposeShownChildrenOnly, list
 * only their visible non-window children. Board cells that take Tab focus become buttons whose
 * press action emits the cell's pressed signal; other pictures become graphics. Every other widget
 * gets null, which leaves it to Qt's own descriptions.
 */
#include "accessible.h"

#include <QAccessibleWidget>
#include <QVariant>

#include "form.h"
#include "picturebox.h"

namespace platform {
namespace {

// Dynamic property name: exposeShownChildrenOnly sets it, and describe reads it when Qt builds the
// container's interface.
const char* const kShownOnly = "tessaroShownChildrenOnly";

// Lists only the children that are shown.
class ShownChildren : public QAccessibleWidget {
  public:
    ShownChildren(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    // The shown list is rebuilt on each call, so indexes shift whenever a child is shown or hidden
    // between calls.
    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> list = shown();
        // An index outside the current shown list yields null rather than a stale child.
        return index >= 0 && index < list.size()
                   ? QAccessible::queryAccessibleInterface(list[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A child that is not a shown direct child gets -1 from indexOf, the same answer as a null
        // child.
        return child ? int(shown().indexOf(child->object())) : -1;
    }

  private:
    QList<QWidget*> shown() const {
        QList<QWidget*> out;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // Child top-level windows and children hidden with hide() are left out.
            if (w && !w->isWindow() && !w->isHidden()) {
                out << w;
            }
        }
        return out;
    }
};

// A board cell: a button whose press is the left press a child makes on it.
class CellAccessible : public QAccessibleWidget {
  public:
    explicit CellAccessible(PictureBox* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    QStringList actionNames() const override {
        // The press action comes first, ahead of the base widget's own actions.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            emit static_cast<PictureBox*>(widget())->pressed(1, Qt::NoModifier);
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* describe(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) {
        return nullptr;
    }
    if (className == QLatin1String("platform::FormWindow")) {
        // Its name is its caption, or the accessible name of a window that has none.
        return new ShownChildren(w, QAccessible::Window);
    }
    if (className == QLatin1String("platform::PictureBox")) {
        // StrongFocus includes the TabFocus bit, so a cell with it becomes a button; a ClickFocus
        // or NoFocus cell stays a plain graphic.
        if (w->focusPolicy() & Qt::TabFocus) {
            return new CellAccessible(static_cast<PictureBox*>(w));
        }
        return new QAccessibleWidget(w, QAccessible::Graphic);
    }
    if (className == QLatin1String("platform::ImageBox")) {
        return new QAccessibleWidget(w, QAccessible::Graphic);
    }
    // Requires both this exact class name and the property, so other QWidgets keep Qt's default
    // description.
    if (className == QLatin1String("QWidget") && w->property(kShownOnly).toBool()) {
        return new ShownChildren(w, QAccessible::Grouping);
    }
    return nullptr;
}

}  // namespace

void installAccessibility() {
    // A function-local static runs its initializer once, so repeated calls register the factory
    // only once.
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    Q_UNUSED(installed);
}

void exposeShownChildrenOnly(QWidget* container) {
    container->setProperty(kShownOnly, true);
}

}  // namespace platform
