#include "hint.h"

#include "platform/fonts.h"
#include "windows/main.h"
#include "windows/placement.h"

platform::FormWindow* Hint::createWindow() {
    auto* w = new platform::FormWindow(
        this, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    w->setObjectName("Hint");
    w->setWindowTitle(QStringLiteral(" Your Tessaro Hint ! "));
    w->setFixedSize(231, 255);
    w->setFont(platform::font("MS Sans Serif", 8.25));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(0xC6, 0xBD, 0xB5));
    w->setPalette(pal);
    w->setAutoFillBackground(true);

    imgHint_ = new platform::ImageBox(w);
    imgHint_->setObjectName("imgHint");
    imgHint_->setGeometry(16, 16, 200, 200);
    imgHint_->setStretch(true);
    imgHint_->setFixedSingleBorder(true);

    command1_ = new platform::ClassicButton(w);
    command1_->setObjectName("Command1");
    command1_->setGeometry(71, 224, 89, 25);
    command1_->setText(QStringLiteral("Close"));
    command1_->setBackColor(QColor(0xFF, 0xFF, 0x80));
    command1_->setFont(platform::font("MS Sans Serif", 8.25, true));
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
    imgHint()->setPicture(platform::form<Main>().Picture1()->picture());
}

void Hint::Command1_Click() {
    imgHint()->setPicture(platform::Picture());
    Unload();
}

void Hint::aboutToShow() {
    // Loaded hidden by the first deal, before Main was on screen: place it when it appears.
    centreOnMain(window());
}
