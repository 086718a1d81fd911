#include "start.h"

#include <QLabel>

#include "maker.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "platform/shape.h"
#include "windows/main.h"
#include "windows/placement.h"

namespace {

QLabel* clearLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                   const QColor& colour, const QFont& font) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

}  // namespace

platform::FormWindow* Start::createWindow() {
    auto* w = new platform::FormWindow(this, Qt::Tool | Qt::FramelessWindowHint);
    w->setObjectName("Start");
    w->setFixedSize(581, 393);
    w->setFont(platform::font("MS Sans Serif", 8.25));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(0x97, 0xA9, 0x8B));
    w->setPalette(pal);
    w->setAutoFillBackground(true);

    // From the back to the front.
    auto* shape2 = new platform::Shape(platform::Shape::Rectangle, w);
    shape2->setObjectName("Shape2");
    shape2->setGeometry(344, -8, 249, 306);
    shape2->setFill(QColor(0xE0, 0xB8, 0x6B));
    shape2->setBorder(Qt::black, 0);

    auto* shape1 = new platform::Shape(platform::Shape::RoundedRectangle, w);
    shape1->setObjectName("Shape1");
    shape1->setGeometry(384, 32, 169, 233);
    shape1->setFill(QColor(0xF1, 0xF3, 0xF8));
    shape1->setBorder(Qt::black, 1);

    clearLabel(
        w, "Label1",
        QString::fromUtf8(maker::Name) + QStringLiteral("\n") + QString::fromUtf8(maker::TagLine),
        {400, 200, 137, 25}, QColor(0x4E, 0x6F, 0x83), platform::font("MS Sans Serif", 8.25, true));
    clearLabel(w, "Label4", QString::fromUtf8(maker::WebAddress), {392, 227, 145, 17},
               QColor(0x77, 0x97, 0xBB), platform::font("MS Sans Serif", 8.25));

    auto* badge = new platform::ImageBox(w);
    badge->setObjectName("Image2");
    badge->setGeometry(400, 64, 130, 130);
    badge->setPicture(platform::Picture::fromFile(QStringLiteral(":/art/start_badge.png")));

    auto* shape3 = new platform::Shape(platform::Shape::RoundedRectangle, w);
    shape3->setObjectName("Shape3");
    shape3->setGeometry(12, 304, 557, 81);
    shape3->setFill(QColor(0xE0, 0xE0, 0xE0));
    shape3->setBorder(Qt::black, 1);

    auto* title = new platform::ImageBox(w);
    title->setObjectName("Image1");
    title->setGeometry(0, 0, 350, 297);
    title->setPicture(platform::Picture::fromFile(QStringLiteral(":/art/start_title.png")));

    command1_ = new platform::ClassicButton(w);
    command1_->setObjectName("Command1");
    command1_->setGeometry(480, 320, 73, 25);
    command1_->setText(QStringLiteral("START"));
    command1_->setBackColor(QColor(0xE0, 0xE0, 0xE0));
    connect(command1_, &platform::ClassicButton::Click, this, &Start::Command1_Click);

    command2_ = new platform::ClassicButton(w);
    command2_->setObjectName("Command2");
    command2_->setGeometry(480, 352, 73, 25);
    command2_->setText(QStringLiteral("CANCEL"));
    command2_->setBackColor(QColor(0xE0, 0xE0, 0xE0));
    connect(command2_, &platform::ClassicButton::Click, this, &Start::Command2_Click);

    command1_->setFocus();
    centreOnScreen(w);
    return w;
}

void Start::windowDestroyed() {
    command1_ = nullptr;
    command2_ = nullptr;
}

platform::ClassicButton* Start::Command1() {
    Load();
    return command1_;
}

platform::ClassicButton* Start::Command2() {
    Load();
    return command2_;
}

void Start::Form_Load() {
    Show();
}

void Start::Command1_Click() {
    Unload();
    Main& main = platform::form<Main>();  // creating it sets up the board and deals
    main.Load();
    main.Show();
}

void Start::Command2_Click() {
    Unload();
}
