#include "about.h"

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

#include "desktop/browser.h"
#include "desktop/fonts.h"
#include "maker.h"
#include "widgets/controls.h"
#include "widgets/zoom.h"
#include "windows/placement.h"

namespace {

// A label whose run of blanks breaks the line, as the About caption means it to.
class NoticeLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        QString shown = text();
        shown.replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral("\n"));
        p.drawText(contentsRect(), int(alignment()) | Qt::TextWordWrap, shown);
    }
};

// The web address: a label that answers a click.
class LinkLabel : public QLabel {
  public:
    using QLabel::QLabel;
    std::function<void()> onClick;

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) {
            onClick();
        }
    }
};

}  // namespace

// A dialog of the game window: only that makes it transient for it on X11 (WM_TRANSIENT_FOR),
// so the window manager keeps it above the game while it is open, a click on the game included,
// and over the game in full screen too.
About::About(const desktop::Services& services, QWidget* main)
    : QWidget(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      services_(services) {
    // The system's standard dialog colours: no ground of its own.
    QWidget* w = this;
    setUpWindow(w, "About", {353, 306});
    w->setWindowTitle(tr("  About Tessaro 4.0"));
    // The game window's own icon: one set of its pixels for both windows.
    w->setWindowIcon(main ? main->windowIcon() : cubeIcon());
    w->setPalette(QApplication::palette());
    const QFont plain = desktop::font("MS Sans Serif", 8.25);

    makeImage(w, "Image1", {16, 16, 319, 92}, QStringLiteral("about_logo.png"))
        ->setFixedSingleBorder(true);

    auto* frame = new QGroupBox(tr("About"), w);
    frame->setObjectName("Frame1");
    frame->setGeometry(16, 112, 321, 177);

    // The caption is the product line, 33 blanks and the notice: the blanks were there to push
    // the notice onto a second line, so it is drawn that way whatever the font's widths.
    auto* notice = new NoticeLabel(
        QString::fromUtf8(maker::AppTitle) + QString(33, ' ') + QString::fromUtf8(maker::Copyright),
        frame);
    notice->setObjectName("Label1");
    notice->setGeometry(48, 24, 225, 33);
    notice->setFont(plain);
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* link = new LinkLabel(QString::fromUtf8(maker::WebAddress), frame);
    link->setObjectName("Label4");
    link->setGeometry(88, 56, 137, 17);
    link->setAlignment(Qt::AlignCenter);
    QPalette lp = link->palette();
    lp.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xC0));
    link->setPalette(lp);
    QPixmap hand = QPixmap::fromImage(
        Picture::fromFile(QStringLiteral(":/art/hand.png")).imageForScale(w->devicePixelRatioF()));
    link->setCursor(hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 5, 0));
    link->onClick = [this] { Label4_Click(); };
    label4_ = link;

    command1_ = makeButton(frame, "Command1", {240, 136, 65, 25}, tr("Close"),
                           QApplication::palette().color(QPalette::Button), plain);
    connect(command1_, &ClassicButton::Click, this, &About::Command1_Click);
    windowZoom_ = std::make_unique<Zoom>(w);
    frameZoom_ = std::make_unique<Zoom>(frame);
}

About::~About() = default;

void About::setScale(qreal scale) {
    windowZoom_->apply(scale);
    frameZoom_->apply(scale);
}

void About::open() {
    if (!isVisible()) {
        centreOnMain(this, parentWidget());  // where the player is looking
    }
    show();
    raise();
    activateWindow();
}

void About::Command1_Click() {
    close();
}

void About::Label4_Click() {
    // Each click is a new request to the desktop's browser.
    desktop::openInBrowser(services_, QUrl(QString::fromUtf8(maker::HomePage)), this);
}
