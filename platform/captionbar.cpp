/*
 * Builds a drawn caption bar inside a window. frameWithCaption fixes the window at the client size
 * plus a one-pixel outline and the bar, then returns the client area below the bar. The bar
 * filters its window's events to follow title, activation and size changes. It draws the title
 * elided before a close box, which closes the window. Dragging the bar moves the window, through
 * the window system when it can.
 */
#include "captionbar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "fonts.h"

namespace platform {

namespace {

const QColor kActive(0x1D, 0x35, 0x57);
const QColor kInactive(0x9A, 0xA5, 0xB1);
const QColor kTitle(0xF1, 0xFA, 0xEE);
const QColor kOutline(0x2B, 0x2B, 0x3A);
// Side of the close box in pixels, used both to place the box and to end the title's space.
constexpr int kBox = 14;

// A small raised face with a dark cross, pressed in while held.
class CloseBox : public QAbstractButton {
  public:
    explicit CloseBox(QWidget* parent) : QAbstractButton(parent) {
        setFixedSize(kBox, kBox);
        // Off the tab order: the window's own controls keep the keyboard.
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(CaptionBar::tr("Close"));
        setToolTip(CaptionBar::tr("Close"));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        const bool down = isDown();
        p.fillRect(r, QColor(0xE0, 0xE0, 0xE0));
        // Light top and left edges with dark bottom and right ones look raised; swapping them
        // while held looks pressed in.
        p.setPen(down ? kOutline : Qt::white);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(down ? Qt::white : kOutline);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kOutline, 1.8, Qt::SolidLine, Qt::FlatCap));
        // On the 14-pixel box the cross runs from 4 to 10 on each axis, shifted one pixel right
        // and down while pressed.
        const QRectF cross =
            QRectF(r).adjusted(4, 4, -4, -4).translated(down ? 1 : 0, down ? 1 : 0);
        p.drawLine(cross.topLeft(), cross.bottomRight());
        p.drawLine(cross.bottomLeft(), cross.topRight());
    }
};

}  // namespace

CaptionBar::CaptionBar(QWidget* window) : QWidget(window), close_(new CloseBox(this)) {
    setObjectName(QStringLiteral("captionBar"));
    setFont(platform::font("MS Sans Serif", 8.25, true));
    setFixedHeight(kHeight);
    // Kept equal to the window title by the WindowTitleChange case in eventFilter.
    setAccessibleName(window->windowTitle());
    // The filter lets the bar see title, activation, resize and show events that reach only the
    // window.
    window->installEventFilter(this);
    connect(close_, &QAbstractButton::clicked, window, &QWidget::close);
}

QRect CaptionBar::textRect() const {
    // The box sits 2 pixels from the right edge, and the text runs from x 2 to 4 pixels before the
    // box. A 200-pixel bar gives boxLeft 184 and a text width of 180; a narrow bar clamps the
    // width to 0.
    const int boxLeft = width() - 2 - kBox;
    return QRect(2, 0, std::max(0, boxLeft - 4), height());
}

QString CaptionBar::shownText() const {
    return fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, textRect().width());
}

bool CaptionBar::eventFilter(QObject* watched, QEvent* e) {
    if (watched == window()) {
        switch (e->type()) {
            case QEvent::WindowTitleChange:
                setAccessibleName(window()->windowTitle());
                update();
                break;
            case QEvent::WindowActivate:
            case QEvent::WindowDeactivate:
                update();
                break;
            case QEvent::Resize:
            case QEvent::Show:
                close_->move(width() - 2 - kBox, (height() - kBox) / 2);
                break;
            default:
                break;
        }
    }
    // Events are only observed: the base result is returned, so the window still handles each one.
    return QWidget::eventFilter(watched, e);
}

void CaptionBar::resizeEvent(QResizeEvent*) {
    close_->move(width() - 2 - kBox, (height() - kBox) / 2);
}

void CaptionBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Activation changes trigger a repaint in eventFilter, which switches between these colours.
    const bool active = window()->isActiveWindow();
    p.fillRect(rect(), active ? kActive : kInactive);
    p.setPen(active ? kTitle : kOutline);
    p.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

void CaptionBar::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        return QWidget::mousePressEvent(e);
    }
    // The window system moves the window where it can (X11 and Wayland); elsewhere we do.
    QWindow* handle = window()->windowHandle();
    // startSystemMove returns false where the platform cannot move windows, and the drag is then
    // done by hand below.
    if (handle && handle->startSystemMove()) {
        return;
    }
    dragging_ = true;
    // Offset from the window's top left to the cursor, so that the same point of the bar stays
    // under the cursor while dragging.
    grabbedAt_ = e->globalPosition().toPoint() - window()->pos();
}

void CaptionBar::mouseMoveEvent(QMouseEvent* e) {
    // dragging_ is set only when the system move was refused, so system-handled drags never reach
    // this move.
    if (dragging_) {
        window()->move(e->globalPosition().toPoint() - grabbedAt_);
    }
}

void CaptionBar::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        // Releasing any other button leaves a manual drag going.
        dragging_ = false;
    }
}

QWidget* frameWithCaption(QWidget* window, QSize client) {
    const QColor ground = window->palette().color(QPalette::Window);
    // A 300 by 200 client makes a window 302 wide and 202 plus the bar height tall.
    window->setFixedSize(client.width() + 2, client.height() + CaptionBar::kHeight + 2);
    QPalette border = window->palette();
    border.setColor(QPalette::Window, kOutline);
    // The window's own background takes the outline colour, so the one-pixel ring around bar and
    // client shows as a border; the earlier colour was kept in ground for the client.
    window->setPalette(border);
    window->setAutoFillBackground(true);

    auto* bar = new CaptionBar(window);
    bar->setGeometry(1, 1, client.width(), CaptionBar::kHeight);

    auto* area = new QWidget(window);
    area->setObjectName(QStringLiteral("client"));
    // The client starts one pixel in, just below the bar, and fills the rest of the window inside
    // the border.
    area->setGeometry(QRect(QPoint(1, 1 + CaptionBar::kHeight), client));
    QPalette pal = area->palette();
    pal.setColor(QPalette::Window, ground);
    area->setPalette(pal);
    area->setAutoFillBackground(true);
    return area;
}

}  // namespace platform
