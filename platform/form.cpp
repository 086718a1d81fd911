#include "form.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QTimer>
#include <map>

#include <xcb/xcb.h>

#include "accessible.h"
#include "events.h"

namespace platform {
namespace {

struct Registry {
    std::map<std::type_index, std::unique_ptr<Form>> forms;
    std::vector<Form*> order;  // creation order, for a tidy unload at the end
    QPointer<Form> lastActive;
    std::function<void()> onLastUnloaded = [] { QCoreApplication::exit(0); };
};

Registry& registry() {
    static Registry r;
    return r;
}

// Drops the clicks and keys that reach any window while it is installed.
class InputDropper : public QObject {
  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::ContextMenu:
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

// A window destroyed from outside (a tool, a compositor's cleanup) is lost for good: its
// form is closed as if the player had asked, so the game does not run on with no window.
class WindowLossWatch : public QAbstractNativeEventFilter {
  public:
    static void ensureInstalled() {
        static WindowLossWatch* watch = nullptr;
        if (!watch && qApp) {
            watch = new WindowLossWatch;
            qApp->installNativeEventFilter(watch);
        }
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) {
            return false;
        }
        const auto* gone = static_cast<const xcb_destroy_notify_event_t*>(message);
        for (Form* f : registry().order) {
            if (f->window_ && f->window_->testAttribute(Qt::WA_WState_Created) &&
                f->window_->internalWinId() == gone->window) {
                // After the window system's event is done with, never from inside it.
                QTimer::singleShot(0, f, [f] {
                    if (f->window_) {
                        f->closeRequested();
                    }
                });
            }
        }
        return false;
    }
};

Form* findForm(std::type_index type) {
    auto& forms = registry().forms;
    auto it = forms.find(type);
    return it == forms.end() ? nullptr : it->second.get();
}

void registerForm(std::type_index type, std::unique_ptr<Form> form) {
    registry().order.push_back(form.get());
    registry().forms[type] = std::move(form);
}

int loadedFormCount() {
    int n = 0;
    for (const auto& [type, f] : registry().forms) {
        n += f->isLoaded() ? 1 : 0;
    }
    return n;
}

void unloadAllForms() {
    auto& r = registry();
    const auto handler = r.onLastUnloaded;
    r.onLastUnloaded = [] {};
    for (auto it = r.order.rbegin(); it != r.order.rend(); ++it) {
        Form* f = *it;
        if (f->window_) {
            f->window_->hide();
            delete f->window_.data();
            f->windowDestroyed();
        }
    }
    r.forms.clear();
    r.order.clear();
    r.onLastUnloaded = handler;
}

void setLastFormUnloadedHandler(std::function<void()> handler) {
    registry().onLastUnloaded = std::move(handler);
}

FormWindow::FormWindow(Form* form, Qt::WindowFlags flags) : QWidget(nullptr, flags), form_(form) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    WindowLossWatch::ensureInstalled();
    installAccessibility();
}

void FormWindow::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    emit hidden();
}

bool FormWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        // A stale activation from the window system must not reach a window under a modal one.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == this) {
            form_->activated();
        }
    }
    return QWidget::event(e);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The window is destroyed by Unload, not by Qt, so the form decides.
    e->ignore();
    form_->closeRequested();
}

Form::Form() {
    onHeldStillEnded(this, [this] { carryOutWaitingClose(); });
}

Form::~Form() {
    if (window_) {
        delete window_.data();
    }
}

bool Form::busy() const {
    return cuePlaying();
}

void Form::Load() {
    if (window_) {
        return;
    }
    window_ = createWindow();
    if (hasCaption_) {
        window_->setWindowTitle(caption_);
    }
    applyPointer();
    Form_Load();
}

QWidget* Form::window() {
    Load();
    return window_;
}

