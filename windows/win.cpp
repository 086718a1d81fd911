#include "win.h"

#include "core/gallery.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "windows/main.h"
#include "windows/placement.h"

platform::FormWindow* Win::createWindow() {
    auto* w = new platform::FormWindow(this, Qt::Tool | Qt::FramelessWindowHint);
    w->setObjectName("Win");
    w->setFixedSize(217, 103);
    w->setFont(platform::font("MS Sans Serif", 8.25));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    w->setPalette(pal);
    w->setAutoFillBackground(true);

    auto* label = new QLabel(QStringLiteral("You Win !"), w);
    label->setObjectName("Label1");
    label->setGeometry(12, 8, 193, 49);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(platform::font("Impact", 27.75));
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setAutoFillBackground(true);
    QPalette lp = label->palette();
    lp.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x00));
    lp.setColor(QPalette::WindowText, QColor(0x62, 0x7C, 0x88));
    label->setPalette(lp);

    const platform::Picture smiley =
        platform::Picture::fromFile(QStringLiteral(":/art/smiley.png"));
    for (int i = 0; i < 3; ++i) {
        auto* img = new platform::ImageBox(w);
        img->setObjectName(QStringLiteral("Image1_%1").arg(i));
        img->setGeometry(16 + 40 * i, 64, 32, 32);
        img->setPicture(smiley);
    }

    command1_ = new platform::ClassicButton(w);
    command1_->setObjectName("Command1");
    command1_->setGeometry(144, 64, 57, 33);
    command1_->setText(QStringLiteral("OK !"));
    command1_->setBackColor(QColor(0xE0, 0xE0, 0xE0));
    command1_->setFont(platform::font("Comic Sans MS", 12));
    connect(command1_, &platform::ClassicButton::Click, this, &Win::Command1_Click);
    command1_->setFocus();

    centreOnMain(w);
    return w;
}

void Win::windowDestroyed() {
    command1_ = nullptr;
}

platform::ClassicButton* Win::Command1() {
    Load();
    return command1_;
}

void Win::Command1_Click() {
    Main& main = platform::form<Main>();
    main.Pn = core::nextPicture(main.Pn);
    main.Picture1()->setPicture(main.picStore(main.Pn)->picture());
    main.Puzzle();
    Unload();
}
