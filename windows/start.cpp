#include "start.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "desktop/fonts.h"
#include "desktop/windowloss.h"
#include "maker.h"
#include "widgets/controls.h"
#include "windows/placement.h"

Start::Start() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    QWidget* w = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setUpWindow(w, "Start", {581, 393}, QColor(0x97, 0xA9, 0x8B));
    w->setAccessibleName(QString::fromUtf8(maker::AppTitle));  // no caption: the game's title
    const QFont plain = desktop::font("MS Sans Serif", 8.25);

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
    centreOnScreen(w);
    desktop::closeWhenDestroyedOutside(w);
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
