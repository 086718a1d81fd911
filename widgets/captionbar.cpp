/*
 * Draws a caption strip across the top of a frameless window and runs its close and minimise
 * boxes. CaptionBar filters the window's events, repainting when the title or activation changes
 * and re-placing the boxes on resize or show. CaptionBox paints each square and is wired to the
 * window's close() or showMinimized(). A left press first asks the window system to move the
 * window; otherwise the bar moves it itself, using the offset saved at the press. frameWithCaption
 * adds a bordered body under the bar, either in a fixed-size vertical layout or at fixed geometry
 * for a given client size.
 */
#include "captionbar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

#include "desktop/fonts.h"

namespace {

const QColor kActive(0x1D, 0x35, 0x57);
const QColor kInactive(0x9A, 0xA5, 0xB1);
const QColor kTitle(0xF1, 0xFA, 0xEE);
const QColor kOutline(0x2B, 0x2B, 0x3A);
// Side of a box in pixels at scale 1; paintEvent divides the box's actual width by it to scale the
// glyph.
constexpr int kBox = 14;

// A small raised face with a dark glyph, pressed in while held: a cross closes, a bar along
// the bottom minimises.
class CaptionBox : public QAbstractButton {
  public:
    enum Glyph { Cross, Bar };
    CaptionBox(QWidget* parent, Glyph glyph, const QString& name)
        : QAbstractButton(parent), glyph_(glyph) {
        setFixedSize(kBox, kBox);
        // Off the tab order: the window's own controls keep the keyboard.
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(name);
        setToolTip(name);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        const bool down = isDown();
        p.fillRect(r, QColor(0xE0, 0xE0, 0xE0));
        // A light top and left edge with a dark bottom and right edge reads as raised; the two
        // pens swap while held, so the box looks sunken.
        p.setPen(down ? kOutline : Qt::white);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(down ? Qt::white : kOutline);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        // After setScale(2) the box is 28 pixels wide, so s = 2: the glyph sits 8 pixels in and
        // moves 2 pixels down and right while held.
        const qreal s = r.width() / qreal(kBox);  // drawn at the box's scale
        const qreal in = 4 * s;
        const QRectF glyph =
            QRectF(r).adjusted(in, in, -in, -in).translated(down ? s : 0, down ? s : 0);
        if (glyph_ == Bar) {
            p.fillRect(QRectF(glyph.left(), glyph.bottom() - 2 * s, glyph.width(), 2 * s),
                       kOutline);
            return;
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kOutline, 1.8 * s, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(glyph.topLeft(), glyph.bottomRight());
        p.drawLine(glyph.bottomLeft(), glyph.topRight());
    }

  private:
    Glyph glyph_;
};

}  // namespace

CaptionBar::CaptionBar(QWidget* window, bool minimiseBox)
    : QWidget(window), close_(new CaptionBox(this, CaptionBox::Cross, tr("Close"))) {
    setObjectName(QStringLiteral("captionBar"));
    if (minimiseBox) {
        // Qt's own word for it, in Qt's own translations: the game adds none of its own.
        static const char* const qtContext = "QMdiSubWindow";
        minimise_ = new CaptionBox(this, CaptionBox::Bar,
                                   QCoreApplication::translate(qtContext, "Minimize"));
        connect(minimise_, &QAbstractButton::clicked, window, &QWidget::showMinimized);
    }
    // The unscaled font is kept so setScale always scales from it, and repeated calls do not
    // compound.
    font_ = desktop::font("MS Sans Serif", 8.25, true);
    setFont(font_);
    setFixedHeight(kHeight);
    setAccessibleName(window->windowTitle());
    // eventFilter acts only when the watched object is this bar's top-level window.
    window->installEventFilter(this);
    connect(close_, &QAbstractButton::clicked, window, &QWidget::close);
}

void CaptionBar::setScale(qreal scale) {
    QFont f = font_;
    // A font sized in pixels reports a point size of -1, so its pixel size is scaled instead and
    // never drops below 1: 11 pixels at 1.5 gives 17.
    if (f.pointSizeF() > 0) {
        f.setPointSizeF(f.pointSizeF() * scale);
    } else {
        f.setPixelSize(qMax(1, qRound(f.pixelSize() * scale)));
    }
    setFont(f);
    setFixedHeight(qRound(kHeight * scale));
    // minimise_ is null without a minimise box, so that entry is skipped.
    for (QAbstractButton* box : {close_, minimise_}) {
        if (box) {
            box->setFixedSize(qRound(kBox * scale), qRound(kBox * scale));
        }
    }
    placeBoxes();
}

QRect CaptionBar::textRect() const {
    // Each box takes its width plus a 2-pixel gap. At width 200 with two 14-pixel boxes, boxLeft
    // is 168, so the title gets x 2 to 165.
    const int boxLeft = width() - (minimise_ ? 2 : 1) * (2 + close_->width());
    return QRect(2, 0, std::max(0, boxLeft - 4), height());
}

void CaptionBar::placeBoxes() {
    const int box = close_->width();
    // The close box sits 2 pixels in from the right and is centred vertically: at width 200 and
    // height 18 a 14-pixel box goes to (184, 2).
    close_->move(width() - 2 - box, (height() - box) / 2);
    if (minimise_) {
        // This puts the minimise box at x 168, ending at 182, 2 pixels before the close box.
        minimise_->move(width() - 2 * (2 + box), close_->y());
    }
}

QString CaptionBar::shownText() const {
    // The title is measured with the bar's current font, so after setScale it elides against the
    // scaled text width.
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
                // paintEvent picks its colours from whether the window is active, so a change of
                // activation only needs a repaint.
                update();
                break;
            case QEvent::Resize:
            case QEvent::Show:
                placeBoxes();
                break;
            default:
                break;
        }
    }
    // The base filter lets the event through, so the window still handles its own title, resize
    // and show events.
    return QWidget::eventFilter(watched, e);
}