void Form::Show(int modal) {
    Load();
    if (!window_) {
        return;  // Form_Load unloaded it again
    }
    if (!window_->isVisible()) {
        aboutToShow();
    }
    if (modal == 0) {
        window_->show();
        window_->raise();
        window_->activateWindow();
        activated();
        return;
    }
    // Input the window system kept back during a cue reaches its windows before this one
    // comes up: a close asked for meanwhile is carried out, and the clicks and keys, which the
    // modal window would block anyway, are dropped.
    {
        InputDropper dropper;
        qApp->installEventFilter(&dropper);
        if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
            dispatcher->wakeUp();
        }
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&dropper);
        for (Form* f : registry().order) {
            f->carryOutWaitingClose();
        }
        if (!window_) {
            return;  // the player left: this window is not wanted any more
        }
    }
    QPointer<Form> previous = registry().lastActive;
    QPointer<FormWindow> w = window_;
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    w->raise();
    w->activateWindow();
    activated();
    // Ends when the window is unloaded or hidden.
    QEventLoop loop;
    connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
    connect(w, &FormWindow::hidden, &loop, [&loop, w] {
        if (!w || !w->isVisible()) {
            loop.quit();  // not for a minimised window, which is still shown
        }
    });
    connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    connect(qApp, &QApplication::lastWindowClosed, &loop, &QEventLoop::quit);
    if (w && w->isVisible()) {
        loop.exec();
    }
    if (w) {
        w->setWindowModality(Qt::NonModal);
    }
    // The window underneath becomes the active one again.
    if (previous && previous->window_ && previous->window_->isVisible()) {
        previous->window_->activateWindow();
        previous->activated();
    }
}

void Form::Hide() {
    if (window_) {
        window_->hide();
    }
}

void Form::Unload() {
    if (!window_) {
        return;
    }
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0 || !window_) {
        return;
    }
    closeWaiting_ = false;
    FormWindow* w = window_;
    window_ = nullptr;
    // Clicks and keys the window system had queued behind the close still find the window
    // until it is deleted; a disabled one takes none, so they cannot touch a control, which
    // would load the form again, unseen, and keep the program running with no window.
    w->setEnabled(false);
    w->hide();
    w->deleteLater();
    windowDestroyed();
    if (registry().lastActive == this) {
        registry().lastActive = nullptr;
    }
    emit unloaded();
    // Checked once the running handler is over: START unloads its own window before it
    // loads the next one, and the program must not end in between.
    QTimer::singleShot(0, qApp, [] {
        if (loadedFormCount() == 0) {
            registry().onLastUnloaded();
        }
    });
}

void Form::closeRequested() {
    if (busy()) {
        // Mid-deal or mid-cue: close once it is over rather than pull the window away.
        closeWaiting_ = true;
        return;
    }
    Unload();
}

void Form::carryOutWaitingClose() {
    if (closeWaiting_ && window_ && !busy()) {
        Unload();
    }
}

void Form::activated() {
    auto& r = registry();
    if (r.lastActive == this) {
        return;  // coming back from another program is no activation of ours
    }
    r.lastActive = this;
    Form_Activate();
}

bool Form::isActiveForm() const {
    return registry().lastActive == this;
}

QString Form::Caption() const {
    return window_ ? window_->windowTitle() : caption_;
}

void Form::setCaption(const QString& text) {
    caption_ = text;
    hasCaption_ = true;
    if (window_) {
        window_->setWindowTitle(text);
    }
}

void Form::setMousePointer(int kind) {
    mousePointer_ = kind;
    applyPointer();
}

void Form::setMouseIcon(const Picture& icon) {
    mouseIcon_ = icon;
    applyPointer();
}

void Form::applyPointer() {
    if (!window_) {
        return;
    }
    if (mousePointer_ == 99 && !mouseIcon_.isEmpty()) {
        const QImage img = mouseIcon_.image();
        // The tile hangs centred under the pointer, so the child sees what they carry.
        window_->setCursor(QCursor(QPixmap::fromImage(img), img.width() / 2, img.height() / 2));
    } else {
        window_->unsetCursor();
    }
}

}  // namespace platform
