#include "win.h"

#include <QKeyEvent>

#include "desktop/fonts.h"
#include "widgets/controls.h"
#include "widgets/zoom.h"
#include "windows/placement.h"

Win::Win(QWidget* main) : QDialog(main, Qt::Tool | Qt::FramelessWindowHint) {
    QWidget* w = this;
    setUpWindow(w, "Win", {217, 103}, QColor(0xE0, 0xE0, 0xE0));
    w->setAccessibleName(tr("You Win !"));  // no caption: what it says is its name
    QLabel* label =
        makeLabel(w, "Label1", tr("You Win !"), {12, 8, 193, 49}, desktop::font("Impact", 27.75),
                  QColor(0x62, 0x7C, 0x88), QColor(0xFF, 0xFF, 0x00), Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    for (int i = 0; i < 3; ++i) {
        makeImage(w, qPrintable(QStringLiteral("Image1_%1").arg(i)), {16 + 40 * i, 64, 32, 32},
                  QStringLiteral("smiley.png"));
    }
    command1_ = makeButton(w, "Command1", {144, 64, 57, 33}, tr("OK !"), QColor(0xE0, 0xE0, 0xE0),
                           desktop::font("Comic Sans MS", 12));
    connect(command1_, &ClassicButton::Click, this, &Win::Command1_Click);
    command1_->setFocus();
    zoom_ = std::make_unique<Zoom>(w);
}

Win::~Win() = default;

void Win::setScale(qreal scale) {
    zoom_->apply(scale);
    if (isVisible()) {
        centreOnMain(this, parentWidget());
    }
}

void Win::open() {
    // Over the game window, never alone: the player may have minimised the game while the
    // fanfare played (a window manager keeps a modal window of a minimised window up and
    // sends the restore of the game to it, so the game itself would stay minimised).
    restoreOwner();
    centreOnMain(this, parentWidget());
    // The whole game waits, hint and About too, as for any message; nothing here waits on it.
    setWindowModality(Qt::ApplicationModal);
    command1_->setFocus();
    show();
    raise();
    activateWindow();
}

void Win::restoreOwner() {
    QWidget* owner = parentWidget();
    if (owner && owner->isVisible() && owner->isMinimized()) {
        owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
    }
}

void Win::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    const bool restored = e->type() == QEvent::WindowStateChange && !isMinimized();
    const bool activated = e->type() == QEvent::ActivationChange && isActiveWindow();
    QWidget* owner = parentWidget();
    if (isVisible() && (restored || activated) && owner && owner->isMinimized()) {
        // Brought back on its own (the restore of the game goes to its modal window): the
        // game comes back under it.
        restoreOwner();
        raise();
    }
}

void Win::done(int result) {
    QDialog::done(result);
    QWidget* owner = parentWidget();
    if (owner && owner->isVisible() && owner->isMinimized()) {
        restoreOwner();
        owner->raise();
        owner->activateWindow();
    }
}

void Win::keyPressEvent(QKeyEvent* e) {
    // Only OK or a close take it away: Escape is no answer to "You Win !".
    QWidget::keyPressEvent(e);
}

void Win::Command1_Click() {
    emit okClicked();
    done(Accepted);
}
