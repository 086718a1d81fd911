#include "start.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QScreen>

#include "desktop/fonts.h"
#include "desktop/windowloss.h"
#include "maker.h"
#include "widgets/controls.h"
#include "widgets/zoom.h"
#include "windows/main.h"
#include "windows/placement.h"

namespace {

// The scale the game window will have full screen on a screen of `screen` pixels: its client
// area and menu bar fitted whole.
qreal fullScreenScale(QSize screen) {
    QMenuBar bar;
    bar.setFont(desktop::font("MS Sans Serif", 8.25));
    bar.addMenu(QStringLiteral("File"));
    const QSize game(Main::ClientWidth, Main::ClientHeight + bar.sizeHint().height());
    return std::min(qreal(screen.width()) / game.width(), qreal(screen.height()) / game.height());
}

}  // namespace

Start::Start() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    QWidget* w = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setUpWindow(w, "Start", {581, 393}, QColor(0x97, 0xA9, 0x8B));
    w->setAccessibleName(QString::fromUtf8(maker::AppTitle));  // no caption: the game's title
    const QFont plain = desktop::font("MS Sans Serif", 8.25);
    // The card's controls on a panel of their own, so that full screen can scale it and
    // centre it on the card's ground.
    card_ = new QWidget(w);
    card_->setObjectName(QStringLiteral("card"));
    card_->setGeometry(0, 0, 581, 393);
    w = card_;

    // From the back to the front.
    makeShape(w, "Shape2", Shape::Rectangle, {344, -8, 249, 306}, QColor(0xE0, 0xB8, 0x6B),
              Qt::black, 0);
    makeShape(w, "Shape1", Shape::RoundedRectangle, {384, 32, 169, 233}, QColor(0xF1, 0xF3, 0xF8),
              Qt::black, 1);
    const Qt::Alignment centredTop = Qt::AlignHCenter | Qt::AlignTop;
    makeLabel(w, "Label1",
              QString::fromUtf8(maker::Name) + QStringLiteral("\n") +
                  QCoreApplication::translate("maker", maker::TagLine),
              {400, 200, 137, 25}, desktop::font("MS Sans Serif", 8.25, true),
              QColor(0x4E, 0x6F, 0x83), QColor(), centredTop)
        ->setWordWrap(true);
    makeLabel(w, "Label4", QString::fromUtf8(maker::WebAddress), {392, 227, 145, 17}, plain,
              QColor(0x77, 0x97, 0xBB), QColor(), centredTop);
    makeImage(w, "Image2", {400, 64, 130, 130}, QStringLiteral("start_badge.png"));
    makeShape(w, "Shape3", Shape::RoundedRectangle, {12, 304, 557, 81}, QColor(0xE0, 0xE0, 0xE0),
              Qt::black, 1);
    makeImage(w, "Image1", {0, 0, 350, 297}, QStringLiteral("start_title.png"));

    const QColor face(0xE0, 0xE0, 0xE0);
    command1_ = makeButton(w, "Command1", {480, 320, 73, 25}, tr("START"), face, plain);
    connect(command1_, &ClassicButton::Click, this, &Start::Command1_Click);
    command2_ = makeButton(w, "Command2", {480, 352, 73, 25}, tr("CANCEL"), face, plain);
    connect(command2_, &ClassicButton::Click, this, &Start::Command2_Click);

    command1_->setFocus();
    zoom_ = std::make_unique<Zoom>(card_);
    centreOnScreen(this);
    desktop::closeWhenDestroyedOutside(this);
}

Start::~Start() = default;

void Start::setFullScreen(bool on) {
    fullScreen_ = on;
    if (!on) {
        return;
    }
    // The whole card at the scale the game will have on this screen, on the card's ground.
    QScreen* where = screen();  // the one it was centred on
    zoom_->apply(fullScreenScale(where->geometry().size()));
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A window manager gives the screen to a plain window, not to a tool window (openbox).
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setScreen(where);
    setGeometry(where->geometry());
}

void Start::show() {
    if (fullScreen_) {
        showFullScreen();
    } else {
        QWidget::show();
    }
}

void Start::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    card_->move((width() - card_->width()) / 2, (height() - card_->height()) / 2);
}

void Start::Command1_Click() {
    start_ = true;
    close();
}

void Start::Command2_Click() {
    close();
}

void Start::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (!isEnabled()) {
        return;  // said already
    }
    // Input the window system queued behind the close finds a window that takes none, and
    // the card is gone before the game comes.
    setEnabled(false);
    hide();
    emit finished(start_);
}
