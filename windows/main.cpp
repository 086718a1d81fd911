/*
 * Builds the game window and links it to the game controller, which drives it through signals. The
 * constructor lays out the window, makes the hint, about, win and chooser windows it owns, and
 * routes their results to the controller. Each deal step goes to the board view, the end of a deal
 * hands the picture to the hint, and a change of two cells redraws them and the carried-tile
 * cursor. Menu items, shortcuts and buttons forward to the controller or to those windows; closing
 * tells the controller, hides them and emits closed().
 */
#include "main.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>

#include "core/gallery.h"
#include "desktop/accessible.h"
#include "desktop/app.h"
#include "desktop/fonts.h"
#include "desktop/memory.h"
#include "desktop/windowloss.h"
#include "help/helpviewer.h"
#include "maker.h"
#include "widgets/boardview.h"
#include "widgets/captionbar.h"
#include "widgets/controls.h"
#include "widgets/zoom.h"
#include "windows/about.h"
#include "windows/apistuff.h"
#include "windows/chooser.h"
#include "windows/hint.h"
#include "windows/placement.h"
#include "windows/win.h"

Main::Main(int grid, desktop::Services services)
    : services_(std::move(services)), controller_(new game::Controller(grid, services_, this)) {
    // The controller is made before this runs: buildWindow reads its board for the grid menu and
    // the board view.
    buildWindow();
    hint_ = new Hint(this);
    connect(hint_, &Hint::hidden, this, [this] {
        // Only a full-screen game that is still open moves back when the hint goes away.
        if (fullScreen_ && phase() != Phase::Closed) {
            fitStage(false);  // the game back in the middle
        }
    });
    about_ = new About(services_, this);
    win_ = new Win(this);
    chooser_ = new Chooser(this);
    // The chosen square plays as a picture of the player's own does.
    connect(chooser_, &Chooser::played, controller_, &game::Controller::playOwnPicture);
    // OK on the Win window moves the game on; Win knows nothing of the game.
    connect(win_, &Win::okClicked, controller_, &game::Controller::nextGalleryPicture);
    // Called however the Win window closes, not only on OK.
    connect(win_, &QDialog::finished, controller_, &game::Controller::winClosed);

    game::Controller* c = controller_;
    connect(c, &game::Controller::started, this, [this] {
        // Before it shows: it sets window flags.
        sizeHook_ = APIStuff::HookedWndProc(this, sizeHint());
        // Each reported state passes on only whether it includes full screen.
        connect(sizeHook_, &APIStuff::SizeHook::stateReported, this,
                [this](Qt::WindowStates states) {
                    fullScreenReported(states.testFlag(Qt::WindowFullScreen));
                });
        // A full-screen start or a plain show; either way the window is then raised and activated.
        if (startFullScreen_) {
            setFullScreen(true);
        } else {
            show();
        }
        raise();
        activateWindow();
        // Once the Start card and the start-up decodes are gone.
        QTimer::singleShot(0, this, [] { desktop::releaseFreedMemory(); });
        if (!startPhoto_.isEmpty()) {
            // The path is copied into the lambda because startPhoto_ is cleared next, which also
            // keeps a later started signal from opening it again.
            QTimer::singleShot(0, this, [this, path = startPhoto_] { openPhoto(path); });
            startPhoto_.clear();
        }
    });
    connect(c, &game::Controller::dealStepped, this, [this](const core::DealStep& step) {
        // Every step goes to the board view first, so the cells show the step before the cursor is
        // redrawn.
        picture2_->apply(step);
        if (step.kind == core::DealStep::Kind::Started) {
            drawCarry();  // a new deal ends any carry
        }
    });
    connect(c, &game::Controller::dealEnded, this, [this](const QImage& source) {
        picture2_->dealEnded();
        hint_->setSource(source);  // the hint follows every deal
    });
    connect(c, &game::Controller::cellsChanged, this, [this](int cell, int other) {
        // Both cells the change names are redrawn, with the cursor, since a press may change what
        // is carried.
        drawCarry();
        picture2_->drawCell(cell);
        picture2_->drawCell(other);
    });
    connect(c, &game::Controller::winDue, win_, &Win::open);
}

