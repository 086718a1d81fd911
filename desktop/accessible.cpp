/*
 * Lets a screen reader see the game's windows as the game wants. The factory is installed once and
 * is consulted for each widget: a top-level window marked with the game-window property gets an
 * interface that lists only its shown children, an ImageBox is reported as a graphic, and anything
 * else gets nullptr, so Qt describes it as usual.
 */
#include "accessible.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace desktop {
namespace {

const char* const kGameWindow = "tessaroGameWindow";

// Lists only the children that are shown.
class ShownChildren : public QAccessibleWidget {
  public:
    ShownChildren(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    // The list is rebuilt on every call, so counts and indices follow widgets being shown or
    // hidden at once.
    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> list = shown();
        return index >= 0 && index < list.size()
                   ? QAccessible::queryAccessibleInterface(list[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A child that is hidden, a separate window or not ours is absent from the list, so
        // indexOf gives -1.
        return child ? int(shown().indexOf(child->object())) : -1;
    }

  private:
    QList<QWidget*> shown() const {
        QList<QWidget*> out;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !w->isHidden()) {
                out << w;
            }
        }
        return out;
    }
};

QAccessibleInterface* describe(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) {
        return nullptr;
    }
    // Only a top-level window with the property matches; a child widget carrying it is described
    // as usual.
    if (w->isWindow() && w->property(kGameWindow).toBool()) {
        // Its name is its caption, or the accessible name of a window that has none.
        return new ShownChildren(w, QAccessible::Window);
    }
    if (className == QLatin1String("ImageBox")) {
        return new QAccessibleWidget(w, QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

void installAccessibility() {
    // The static's initializer runs once, so repeated calls never install the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    Q_UNUSED(installed);
}

void exposeAsGameWindow(QWidget* window) {
    // The factory goes in before the property is set, so the window is described as a game window.
    installAccessibility();
    window->setProperty(kGameWindow, true);
}

}  // namespace desktop
