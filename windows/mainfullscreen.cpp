// Main in full screen: the whole game scaled to the screen, and the way back to the window it
// was, on every window system.
#include "windows/main.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <QtMath>

#include "widgets/captionbar.h"
#include "widgets/zoom.h"
#include "windows/about.h"
#include "windows/apistuff.h"
#include "windows/chooser.h"
#include "windows/hint.h"
#include "windows/placement.h"
#include "windows/win.h"

void Main::setFullScreen(bool on) {
    if (!sizeHook_) {  // not shown yet
        startFullScreen_ = on;
        return;
    }
    if (on == fullScreen_ || phase() == Phase::Closed) {
        return;
    }
    fullScreen_ = on;
    awaitingWindowed_ = false;
    leaveFullScreen_->setEnabled(on);
    // The window system's own command has done it already: only the game follows.
    const bool done = !askedFullScreen_ && windowHandle() &&
                      windowHandle()->windowStates().testFlag(Qt::WindowFullScreen) == on;
    // Where the window draws its own caption, the bar and the thin border go while the game
    // fills the screen; the margins take the game's ground colour.
    CaptionBar* bar = captionBar_;
    QLayout* outer = layout();
    if (on) {
        if (isVisible() && !done && !onWayland()) {
            windowedAt_ = geometry().topLeft();
        }
        windowedPalette_ = palette();
        windowedMargins_ = outer->contentsMargins();
        sizeHook_->pause(true);
        outer->setSizeConstraint(QLayout::SetNoConstraint);
        outer->setContentsMargins(0, 0, 0, 0);
        if (bar) {
            bar->hide();
        }
        QPalette pal = palette();
        pal.setColor(QPalette::Window, stage_->palette().color(QPalette::Window));
        setPalette(pal);
        if (!done) {
            askedFullScreen_ = true;
        }
        showFullScreen();
        // The window system may have sized the window already (its own full-screen command).
        fitStage();
    } else {
        // The game at scale 1 at once, centred on the full-screen ground until the window
        // system lets the window take its own size again.
        zoom_->apply(1.0);
        scaleOwnedWindows(1.0);
        stage_->layout()->activate();
        if (bar) {
            bar->show();
        }
        outer->setContentsMargins(windowedMargins_);
        outer->setAlignment(stage_, Qt::AlignCenter);
        setPalette(windowedPalette_);
        drawCarry();
        if (done) {
            restoreWindowed();
            return;
        }
        askedFullScreen_ = false;
        if (!onWayland() && windowHandle()) {
            // Only the window manager's hints, not the window's size: one that sees the window
            // leave full screen before its size is fixed gives it a resize grip (openbox).
            windowHandle()->setMinimumSize(sizeHook_->size());
            windowHandle()->setMaximumSize(sizeHook_->size());
        }
        showNormal();
    }
}

void Main::fullScreenReported(bool full) {
    if (!askedFullScreen_ || *askedFullScreen_ != full) {
        return;  // the answer to an earlier request: the one to the latest follows
    }
    askedFullScreen_.reset();
    if (full || fullScreen_) {
        return;
    }
    if (onWayland() || size() != screen()->geometry().size()) {
        restoreWindowed();
        return;
    }
    // Until the window manager has given the window its own size, where it is on the screen
    // is not known yet (resizeEvent); one that keeps the screen's size is put back after a while.
    awaitingWindowed_ = true;
    QTimer::singleShot(1000, this, [this] {
        if (awaitingWindowed_) {
            awaitingWindowed_ = false;
            restoreWindowed();
        }
    });
}

void Main::restoreWindowed() {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    sizeHook_->pause(false);
    if (!onWayland() && windowHandle()) {  // on Wayland the compositor places the window
        placing_ = true;
        placeWindowed(10);
    }
}

void Main::placeWindowed(int tries) {
    if (fullScreen_ || !windowHandle()) {
        placing_ = false;
        return;
    }
    // The client's own place, not the frame's: Qt takes a frame place asked for as the
    // client's until the window manager says otherwise, and openbox may not.
    QPoint at;
    if (windowedAt_) {
        at = *windowedAt_;
    } else {
        // Never a window before: centred, frame and all, once the window manager has put
        // its frame round it again.
        const QMargins frame = windowHandle()->frameMargins();
        if (frame.isNull() && tries > 0) {
            QTimer::singleShot(50, this, [this, tries] { placeWindowed(tries - 1); });
            return;
        }
        const QRect area = screen()->availableGeometry();
        const QSize outer = size().grownBy(frame);
        at = area.topLeft() + QPoint((area.width() - outer.width()) / 2 + frame.left(),
                                     (area.height() - outer.height()) / 2 + frame.top());
        windowedAt_ = at;
    }
    placing_ = false;
    if (geometry().topLeft() != at) {
        windowHandle()->setPosition(at);
    }
}

void Main::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && e->spontaneous()) {
        // The window manager's own way into full screen or out of it is the game's too; while
        // a request of ours is on its way, earlier answers are not.
        const bool full = windowState() & Qt::WindowFullScreen;
        if (sizeHook_ && full != fullScreen_ && !askedFullScreen_) {
            setFullScreen(full);
        }
    }
}