Main::~Main() {
    if (laidOutFont_) {
        QApplication::setFont(*laidOutFont_);  // closed full screen: the next game starts anew
    }
}

void Main::buildWindow() {
    // On Wayland the window is frameless and draws its own caption bar; elsewhere the window
    // manager frames it with a title, system menu, minimise and close button, and no maximise
    // button.
    const bool ownCaption = onWayland();
    QWidget* w = this;
    setWindowFlags(ownCaption ? Qt::Window | Qt::FramelessWindowHint
                              : Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowCloseButtonHint);
    w->setObjectName("Main");
    desktop::exposeAsGameWindow(w);
    // quietItem_ is still null here, so this sets only the controller and the title.
    setQuiet(false);  // the title
    w->setWindowIcon(cubeIcon());
    w->setFont(desktop::font("MS Sans Serif", 8.25));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(0xBE, 0xB8, 0xAD));
    w->setPalette(pal);
    w->setAutoFillBackground(true);

    QWidget* body = nullptr;
    if (ownCaption) {
        body = frameWithCaption(w, true);
        captionBar_ = findChild<CaptionBar*>(QString(), Qt::FindDirectChildrenOnly);
    } else {
        body = new QWidget(w);
        body->setObjectName("body");
        auto* outer = new QVBoxLayout(w);
        outer->setContentsMargins(0, 0, 0, 0);
        // SetFixedSize makes the window exactly as large as the body.
        outer->setSizeConstraint(QLayout::SetFixedSize);
        outer->addWidget(body);
    }
    // Centred when the window is larger than the game (full screen).
    w->layout()->setAlignment(body, Qt::AlignCenter);
    stage_ = body;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The body is fixed to the menu bar plus the fixed-size client below it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    menuBar_ = new QMenuBar(body);
    menuBar_->setObjectName("menuBar");
    // Kept inside the window instead of a platform-wide menu bar, so it stays part of the body.
    menuBar_->setNativeMenuBar(false);
    layout->setMenuBar(menuBar_);
    QWidget* client_ = new QWidget(body);
    client_->setObjectName("client");
    client_->setFixedSize(ClientWidth, ClientHeight);
    layout->addWidget(client_);

    QMenu* file = menuBar_->addMenu(tr("File    "));
    file->setObjectName("File");
    QAction* photo = file->addAction(tr("Play a Photo…"));
    photo->setObjectName("PlayPhoto");
    photo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));  // the desktop's key for open
    connect(photo, &QAction::triggered, this, &Main::PlayPhoto_Click);
    file->addSeparator();
    // The menu shows the key that switches quiet play, and is kept in step with it.
    quietItem_ = file->addAction(tr("Play quietly"));
    quietItem_->setObjectName("Quiet");
    quietItem_->setCheckable(true);
    quietItem_->setChecked(quiet());
    quietItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    // The checked state the action reports is the new quiet setting.
    connect(quietItem_, &QAction::triggered, this, &Main::setQuiet);
    file->addSeparator();
    QAction* exit = file->addAction(tr("Exit"));
    exit->setObjectName("Exit");
    connect(exit, &QAction::triggered, this, &Main::Exit_Click);
    // The board's size, for a child of any age: the picture being played is dealt again.
    QMenu* board = menuBar_->addMenu(tr("Board"));
    board->setObjectName("BoardSize");
    gridItems_ = new QActionGroup(board);
    // One checkable item per grid size from kMinGrid to kMaxGrid, in a group so checking one
    // unchecks the rest; each keeps its size in its data for gridChanged.
    for (int n = core::kMinGrid; n <= core::kMaxGrid; ++n) {
        QAction* a =
            board->addAction(n == core::kDefaultGrid ? tr("%1 x %1 tiles (standard)").arg(n)
                                                     : tr("%1 x %1 tiles").arg(n));
        a->setObjectName(QStringLiteral("Grid%1").arg(n));
        a->setData(n);
        a->setCheckable(true);
        a->setChecked(n == controller_->board().grid().size());
        gridItems_->addAction(a);
        connect(a, &QAction::triggered, this, [this, n] { chooseGrid(n); });
    }
    QMenu* help = menuBar_->addMenu(tr(" Help"));
    help->setObjectName("Help");
    // Each help item's object name, caption and handler; the captions are only marked for
    // translation here and translated by tr below.
    const struct {
        const char* name;
        const char* caption;
        void (Main::*handler)();
    } items[] = {{"Contents", QT_TR_NOOP("How to Use"), &Main::Contents_Click},
                 {"Ordering", QT_TR_NOOP("Ordering Information"), &Main::Ordering_Click},
                 {"License", QT_TR_NOOP("License Agreement"), &Main::License_Click},
                 {"About1", QT_TR_NOOP("About"), &Main::About1_Click}};
    QAction* contents = nullptr;
    for (const auto& item : items) {
        QAction* a = help->addAction(tr(item.caption));
        a->setObjectName(item.name);
        connect(a, &QAction::triggered, this, item.handler);
        // Keeps the first item, How to Use, so F1 below goes to it; the table has four entries, so
        // it is never null there.
        contents = contents ? contents : a;
    }
    contents->setShortcut(QKeySequence(Qt::Key_F1));  // every desktop's key for help

    // The menus' keys work with the menus closed.
    w->addActions({photo, quietItem_, contents});
    // The captions carry no mnemonic, so the desktop's own key reaches the menus: F10 opens
    // the first one, the arrow keys move on from there.
    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), w);
    connect(f11, &QShortcut::activated, this, [this] { setFullScreen(!fullScreen_); });
    leaveFullScreen_ = new QShortcut(QKeySequence(Qt::Key_Escape), w);
    // It starts disabled, so Escape only leaves full screen once something enables it.
    leaveFullScreen_->setEnabled(false);
    connect(leaveFullScreen_, &QShortcut::activated, this, [this] { setFullScreen(false); });
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), w);
    connect(f10, &QShortcut::activated, menuBar_,
            [bar = menuBar_, file] { bar->setActiveAction(file->menuAction()); });

    // Decoration, from the back to the front.
    ImageBox* backdrop = makeImage(client_, "Image2", {2, 1, 774, 511});
    // Rounded bands round a flat middle: the corners are all it needs to keep.
    backdrop->setFrame(QMargins(24, 24, 24, 24));
    backdrop->setPicture(Picture::fromFile(QStringLiteral(":/art/backdrop.png")));
    makeShape(client_, "Shape2", Shape::Rectangle, {41, 41, 418, 418}, QColor(0x68, 0x57, 0x66),
              QColor(0xE0, 0xE0, 0xE0), 2);
    makeLabel(client_, "Label2", tr("Use Your Own Picture !"), {512, 358, 188, 109},
              desktop::font("Comic Sans MS", 12), QColor(0xFF, 0xFF, 0xC0),
              QColor(0x75, 0xB1, 0x63), Qt::AlignTop | Qt::AlignHCenter);
    makeShape(client_, "Shape1", Shape::RoundedRectangle, {499, 68, 212, 269},
              QColor(0x97, 0xA9, 0x8B), QColor(0xDA, 0xC9, 0x85), 5);
    makeImage(client_, "Image1", {527, 98, 32, 32}, QStringLiteral("notepad.png"));
    makeLabel(client_, "Label3", tr("Change Picture"), {566, 104, 115, 24},
              desktop::font("Verdana", 9.75, true), Qt::white, QColor(0x97, 0xA9, 0x8B),
              Qt::AlignCenter);
    const QFont small = desktop::font("MS Sans Serif", 8.25, true);
    const QColor brown(0x80, 0x40, 0x00), grey(0xC6, 0xC6, 0xC6);
    makeLabel(client_, "Label1_1", tr("Next"), {613, 140, 70, 19}, small, brown, grey,
              Qt::AlignCenter);
    makeLabel(client_, "Label1_0", tr("Back"), {529, 140, 73, 19}, small, brown, grey,
              Qt::AlignCenter);
    makeImage(client_, "Image3", {496, 30, 218, 57}, QStringLiteral("banner.png"));

    // Buttons, in their tab order.
    const QFont plain = desktop::font("MS Sans Serif", 8.25);
    const QColor paleYellow(0xFF, 0xFF, 0xC0);
    cmdHint_ = makeButton(client_, "cmdHint", {530, 261, 155, 54}, tr("Give Me A Hint !"),
                          QColor(0xFF, 0xC0, 0x80), desktop::font("Arial", 12, true));
    cmdHint_->setToolTip(tr("Show Picture Hint"));
    connect(cmdHint_, &ClassicButton::Click, this, &Main::cmdHint_Click);
    cmdLoad_ = makeButton(client_, "cmdLoad", {541, 395, 137, 57}, tr("Load Custom  Image"),
                          QColor(0xF4, 0xF2, 0xCA), desktop::font("Impact", 12));
    cmdLoad_->setToolTip(tr("Load Your Own Image"));
    connect(cmdLoad_, &ClassicButton::Click, this, &Main::cmdLoad_Click);
    // Next is made before Back, so it comes first in the tab order.
    cmdMove_[1] =
        makeButton(client_, "cmdMove_1", {612, 167, 73, 89}, QString(), paleYellow, plain);
    cmdMove_[1]->setToolTip(tr("Next Picture"));
    cmdMove_[1]->setPicture(Picture::fromFile(QStringLiteral(":/art/arrow_right.png")));
    cmdMove_[0] =
        makeButton(client_, "cmdMove_0", {529, 165, 73, 89}, QString(), paleYellow, plain);
    cmdMove_[0]->setToolTip(tr("Previous Picture"));
    cmdMove_[0]->setPicture(Picture::fromFile(QStringLiteral(":/art/arrow_left.png")));
    for (int k = 0; k < 2; ++k) {
        // k is the button's index: 0 for Previous, 1 for Next, as their tooltips say.
        connect(cmdMove_[k], &ClassicButton::Click, controller_,
                [c = controller_, k] { c->cmdMove_Click(k); });
    }

    // The board, in the tab order after the buttons.
    picture2_ = new BoardView(controller_->board(), client_);
    picture2_->setObjectName("Picture2");
    picture2_->setGeometry(QRect(BoardOrigin, QSize(core::kPictureSide, core::kPictureSide)));
    connect(picture2_, &BoardView::cellPressed, controller_, &game::Controller::Picture2_MouseDown);
    // When the grid changes, only the item whose data matches the new size stays checked, whatever
    // made the change.
    connect(controller_, &game::Controller::gridChanged, this, [this](int n) {
        picture2_->gridChanged();
        for (QAction* a : gridItems_->actions()) {
            a->setChecked(a->data().toInt() == n);
        }
    });

    for (ClassicButton* b : {cmdHint_, cmdLoad_, cmdMove_[1], cmdMove_[0]}) {
        // The arrows have no caption: their tooltip names them; every tooltip describes.
        b->setAccessibleName(b->text().isEmpty() ? b->toolTip() : b->text());
        // For example, cmdMove_1 is named Next Picture from its tooltip, while cmdHint keeps its
        // caption as its name.
        b->setAccessibleDescription(b->toolTip());
    }
    // controlsRight_ becomes one past the rightmost edge of the client's direct children, leaving
    // out the wide backdrop; of the geometries given here, the banner at x 496, width 218, reaches
    // furthest, to 714.
    for (const QWidget* c : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c != backdrop) {
            controlsRight_ = std::max(controlsRight_, c->geometry().right() + 1);
        }
    }
    // The client's controls scale through one Zoom; the menu bar and its three menus are handed to
    // followFont, being outside the client.
    zoom_ = std::make_unique<Zoom>(client_);
    for (QWidget* text : std::initializer_list<QWidget*>{menuBar_, file, board, help}) {
        zoom_->followFont(text);
    }

    w->setAcceptDrops(true);
    // Placed at the desktop's top-left origin.
    w->move(0, 0);
    // Focus starts on the hint button, first in the tab order.
    cmdHint_->setFocus();
    desktop::closeWhenDestroyedOutside(w);
}

