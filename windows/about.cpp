#include "about.h"

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>

#include "maker.h"
#include "platform/browser.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"

namespace {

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

platform::FormWindow* About::createWindow() {
    auto* w =
        new platform::FormWindow(this, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    w->setObjectName("About");
    w->setWindowTitle(QStringLiteral("  About Tessaro 4.0"));
    w->setWindowIcon(platform::cubeIcon());
    w->setFixedSize(353, 306);
    w->setFont(platform::font("MS Sans Serif", 8.25));
    w->setPalette(QApplication::palette());

    auto* image1 = new platform::ImageBox(w);
    image1->setObjectName("Image1");
    image1->setGeometry(16, 16, 319, 92);
    image1->setFixedSingleBorder(true);
    image1->setPicture(platform::Picture::fromFile(QStringLiteral(":/art/about_logo.png")));

    auto* frame = new QGroupBox(QStringLiteral("About"), w);
    frame->setObjectName("Frame1");
    frame->setGeometry(16, 112, 321, 177);

    auto* label1 = new QLabel(frame);
    label1->setObjectName("Label1");
    label1->setGeometry(48, 24, 225, 33);
    label1->setWordWrap(true);
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1->setText(QString::fromUtf8(maker::AppTitle) + QString(33, ' ') +
                    QString::fromUtf8(maker::Copyright));

    auto* link = new LinkLabel(QString::fromUtf8(maker::WebAddress), frame);
    link->setObjectName("Label4");
    link->setGeometry(88, 56, 137, 17);
    link->setAlignment(Qt::AlignCenter);
    QPalette lp = link->palette();
    lp.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xC0));
    link->setPalette(lp);
    QPixmap hand = QPixmap::fromImage(platform::Picture::fromFile(QStringLiteral(":/art/hand.png"))
                                          .imageForScale(w->devicePixelRatioF()));
    link->setCursor(hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 5, 0));
    link->onClick = [this] { Label4_Click(); };
    label4_ = link;

    command1_ = new platform::ClassicButton(frame);
    command1_->setObjectName("Command1");
    command1_->setGeometry(240, 136, 65, 25);
    command1_->setText(QStringLiteral("Close"));
    command1_->setBackColor(QApplication::palette().color(QPalette::Button));
    connect(command1_, &platform::ClassicButton::Click, this, &About::Command1_Click);
    return w;
}

void About::windowDestroyed() {
    label4_ = nullptr;
    command1_ = nullptr;
}

QLabel* About::Label4() {
    Load();
    return label4_;
}

platform::ClassicButton* About::Command1() {
    Load();
    return command1_;
}

void About::Command1_Click() {
    Unload();
}

void About::Label4_Click() {
    // Each click is a new request to the desktop's browser.
    platform::openInBrowser(QUrl(QString::fromUtf8(maker::HomePage)), window());
}