void Main::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (fullScreen_) {
        fitStage();
    } else if (awaitingWindowed_ && size() != screen()->geometry().size()) {
        awaitingWindowed_ = false;
        restoreWindowed();
    }
    if (hint_ && hint_->isVisible()) {
        // Into full screen or out of it: the open hint keeps to its place by the game.
        placeBesideMain(hint_, this, hintRoom());
    }
}

void Main::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // Where the window manager first puts a window leaving full screen is not the player's.
    if (sizeHook_ && !fullScreen_ && !askedFullScreen_ && !placing_ && !onWayland() &&
        !(windowState() & Qt::WindowFullScreen) && size() == sizeHook_->size() && isVisible()) {
        windowedAt_ = geometry().topLeft();  // where leaving full screen puts it back
    }
    if (fullScreen_ && hint_ && hint_->isVisible()) {
        placeBesideMain(hint_, this, hintRoom());  // full screen on another screen
    }
}

void Main::fitStage() {
    fitStage(hint_->isVisible());
}

void Main::fitStage(bool hintShown) {
    const QSize room = size();
    // Scale 1 first, so the scale is taken from the game as laid out.
    zoom_->apply(1.0);
    const QSize laidOut = stage_->sizeHint();
    qreal s =
        std::min(qreal(room.width()) / laidOut.width(), qreal(room.height()) / laidOut.height());
    // The hint has a place of its own where the screen is wide enough: the game moves over
    // while it is open, so the hint covers only the game's frame right of the picture controls,
    // never the board nor a control. A screen barely too narrow costs the game a little scale;
    // a tall one has room below the game.
    constexpr int kGap = 4;
    const int hintReach = controlsRight_ + hint_->laidOutSize().width() + 2 * kGap;
    const qreal beside = qreal(room.width()) / hintReach;
    const bool roomForHint = beside >= 0.9 * s;
    s = roomForHint ? std::min(s, beside) : s;
    for (int tries = 0; tries < 3 && s > 0; ++tries) {
        zoom_->apply(s);
        stage_->layout()->activate();
        const QSize st = stage_->sizeHint();
        // Text does not scale quite linearly: shrink a little if it came out too large.
        if (st.width() <= room.width() && st.height() <= room.height()) {
            break;
        }
        s *= std::min(qreal(room.width()) / st.width(), qreal(room.height()) / st.height());
    }
    const QWidget* client = stage_->findChild<QWidget*>(QStringLiteral("client"));
    const qreal scale = qreal(client->width()) / ClientWidth;
    const int width = stage_->sizeHint().width();
    const int centred = (room.width() - width) / 2;
    const int left = roomForHint && hintShown
                         ? std::clamp(room.width() - qCeil(hintReach * scale), 0, centred)
                         : centred;
    // A thin band of room left over goes below the game, so the menu bar stays at the screen's
    // top edge; a wide one is shared above and below.
    const int spare = room.height() - stage_->sizeHint().height();
    layout()->setContentsMargins(left, 0, 0, 0);
    layout()->setAlignment(
        stage_, Qt::AlignLeft | (spare < room.height() / 8 ? Qt::AlignTop : Qt::AlignVCenter));
    layout()->activate();  // in place now, not on the next turn
    drawCarry();
    scaleOwnedWindows(scale);
    const QPoint at = client->mapTo(this, QPoint(qRound(controlsRight_ * scale), 0));
    const int below = stage_->geometry().bottom() + 1 + qRound(kGap * scale);
    if (roomForHint && hintShown) {
        hintRoom_ = QRect(at.x(), at.y() + qRound(kGap * scale), room.width() - at.x(),
                          room.height() - at.y());
    } else if (room.height() - below >= qCeil((hint_->laidOutSize().height() + kGap) * scale)) {
        hintRoom_ = QRect(0, below, room.width(), room.height() - below);  // a tall screen
    } else {
        hintRoom_ = QRect();
    }
}

QRect Main::hintRoom() const {
    return fullScreen_ && hintRoom_.isValid()
               ? QRect(mapToGlobal(hintRoom_.topLeft()), hintRoom_.size())
               : QRect();
}

void Main::scaleOwnedWindows(qreal scale) {
    // The windows a child must answer grow with the game, so a finger finds their buttons.
    scale_ = scale;
    hint_->setScale(scale);
    win_->setScale(scale);
    about_->setScale(scale);
    chooser_->setScale(scale);
    // Qt's own windows over the game (message boxes, the open dialog, the help viewer) take the
    // program's font, which no window of the game uses: at the scale, their text and buttons
    // grow with it.
    if (!laidOutFont_) {
        laidOutFont_ = QApplication::font();
    }
    QFont f = *laidOutFont_;
    if (f.pointSizeF() > 0) {
        f.setPointSizeF(f.pointSizeF() * scale);
    } else {
        f.setPixelSize(qMax(1, qRound(f.pixelSize() * scale)));
    }
    QApplication::setFont(f);
}