void Main::begin() {
    controller_->begin();
}

void Main::setQuiet(bool on) {
    controller_->setQuiet(on);
    // Null while buildWindow's own call runs, before the item exists.
    if (quietItem_) {
        quietItem_->setChecked(on);
    }
    QString title = QStringLiteral(" Tessaro 4.0  -  ") + QString::fromUtf8(maker::Copyright);
    if (on) {
        title += QStringLiteral("  -  ") + tr("Sound off");
    }
    setWindowTitle(title + QStringLiteral(" "));
}

void Main::drawCarry() {
    // The pointer shows the carried tile exactly while the board says one is carried; the tile
    // hangs centred under it, so the child sees what they carry.
    const core::Board& board = controller_->board();
    // No icon unless the board carries a tile, so the cursor returns to normal as soon as nothing
    // is carried.
    QImage icon = board.carrying() ? picture2_->tileIcon(board.carried()) : QImage();
    // For example, a board drawn at twice kPictureSide gets an icon twice its size; at the
    // laid-out width it is left alone.
    if (!icon.isNull() && picture2_->width() != core::kPictureSide) {
        // At the board's scale, as the cells show it.
        icon = icon.scaled(icon.size() * picture2_->width() / core::kPictureSide,
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (icon.isNull()) {
        unsetCursor();
    } else {
        // Hotspot at half the icon's width and height: a 60 x 60 icon points from 30, 30.
        setCursor(QCursor(QPixmap::fromImage(icon), icon.width() / 2, icon.height() / 2));
    }
}

void Main::chooseGrid(int grid) {
    controller_->setGrid(grid);
}

void Main::cmdHint_Click() {
    // The stage moves aside only when the hint is about to appear in a full-screen game; the
    // hint's hidden signal moves it back.
    if (fullScreen_ && !hint_->isVisible()) {
        fitStage(true);
    }
    hint_->open(hintRoom());
}

void Main::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    // Once the phase is Closed, a further close event does nothing more.
    if (phase() == Phase::Closed) {
        return;
    }
    controller_->close();
    // Clicks and keys the window system had queued behind the close still find the window
    // until it is gone; a disabled one takes none.
    setEnabled(false);
    // Every window Main owns is hidden with it.
    for (QWidget* owned : {static_cast<QWidget*>(hint_), static_cast<QWidget*>(about_),
                           static_cast<QWidget*>(win_), static_cast<QWidget*>(chooser_)}) {
        owned->hide();
    }
    // Game forwards this as its over signal, ending the program.
    emit closed();
}

void Main::Exit_Click() {
    close();
}

void Main::showHelp(help::HelpTopic topic) {
    // Help opens at the window's current scale.
    help::showHelp(services_, topic, this, scale_);
}

void Main::Contents_Click() {
    showHelp(help::HelpTopic::Contents);
}
void Main::Ordering_Click() {
    showHelp(help::HelpTopic::Ordering);
}
void Main::License_Click() {
    showHelp(help::HelpTopic::License);
}

void Main::About1_Click() {
    about_->open();
}
