#include "hint.h"

#include "platform/captionbar.h"
#include "platform/fonts.h"
#include "windows/controls.h"
#include "windows/placement.h"

platform::FormWindow* Hint::createWindow() {
    // The window draws its own thin caption: a window manager's frame, with the icon and buttons
    // it adds, leaves too little room for the title.
    auto* w = makeFormWindow(this, Qt::Tool | Qt::FramelessWindowHint, "Hint", {231, 255},
                             QColor(0xC6, 0xBD, 0xB5));
    w->setWindowTitle(tr(" Your Tessaro Hint ! "));
    ownedByMain(w);
    QWidget* client = platform::frameWithCaption(w, {231, 255});
    imgHint_ = makeImage(client, "imgHint", {16, 16, 200, 200});
    imgHint_->setStretch(true);
    imgHint_->setFixedSingleBorder(true);
    imgHint_->setAccessibleName(tr("The whole picture"));
    command1_ = makeButton(client, "Command1", {71, 224, 89, 25}, tr("Close"),
                           QColor(0xFF, 0xFF, 0x80), platform::font("MS Sans Serif", 8.25, true));
    connect(command1_, &platform::ClassicButton::Click, this, &Hint::Command1_Click);
    return w;
}

void Hint::windowDestroyed() {
    imgHint_ = nullptr;
    command1_ = nullptr;
}

platform::ImageBox* Hint::imgHint() {
    Load();
    return imgHint_;
}

platform::ClassicButton* Hint::Command1() {
    Load();
    return command1_;
}

void Hint::Form_Load() {
    imgHint()->setPicture(source_);
}

void Hint::setSource(const platform::Picture& picture) {
    source_ = picture;
    imgHint()->setPicture(picture);
}

void Hint::Command1_Click() {
    imgHint()->setPicture(platform::Picture());
    Unload();
}

void Hint::aboutToShow() {
    // Loaded hidden by the first deal, before Main was on screen: place it when it appears,
    // beside the board so the child can look from one to the other.
    placeBesideMain(window());
}