void CaptionBar::resizeEvent(QResizeEvent*) {
    placeBoxes();
}

void CaptionBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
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
    // When the system takes the move, dragging_ stays false and mouseMoveEvent does nothing.
    if (handle && handle->startSystemMove()) {
        return;
    }
    // A window kept at its place beside its owner (a Wayland popup) stays there.
    if (window()->windowType() == Qt::ToolTip) {
        return;
    }
    dragging_ = true;
    // With the pointer at (500,300) and the window at (400,280), the offset is (100,20). A later
    // pointer at (520,310) moves the window to (420,290).
    grabbedAt_ = e->globalPosition().toPoint() - window()->pos();
}

void CaptionBar::mouseMoveEvent(QMouseEvent* e) {
    if (dragging_) {
        window()->move(e->globalPosition().toPoint() - grabbedAt_);
    }
}

void CaptionBar::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        dragging_ = false;
    }
}

namespace {
// Gives the window a 1-px dark border and returns a new child that keeps the window's ground.
QWidget* borderedClient(QWidget* window, const QString& name) {
    // The ground colour is read before the window's palette changes, so the client keeps the
    // original colour.
    const QColor ground = window->palette().color(QPalette::Window);
    QPalette border = window->palette();
    border.setColor(QPalette::Window, kOutline);
    // The window is painted in the outline colour, and the 1-pixel margin its children leave
    // uncovered shows as the border.
    window->setPalette(border);
    window->setAutoFillBackground(true);

    auto* client = new QWidget(window);
    client->setObjectName(name);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, ground);
    client->setPalette(pal);
    client->setAutoFillBackground(true);
    return client;
}
}  // namespace

QWidget* frameWithCaption(QWidget* window, bool minimiseBox) {
    auto* bar = new CaptionBar(window, minimiseBox);
    QWidget* body = borderedClient(window, QStringLiteral("body"));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    // The window is fixed at the layout's size hint, so the bar and the body's contents decide its
    // size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(bar);
    layout->addWidget(body);
    return body;
}

QWidget* frameWithCaption(QWidget* window, QSize client) {
    // Adds the two border pixels and the bar height: a 300×200 client gives a 302×220 window.
    window->setFixedSize(client.width() + 2, client.height() + CaptionBar::kHeight + 2);
    auto* bar = new CaptionBar(window);
    bar->setGeometry(1, 1, client.width(), CaptionBar::kHeight);
    QWidget* area = borderedClient(window, QStringLiteral("client"));
    area->setGeometry(QRect(QPoint(1, 1 + CaptionBar::kHeight), client));
    return area;
}
