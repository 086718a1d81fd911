// A window's life: created on first reference, loaded (controls made, still hidden) on first
// use, shown, activated, unloaded. The program ends when no window is loaded.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <typeindex>

#include "picture.h"

namespace platform {

class Form;

// The top-level widget of a form; tells its form about activation and closing.
class FormWindow : public QWidget {
    Q_OBJECT
  public:
    FormWindow(Form* form, Qt::WindowFlags flags);

  signals:
    void hidden();

  protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    Form* form_;
};

class Form : public QObject {
    Q_OBJECT
  public:
    ~Form() override;

    // Creates the window and its controls and runs Form_Load; a loaded form is left alone.
    void Load();
    bool isLoaded() const { return window_ != nullptr; }
    // Shows the window and returns; Show(1) returns once it is unloaded or hidden, and the
    // other windows take no input meanwhile.
    void Show(int modal = 0);
    void Hide();
    // Runs Form_Unload and destroys the window; an unloaded form is left alone.
    void Unload();
    // The window, loading the form first: touching a control loads an unloaded form.
    QWidget* window();

    QString Caption() const;
    void setCaption(const QString& text);

    // 0: the default pointer; 99: the picture in MouseIcon.
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int kind);
    Picture MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const Picture& icon);

    // Whether this form is the one the player worked in last.
    bool isActiveForm() const;

  signals:
    void unloaded();

  protected:
    Form();

    virtual void Form_Initialize() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload(int& cancel) { Q_UNUSED(cancel); }
    // Makes the top-level window with all controls.
    virtual FormWindow* createWindow() = 0;
    // The controls are gone: forget pointers to them.
    virtual void windowDestroyed() {}
    // True while the form is in the middle of something a close must wait for.
    virtual bool busy() const;
    // Runs as a hidden window is about to appear (a place to position it).
    virtual void aboutToShow() {}

  private:
    friend class FormWindow;
    template <class F>
    friend F& form();
    friend void unloadAllForms();

    friend class WindowLossWatch;

    void initialize() { Form_Initialize(); }
    void activated();
    void closeRequested();
    void carryOutWaitingClose();
    void applyPointer();

    QPointer<FormWindow> window_;
    int mousePointer_ = 0;
    Picture mouseIcon_;
    QString caption_;
    bool hasCaption_ = false;
    bool closeWaiting_ = false;  // asked to close while busy: done once the stretch ends
};

// The forms of the program, reached by class: the first reference creates the form and runs
// its Form_Initialize.
Form* findForm(std::type_index type);
void registerForm(std::type_index type, std::unique_ptr<Form> form);

template <class F>
F& form() {
    if (Form* existing = findForm(typeid(F))) {
        return static_cast<F&>(*existing);
    }
    auto created = std::make_unique<F>();
    F& ref = *created;
    registerForm(typeid(F), std::move(created));
    ref.initialize();
    return ref;
}

// Whether a form of this class exists (has been referenced), without creating it.
template <class F>
bool formExists() {
    return findForm(typeid(F)) != nullptr;
}

// How many forms are loaded; the program ends when this drops to 0.
int loadedFormCount();
// Unloads and forgets every form (for tests and the end of the program).
void unloadAllForms();
// Called once no form is loaded; by default it quits the application's event loop.
void setLastFormUnloadedHandler(std::function<void()> handler);

}  // namespace platform
