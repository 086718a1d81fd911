#include "hint.h"

#include <QHideEvent>

#include "desktop/fonts.h"
#include "widgets/captionbar.h"
#include "widgets/controls.h"
#include "widgets/zoom.h"
#include "windows/placement.h"

Hint::Hint(QWidget* main) : QWidget(main, Qt::Window) {
    // The window draws its own thin caption: a window manager's frame, with the icon and buttons
    // it adds, leaves too little room for the title.
    //
    // On Wayland a client cannot place a top-level window: the compositor puts a tool window
    // where it likes (weston centres it over the game window, on its Back, Next and hint
    // buttons). What xdg-shell lets a client place is a popup, at an offset from its parent
    // surface; Qt 6.4 makes an xdg_popup without a grab of a ToolTip window with a transient
    // parent, at the offset of its position from the parent's. So there the hint is that popup
    // of the game window, put beside the board as on X11: it moves with the game window and
    // takes no keyboard focus (a grab would close it at the first click elsewhere). Qt 6.4 asks
    // for no constraint adjustment, so a compositor does not slide it back should the game
    // window stand at the screen's right edge.
    const Qt::WindowFlags kind = onWayland() ? Qt::ToolTip : Qt::Tool;
    QWidget* w = this;
    setWindowFlags(kind | Qt::FramelessWindowHint);
    setUpWindow(w, "Hint", {231, 255}, QColor(0xC6, 0xBD, 0xB5));
    w->setWindowTitle(tr(" Your Tessaro Hint ! "));
    QWidget* client = frameWithCaption(w, {231, 255});
    imgHint_ = makeImage(client, "imgHint", {16, 16, 200, 200});
    imgHint_->setStretch(true);
    imgHint_->setFixedSingleBorder(true);
    imgHint_->setAccessibleName(tr("The whole picture"));
    command1_ = makeButton(client, "Command1", {71, 224, 89, 25}, tr("Close"),
                           QColor(0xFF, 0xFF, 0x80), desktop::font("MS Sans Serif", 8.25, true));
    connect(command1_, &ClassicButton::Click, this, &Hint::Command1_Click);
    laidOut_ = size();
    // The frame (caption bar and client area) and the client's controls, each as laid out.
    frameZoom_ = std::make_unique<Zoom>(w);
    clientZoom_ = std::make_unique<Zoom>(client);
}

Hint::~Hint() = default;

void Hint::setScale(qreal scale) {
    if (auto* bar = findChild<CaptionBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        bar->setScale(scale);
    }
    frameZoom_->apply(scale);
    clientZoom_->apply(scale);
}

void Hint::setSource(const QImage& picture) {
    source_ = picture;
    imgHint_->setPicture(Picture::fromImage(picture));
}

void Hint::open(const QRect& room) {
    if (!isVisible()) {
        imgHint_->setPicture(Picture::fromImage(source_));
        // Beside the board, so the child can look from one to the other.
        placeBesideMain(this, parentWidget(), room);
    }
    show();
    raise();
    activateWindow();
}

void Hint::Command1_Click() {
    imgHint_->setPicture(Picture());
    close();
}

void Hint::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (!e->spontaneous()) {  // closed, not minimised with the game
        emit hidden();
    }
}
