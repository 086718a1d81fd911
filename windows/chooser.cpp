/*
 * Lets the player pick a square of a photo to play. The Chooser dialog lays out a PhotoFrame with
 * labels and Play and Cancel buttons. PhotoFrame holds the photo and a square in the photo's own
 * pixels, and turns mouse, key, wheel and touch input into moves and resizes through the
 * squareframe rules, repainting only when the square changes. Play cuts the square from the photo,
 * closes with Accepted and emits played; done then drops the photo. setScale applies a Zoom of the
 * layout recorded at construction, capped so the dialog fits its screen.
 */
#include "chooser.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTouchEvent>
#include <array>
#include <cmath>

#include "core/grid.h"
#include "core/photo.h"
#include "desktop/fonts.h"
#include "widgets/controls.h"
#include "widgets/squareframe.h"
#include "widgets/zoom.h"
#include "windows/placement.h"

namespace sf = squareframe;

namespace {

// The dialog's size at scale 1, in logical pixels; setScale divides the screen's room by it to cap
// the scale.
const QSizeF kLaidOut(432, 532);

// A screen reader takes the frame for a picture it can focus, rather than a blank filler.
QAccessibleInterface* describeFrame(const QString& className, QObject* object) {
    // Returning null for every other class leaves them to the interfaces Qt would make anyway.
    if (className == QLatin1String("PhotoFrame") && object && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

// The photo and the frame over it. Everything the player does moves or sizes the square; the
// square is kept in the photo's pixels, so the widget may be drawn at any scale.
class PhotoFrame : public QWidget {
    Q_OBJECT
  public:
    // StrongFocus lets Tab and clicks give it the keys; WA_OpaquePaintEvent holds because
    // paintEvent fills every pixel first; tracking lets hovering set the cursor with no button
    // held.
    explicit PhotoFrame(QWidget* parent) : QWidget(parent) {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_AcceptTouchEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

    const QImage& photo() const { return photo_; }
    QRect square() const { return square_; }

    void setPhoto(const QImage& photo) {
        photo_ = photo;
        // A new photo starts from core::centredSquare's square, and the cached scaled copy is
        // dropped so the next paint rescales.
        square_ = core::centredSquare(photo.size());
        shown_ = QPixmap();
        update();
    }

    void setSquare(const QRect& square) {
        // Through the same rules as the player's doings: whole, inside, not too small.
        const QRect sized = sf::resizeSquare(square, square.width(), photo_.size());
        if (sized != square_) {
            square_ = sized;
            update();
        }
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Filled first because the widget claims to be opaque; the bars beside a photo that is not
        // square keep this colour.
        p.fillRect(rect(), QColor(0x68, 0x57, 0x66));
        if (photo_.isNull()) {
            return;
        }
        const QRectF at = view();
        const qreal dpr = devicePixelRatioF();
        // Device pixels for the view: a 300x400 view at ratio 2 wants a 600x800 pixmap.
        const QSize pixels = (at.size() * dpr).toSize();
        if (shown_.size() != pixels) {
            // Scaled once per size, at the screen's own pixels: a photo may be thousands of
            // pixels wide.
            shown_ = QPixmap::fromImage(
                photo_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            // With the ratio set, the pixmap draws at the view's logical size.
            shown_.setDevicePixelRatio(dpr);
        }
        p.drawPixmap(at.topLeft(), shown_);
        const QRectF frame = sf::toWidget(square_, at, photo_.size());
        // What stays out of the puzzle is dimmed.
        QPainterPath outside;
        // The path is filled odd-even, so the square, lying inside the view, is covered twice and
        // left undimmed.
        outside.addRect(at);
        outside.addRect(frame);
        p.fillPath(outside, QColor(0, 0, 0, 120));
        p.setRenderHint(QPainter::Antialiasing);
        // Line width grows with the widget, so a zoomed window draws a thicker frame: at 400 wide
        // it is max(2, 3.08) = 3.08.
        const qreal line = std::max(2.0, width() / 130.0);
        // A dark pen two pixels wider under the yellow one leaves a one-pixel dark edge on each
        // side of the yellow line.
        p.setPen(QPen(QColor(0x2B, 0x2B, 0x3A), line + 2));
        p.drawRect(frame);
        p.setPen(QPen(QColor(0xFF, 0xD2, 0x3F), line));
        p.drawRect(frame);
        // The corners a finger takes hold of.
        const qreal h = handle();
        p.setPen(QPen(QColor(0x2B, 0x2B, 0x3A), 2));
        p.setBrush(QColor(0xFF, 0xD2, 0x3F));
        for (const QPointF c : corners(frame)) {
            // Each circle is handle() across, and cornerAt reaches handle() from the corner, so a
            // press counts up to twice the drawn radius away.
            p.drawEllipse(c, h / 2, h / 2);
        }
        // The half-pixel inset puts the one-pixel dotted focus line on whole pixels just inside
        // the edge.
        if (hasFocus()) {
            p.setPen(QPen(Qt::white, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
        }
    }

    // Drops the scaled copy so the next paint makes one for the new view.
    void resizeEvent(QResizeEvent*) override { shown_ = QPixmap(); }

    void keyPressEvent(QKeyEvent* e) override {
        const int side = square_.width();
        // Keys move by a fortieth of the photo's short side and size by a tenth of the side, each
        // at least 1: a 1200x800 photo steps 20 pixels, and a 300 side grows by 30.
        const int step = std::max(1, std::min(photo_.width(), photo_.height()) / 40);
        const int grow = std::max(1, side / 10);
        switch (e->key()) {
            case Qt::Key_Left:
                moveBy({-step, 0});
                break;
            case Qt::Key_Right:
                moveBy({step, 0});
                break;
            case Qt::Key_Up:
                moveBy({0, -step});
                break;
            case Qt::Key_Down:
                moveBy({0, step});
                break;
            case Qt::Key_Plus:
            case Qt::Key_Equal:  // + without Shift on many keyboards
                sizeTo(side + grow);
                break;
            case Qt::Key_Minus:
            case Qt::Key_Underscore:
                sizeTo(side - grow);
                break;
            default:
                e->ignore();  // Return and Escape are the window's
                return;
        }
        e->accept();
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || photo_.isNull()) {
            return;
        }
        // A click takes focus so the arrow keys act on the frame next.
        setFocus(Qt::MouseFocusReason);
        const QPointF at = e->position();
        const int corner = cornerAt(at);
        if (corner >= 0) {
            // The opposite corner stays where it is.
            const QRect s = square_;
            // Indexed like corners(): each entry is the corner opposite the one pressed, with +1
            // because QRect's right and bottom lie one short of left+width; for
            // QRect(100,100,200,200) a press on the top left anchors at (300,300).
            const QPoint anchors[] = {s.bottomRight() + QPoint(1, 1), s.bottomLeft() + QPoint(0, 1),
                                      s.topLeft(), s.topRight() + QPoint(1, 0)};
            anchor_ = anchors[corner];
            drag_ = Drag::Corner;
        } else {
            if (!frameRect().contains(at)) {
                // Pressed beside the frame: the frame comes to the finger first.
                const QPointF p = toPhoto(at);
                // The photo point under the press becomes the square's centre, as near as the
                // photo allows, and the move drag starts from there.
                moveBy(p.toPoint() - square_.center());
            }
            drag_ = Drag::Move;
            // Each later move is worked out from this press point and square, not added up step by
            // step, so rounding does not drift.
            pressedAt_ = toPhoto(at);
            pressedSquare_ = square_;
        }
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        const QPointF at = e->position();
        if (drag_ == Drag::None) {
            const int corner = cornerAt(at);
            // Corners 0 and 2 lie on the top-left to bottom-right diagonal, 1 and 3 on the other;
            // inside the frame a press moves it, outside a press brings it over.
            setCursor(corner == 0 || corner == 2 ? Qt::SizeFDiagCursor
                      : corner >= 0              ? Qt::SizeBDiagCursor
                      : frameRect().contains(at) ? Qt::SizeAllCursor
                                                 : Qt::PointingHandCursor);
            return;
        }
        if (drag_ == Drag::Corner) {
            // The anchor stays put and the square reaches towards the pointer, never past the
            // photo nor below the minimum side.
            setSquareShown(sf::squareFromCorner(anchor_, toPhoto(at).toPoint(), photo_.size()));
        } else {
            const QPointF d = toPhoto(at) - pressedAt_;
            setSquareShown(sf::moveSquare(pressedSquare_, d.toPoint(), photo_.size()));
        }
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            drag_ = Drag::None;
        }
    }

    void wheelEvent(QWheelEvent* e) override {
        wheel_ += e->angleDelta().y();
        const int notches = wheel_ / 120;  // fine-grained wheels add up to a notch
        wheel_ -= notches * 120;
        if (notches != 0) {
            // Each notch scales the side by 1.1, and resizeSquare then clamps it: two notches up
            // from 200 ask for round(200 × 1.21) = 242. Integer division keeps a part notch of
            // either sign for the next event.
            sizeTo(qRound(square_.width() * std::pow(1.1, notches)));
        }
        e->accept();
    }

    bool event(QEvent* e) override {
        switch (e->type()) {
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TouchCancel:
                // Every touch phase goes to touch() and is reported handled; other events take
                // QWidget's path.
                touch(static_cast<QTouchEvent*>(e));
                return true;
            default:
                return QWidget::event(e);
        }
    }

  private:
    enum class Drag { None, Move, Corner };

    // Worked out from the current rect on each call, so it follows resizes and zoom with nothing
    // stored.
    QRectF view() const { return sf::fitPhoto(photo_.size(), QRectF(rect())); }
    QPointF toPhoto(QPointF p) const { return sf::toPhoto(p, view(), photo_.size()); }
    QRectF frameRect() const { return sf::toWidget(square_, view(), photo_.size()); }
    // Handle size and reach: 12, or a 25th of the width when more, which is 16 at 400 wide.
    qreal handle() const { return std::max(12.0, width() / 25.0); }

    static std::array<QPointF, 4> corners(const QRectF& r) {
        return {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    }

    // The corner under `p` (top left, top right, bottom right, bottom left), or -1.
    int cornerAt(QPointF p) const {
        const auto c = corners(frameRect());
        for (int i = 0; i < 4; ++i) {
            // The first corner within reach wins, in corners() order, which decides when a small
            // frame brings two corners together.
            if (QLineF(c[i], p).length() <= handle()) {
                return i;
            }
        }
        return -1;
    }

    // Every input path ends here; comparing first spares a repaint when clamping leaves the square
    // as it was.
    void setSquareShown(const QRect& s) {
        if (s != square_) {
            square_ = s;
            update();
        }
    }
    void moveBy(QPoint d) { setSquareShown(sf::moveSquare(square_, d, photo_.size())); }
    void sizeTo(int side) { setSquareShown(sf::resizeSquare(square_, side, photo_.size())); }

    // One finger moves the frame, two pinch it; a finger more or less starts anew from there.
    void touch(QTouchEvent* e) {
        e->accept();
        QList<QPointF> down;
        // A touch that begins, or any finger pressed or lifted, restarts the gesture below.
        bool changed = e->type() == QEvent::TouchBegin;
        for (const QEventPoint& p : e->points()) {
            if (p.state() != QEventPoint::Released) {
                down << p.position();
            }
            changed =
                changed || p.state() == QEventPoint::Pressed || p.state() == QEventPoint::Released;
        }
        if (e->type() == QEvent::TouchEnd || e->type() == QEvent::TouchCancel || down.isEmpty()) {
            return;
        }
        if (changed) {
            // On a restart the gesture bases itself on the present square and the first finger
            // still down; with one finger the pinch base is 0.
            pressedSquare_ = square_;
            pressedAt_ = toPhoto(down[0]);
            pinchFrom_ = down.size() > 1 ? QLineF(down[0], down[1]).length() : 0;
            return;
        }
        // Pinch: the side scales by the ratio of the finger distances, so 200 with fingers 100
        // apart, spread to 150, asks for 300.
        if (down.size() > 1 && pinchFrom_ > 0) {
            const qreal now = QLineF(down[0], down[1]).length();
            setSquareShown(sf::resizeSquare(
                pressedSquare_, qRound(pressedSquare_.width() * now / pinchFrom_), photo_.size()));
        } else {
            // One finger, or two without a pinch base, moves the square by the first finger's
            // travel in photo pixels.
            const QPointF d = toPhoto(down[0]) - pressedAt_;
            setSquareShown(sf::moveSquare(pressedSquare_, d.toPoint(), photo_.size()));
        }
    }

    // The photo as shown, possibly enlarged by Chooser::setPhoto; square_ is in its pixels and
    // shown_ is its scaled copy for the present view.
    QImage photo_;
    QRect square_;
    QPixmap shown_;
    Drag drag_ = Drag::None;
    // anchor_ serves Corner drags; pressedAt_ and pressedSquare_ are where a move drag or touch
    // gesture began; pinchFrom_ is the starting finger distance and wheel_ the wheel delta short
    // of a notch.
    QPoint anchor_;
    QPointF pressedAt_;
    QRect pressedSquare_;
    qreal pinchFrom_ = 0;
    int wheel_ = 0;
};

// A dialog of the game window, so the window manager keeps it above the game, full screen too.
Chooser::Chooser(QWidget* main)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    // The static's initialiser runs on the first construction only, so the factory is installed
    // once however many Choosers are made.
    static const bool described = [] {
        QAccessible::installFactory(describeFrame);
        return true;
    }();
    Q_UNUSED(described);
    QWidget* w = this;
    setUpWindow(w, "Chooser", kLaidOut.toSize(), QColor(0xBE, 0xB8, 0xAD));
    w->setWindowTitle(tr(" Choose Your Square ! "));
    w->setWindowIcon(main ? main->windowIcon() : QIcon());
    const QString keys =
        tr("Arrow keys move the frame, plus and minus make it bigger or "
           "smaller, Return plays the square, Escape cancels.");
    w->setAccessibleName(tr("Choose a square of your photo"));
    w->setAccessibleDescription(keys);

    makeLabel(w, "Label1", tr("Move the frame over what you want to play !"), {16, 10, 400, 30},
              desktop::font("Comic Sans MS", 12), QColor(0xFF, 0xFF, 0xC0),
              QColor(0x75, 0xB1, 0x63), Qt::AlignCenter);
    frame_ = new PhotoFrame(w);
    frame_->setObjectName("Frame");
    frame_->setGeometry(16, 48, 400, 400);
    frame_->setAccessibleName(tr("The square to play"));
    frame_->setAccessibleDescription(keys);
    note_ = makeLabel(w, "Label2", tr("This photo is small: it is made bigger to fill the board."),
                      {16, 452, 400, 20}, desktop::font("MS Sans Serif", 8.25, true),
                      QColor(0x80, 0x40, 0x00), QColor(), Qt::AlignCenter);
    note_->hide();
    QLabel* how = makeLabel(w, "Label3",
                            tr("Drag the frame or a corner. Arrow keys move it, + and - size it."),
                            {16, 476, 176, 44}, desktop::font("MS Sans Serif", 8.25),
                            QColor(0x80, 0x40, 0x00), QColor(), Qt::AlignLeft | Qt::AlignVCenter);
    how->setWordWrap(true);
    cmdPlay_ = makeButton(w, "cmdPlay", {200, 476, 104, 44}, tr("Play !"), QColor(0xFF, 0xC0, 0x80),
                          desktop::font("Arial", 12, true));
    cmdCancel_ = makeButton(w, "cmdCancel", {312, 476, 104, 44}, tr("Cancel"),
                            QColor(0xF4, 0xF2, 0xCA), desktop::font("Arial", 12));
    // Screen readers name each button by its caption.
    for (ClassicButton* b : {cmdPlay_, cmdCancel_}) {
        b->setAccessibleName(b->text());
    }
    connect(cmdPlay_, &ClassicButton::Click, this, &Chooser::cmdPlay_Click);
    connect(cmdCancel_, &ClassicButton::Click, this, &QDialog::reject);
    // Tab runs frame, Play, Cancel.
    setTabOrder(frame_, cmdPlay_);
    setTabOrder(cmdPlay_, cmdCancel_);
    // Made last, once every control is placed, because Zoom records places and fonts as they are
    // now, at scale 1.
    zoom_ = std::make_unique<Zoom>(w);
}

Chooser::~Chooser() = default;

void Chooser::setScale(qreal scale) {
    // The game's scale, but whole on the screen: the Chooser is taller than the game's other
    // windows, and its buttons must stay within reach.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen()) {
        const QRect area = screen->availableGeometry();
        const qreal frame = 40;  // a window manager's title bar and borders, about
        // A 1920x1080 area at scale 3 caps height at (1080−40)/532 ≈ 1.95 and width at
        // (1920−40)/432 ≈ 4.35, so 1.95 is used.
        scale = std::min({scale, (area.height() - frame) / kLaidOut.height(),
                          (area.width() - frame) / kLaidOut.width()});
    }
    zoom_->apply(scale);
    // Re-centred because its size changed; a hidden one is centred by open().
    if (isVisible()) {
        centreOnMain(this, parentWidget());
    }
}

void Chooser::setPhoto(const QImage& photo) {
    QImage shown = photo;
    const int shortSide = std::min(photo.width(), photo.height());
    const bool small = !photo.isNull() && shortSide < core::kPictureSide;
    if (small) {
        // Every square then has the board's size at least, so no tile is a blur of a few pixels.
        const qreal up = qreal(core::kPictureSide) / shortSide;
        shown = photo.scaled(QSize(qCeil(photo.width() * up), qCeil(photo.height() * up)),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    note_->setVisible(small);
    frame_->setPhoto(shown);
}

const QImage& Chooser::photo() const {
    return frame_->photo();
}

QRect Chooser::square() const {
    return frame_->square();
}

void Chooser::setSquare(const QRect& square) {
    frame_->setSquare(square);
}

QWidget* Chooser::frame() const {
    return frame_;
}

void Chooser::open() {
    centreOnMain(this, parentWidget());  // where the player is looking
    // The frame takes focus so arrow keys act on it at once.
    frame_->setFocus();
    QDialog::open();
    raise();
    activateWindow();
}

void Chooser::cmdPlay_Click() {
    // A Return after closing, or with no photo, cuts nothing.
    if (!isVisible() || photo().isNull()) {
        return;
    }
    // Cut before done(), which clears the photo.
    const QImage picture = core::cutSquare(photo(), square());
    done(Accepted);
    emit played(picture);
}

void Chooser::keyPressEvent(QKeyEvent* e) {
    // Only plain Return, or Enter on the keypad, plays; with Shift or Ctrl the key goes to
    // QDialog.
    if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            cmdPlay_Click();
            return;
        }
    }
    QDialog::keyPressEvent(e);  // Escape cancels
}

void Chooser::done(int result) {
    // Play, Cancel, Escape and the close button all end here, so the photo is dropped whichever
    // one closes the dialog.
    QDialog::done(result);
    frame_->setPhoto(QImage());  // a photo's pixels are not kept once chosen from
}

#include "chooser.moc"
