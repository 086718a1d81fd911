#include "main.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/gallery.h"
#include "core/picturefile.h"
#include "maker.h"
#include "platform/accessible.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/helpviewer.h"
#include "platform/memory.h"
#include "platform/msgbox.h"
#include "platform/windowloss.h"
#include "windows/about.h"
#include "windows/apistuff.h"
#include "windows/boardview.h"
#include "windows/captionbar.h"
#include "windows/controls.h"
#include "windows/hint.h"
#include "windows/placement.h"
#include "windows/win.h"
#include "windows/zoom.h"

Main::Main(int grid, platform::Services services) : board_(grid), services_(std::move(services)) {
    buildWindow();
    hint_ = new Hint(this);
    about_ = new About(this);
    win_ = new Win(this);
    // OK on the Win window moves the game on; Win knows nothing of this window.
    connect(win_, &Win::okClicked, this, &Main::nextGalleryPicture);
    connect(win_, &QDialog::finished, this, [this] {
        if (!closed_) {
            timer1_.start();  // the watch goes on: a board still whole is reported again
            runSteps();
        }
    });

    timer1_.setInterval(TimerInterval);
    connect(&timer1_, &QTimer::timeout, this, &Main::Timer1_Timer);
    dealTimer_.setInterval(0);
    connect(&dealTimer_, &QTimer::timeout, this, &Main::dealStep);
    connect(&sound(), &platform::Sound::cueEnded, this, &Main::cueEnded);
    picture1_ = readArt(QStringLiteral(":/art/startup.png"));
}

Main::~Main() {
    if (cue_) {
        sound().stop();
    }
}

core::RandomSource& Main::random() {
    return services_.random ? *services_.random : systemRandom_;
}

platform::Sound& Main::sound() {
    return services_.sound ? *services_.sound : platform::sound();
}

QImage Main::picStore(int n) {
    return readArt(QStringLiteral(":/art/gallery/%1.png").arg(n, 2, 10, QChar('0')));
}

Main::Phase Main::phase() const {
    if (closed_) {
        return Phase::Closed;
    }
    if (!started_) {
        return Phase::Starting;
    }
    if (win_->isVisible()) {
        return Phase::Won;
    }
    if (cue_) {
        return Phase::Cue;
    }
    return dealing_ ? Phase::Dealing : Phase::Idle;
}

void Main::buildWindow() {
    const bool ownCaption = onWayland();
    QWidget* w = this;
    setWindowFlags(ownCaption ? Qt::Window | Qt::FramelessWindowHint
                              : Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowCloseButtonHint);
    w->setObjectName("Main");
    platform::exposeAsGameWindow(w);
    setQuiet(quiet_);  // the title
    w->setWindowIcon(cubeIcon());
    w->setFont(platform::font("MS Sans Serif", 8.25));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(0xBE, 0xB8, 0xAD));
    w->setPalette(pal);
    w->setAutoFillBackground(true);

    QWidget* body = nullptr;
    if (ownCaption) {
        body = frameWithCaption(w, true);
    } else {
        body = new QWidget(w);
        body->setObjectName("body");
        auto* outer = new QVBoxLayout(w);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSizeConstraint(QLayout::SetFixedSize);
        outer->addWidget(body);
    }
    // Centred when the window is larger than the game (full screen).
    w->layout()->setAlignment(body, Qt::AlignCenter);
    stage_ = body;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    menuBar_ = new QMenuBar(body);
    menuBar_->setObjectName("menuBar");
    menuBar_->setNativeMenuBar(false);
    layout->setMenuBar(menuBar_);
    QWidget* client_ = new QWidget(body);
    client_->setObjectName("client");
    client_->setFixedSize(ClientWidth, ClientHeight);
    layout->addWidget(client_);

    QMenu* file = menuBar_->addMenu(tr("File    "));
    file->setObjectName("File");
    QAction* exit = file->addAction(tr("Exit"));
    exit->setObjectName("Exit");
    connect(exit, &QAction::triggered, this, &Main::Exit_Click);
    QMenu* help = menuBar_->addMenu(tr(" Help"));
    help->setObjectName("Help");
    const struct {
        const char* name;
        const char* caption;
        void (Main::*handler)();
    } items[] = {{"Contents", QT_TR_NOOP("How to Use"), &Main::Contents_Click},
                 {"Ordering", QT_TR_NOOP("Ordering Information"), &Main::Ordering_Click},
                 {"License", QT_TR_NOOP("License Agreement"), &Main::License_Click},
                 {"About1", QT_TR_NOOP("About"), &Main::About1_Click}};
    for (const auto& item : items) {
        QAction* a = help->addAction(tr(item.caption));
        a->setObjectName(item.name);
        connect(a, &QAction::triggered, this, item.handler);
    }

    // The captions carry no mnemonic, so the desktop's own key reaches the menus: F10 opens
    // the first one, the arrow keys move on from there.
    auto* mute = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), w);
    connect(mute, &QShortcut::activated, this, [this] { setQuiet(!quiet_); });
    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), w);
    connect(f11, &QShortcut::activated, this, [this] { setFullScreen(!fullScreen_); });
    leaveFullScreen_ = new QShortcut(QKeySequence(Qt::Key_Escape), w);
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
              platform::font("Comic Sans MS", 12), QColor(0xFF, 0xFF, 0xC0),
              QColor(0x75, 0xB1, 0x63), Qt::AlignTop | Qt::AlignHCenter);
    makeShape(client_, "Shape1", Shape::RoundedRectangle, {499, 68, 212, 269},
              QColor(0x97, 0xA9, 0x8B), QColor(0xDA, 0xC9, 0x85), 5);
    makeImage(client_, "Image1", {527, 98, 32, 32}, QStringLiteral("notepad.png"));
    makeLabel(client_, "Label3", tr("Change Picture"), {566, 104, 115, 24},
              platform::font("Verdana", 9.75, true), Qt::white, QColor(0x97, 0xA9, 0x8B),
              Qt::AlignCenter);
    const QFont small = platform::font("MS Sans Serif", 8.25, true);
    const QColor brown(0x80, 0x40, 0x00), grey(0xC6, 0xC6, 0xC6);
    makeLabel(client_, "Label1_1", tr("Next"), {613, 140, 70, 19}, small, brown, grey,
              Qt::AlignCenter);
    makeLabel(client_, "Label1_0", tr("Back"), {529, 140, 73, 19}, small, brown, grey,
              Qt::AlignCenter);
    makeImage(client_, "Image3", {496, 30, 218, 57}, QStringLiteral("banner.png"));

    // Buttons, in their tab order.
    const QFont plain = platform::font("MS Sans Serif", 8.25);
    const QColor paleYellow(0xFF, 0xFF, 0xC0);
    cmdHint_ = makeButton(client_, "cmdHint", {530, 261, 155, 54}, tr("Give Me A Hint !"),
                          QColor(0xFF, 0xC0, 0x80), platform::font("Arial", 12, true));
    cmdHint_->setToolTip(tr("Show Picture Hint"));
    connect(cmdHint_, &ClassicButton::Click, this, &Main::cmdHint_Click);
    cmdLoad_ = makeButton(client_, "cmdLoad", {541, 395, 137, 57}, tr("Load Custom  Image"),
                          QColor(0xF4, 0xF2, 0xCA), platform::font("Impact", 12));
    cmdLoad_->setToolTip(tr("Load Your Own Image"));
    connect(cmdLoad_, &ClassicButton::Click, this, &Main::cmdLoad_Click);
    cmdMove_[1] =
        makeButton(client_, "cmdMove_1", {612, 167, 73, 89}, QString(), paleYellow, plain);
    cmdMove_[1]->setToolTip(tr("Next Picture"));
    cmdMove_[1]->setPicture(Picture::fromFile(QStringLiteral(":/art/arrow_right.png")));
    cmdMove_[0] =
        makeButton(client_, "cmdMove_0", {529, 165, 73, 89}, QString(), paleYellow, plain);
    cmdMove_[0]->setToolTip(tr("Previous Picture"));
    cmdMove_[0]->setPicture(Picture::fromFile(QStringLiteral(":/art/arrow_left.png")));
    for (int k = 0; k < 2; ++k) {
        connect(cmdMove_[k], &ClassicButton::Click, this, [this, k] { cmdMove_Click(k); });
    }

    // The board, in the tab order after the buttons.
    picture2_ = new BoardView(board_, client_);
    picture2_->setObjectName("Picture2");
    picture2_->setGeometry(QRect(BoardOrigin, QSize(core::kPictureSide, core::kPictureSide)));
    connect(picture2_, &BoardView::cellPressed, this,
            [this](int index, int button, Qt::KeyboardModifiers mods) {
                int shift = 0;
                shift |= (mods & Qt::ShiftModifier) ? 1 : 0;
                shift |= (mods & Qt::ControlModifier) ? 2 : 0;
                shift |= (mods & Qt::AltModifier) ? 4 : 0;
                Picture2_MouseDown(index, button, shift);
            });

    for (ClassicButton* b : {cmdHint_, cmdLoad_, cmdMove_[1], cmdMove_[0]}) {
        // The arrows have no caption: their tooltip names them; every tooltip describes.
        b->setAccessibleName(b->text().isEmpty() ? b->toolTip() : b->text());
        b->setAccessibleDescription(b->toolTip());
    }
    zoom_ = std::make_unique<Zoom>(client_);
    for (QWidget* text : std::initializer_list<QWidget*>{menuBar_, file, help}) {
        zoom_->followFont(text);
    }

    w->setAcceptDrops(true);
    w->move(0, 0);
    cmdHint_->setFocus();
    platform::closeWhenDestroyedOutside(w);
}

void Main::begin() {
    Puzzle();
    then([this] { Roll(platform::cueFile(platform::Cue::Start)); });
    then([this] {
        if (closed_) {
            return;
        }
        started_ = true;
        Pn = 0;
        // Before it shows: it sets window flags.
        sizeHook_ = APIStuff::HookedWndProc(this, sizeHint());
        if (startFullScreen_) {
            setFullScreen(true);
        } else {
            show();
        }
        raise();
        activateWindow();
        timer1_.start();  // the watch runs from the moment the board can be seen
        // Once the Start card and the start-up decodes are gone.
        QTimer::singleShot(0, this, [] { platform::releaseFreedMemory(); });
    });
}

void Main::setQuiet(bool on) {
    quiet_ = on;
    if (on && cue_) {
        cue_ = false;
        sound().stop();
        runSteps();  // what waited for the cue goes on now
    }
    QString title = QStringLiteral(" Tessaro 4.0  -  ") + QString::fromUtf8(maker::Copyright);
    if (on) {
        title += QStringLiteral("  -  ") + tr("Sound off");
    }
    setWindowTitle(title + QStringLiteral(" "));
}

void Main::setFullScreen(bool on) {
    if (!started_) {
        startFullScreen_ = on;
        return;
    }
    if (on == fullScreen_ || closed_) {
        return;
    }
    fullScreen_ = on;
    leaveFullScreen_->setEnabled(on);
    // Where the window draws its own caption, the bar and the thin border go while the game
    // fills the screen; the margins take the game's ground colour.
    auto* bar = findChild<CaptionBar*>(QString(), Qt::FindDirectChildrenOnly);
    QLayout* outer = layout();
    if (on) {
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
        showFullScreen();
        // The window system may have sized the window already (its own full-screen command).
        fitStage();
    } else {
        zoom_->apply(1.0);
        if (bar) {
            bar->show();
        }
        outer->setContentsMargins(windowedMargins_);
        setPalette(windowedPalette_);
        outer->setSizeConstraint(QLayout::SetFixedSize);
        // The fixed size first: a window manager that sees the window leave full screen
        // before its size is fixed gives it a resize grip.
        sizeHook_->pause(false);
        showNormal();
        drawCarry();
    }
}

void Main::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && e->spontaneous()) {
        // The window manager's own way into full screen or out of it is the game's too.
        const bool full = windowState() & Qt::WindowFullScreen;
        if (started_ && full != fullScreen_) {
            setFullScreen(full);
        }
    }
}

void Main::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (fullScreen_) {
        fitStage();
    }
    if (hint_ && hint_->isVisible()) {
        // Into full screen or out of it: the open hint keeps to its place by the game.
        placeBesideMain(hint_, this);
    }
}

void Main::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (fullScreen_ && hint_ && hint_->isVisible()) {
        placeBesideMain(hint_, this);  // full screen on another screen
    }
}

void Main::fitStage() {
    const QSize room = size();
    // Scale 1 first, so the scale is taken from the game as laid out.
    zoom_->apply(1.0);
    const QSize laidOut = stage_->sizeHint();
    qreal s =
        std::min(qreal(room.width()) / laidOut.width(), qreal(room.height()) / laidOut.height());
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
    layout()->activate();  // centred now, not on the next turn
    drawCarry();
}

void Main::then(std::function<void()> step) {
    steps_.push_back(std::move(step));
    runSteps();
}

void Main::runSteps() {
    while (!steps_.empty() && !busy() && !closed_ && !win_->isVisible()) {
        const std::function<void()> step = std::move(steps_.front());
        steps_.pop_front();
        step();
    }
    if (!busy()) {
        hold_.release();  // what the player did meanwhile, in order
    }
}

void Main::Puzzle() {
    if (closed_ || !board_.deal(picture1_)) {
        return;  // asked for mid-deal: the deal being played out goes on with this one
    }
    dealing_ = true;
    hold_.hold();
    dealStep();  // the new deal starts now: any carry ends, the deal number moves on
    dealTimer_.start();
}

void Main::dealStep() {
    while (const std::optional<core::DealStep> step = board_.step(random())) {
        picture2_->apply(*step);
        if (step->kind != core::DealStep::Kind::Started) {
            return;  // the next piece on the next turn, after a repaint
        }
        drawCarry();
    }
    dealTimer_.stop();
    picture2_->dealEnded();
    dealing_ = false;
    // The hint follows every deal.
    hint_->setSource(picture1_);
    runSteps();
}

void Main::Roll(const QString& waveFile) {
    if (closed_ || quiet_ || !sound().play(waveFile)) {
        return;
    }
    cue_ = true;
    hold_.hold();
}

void Main::cueEnded() {
    if (!cue_) {
        return;
    }
    cue_ = false;
    runSteps();
}

bool Main::PlayMidiFile(const QString& midiFile) {
    return sound().playMidiFile(midiFile);
}
bool Main::StopMidi() {
    return sound().stopMidi();
}

void Main::drawCarry() {
    // The pointer shows the carried tile exactly while the board says one is carried; the tile
    // hangs centred under it, so the child sees what they carry.
    QImage icon = board_.carrying() ? picture2_->tileIcon(board_.carried()) : QImage();
    if (!icon.isNull() && picture2_->width() != core::kPictureSide) {
        // At the board's scale, as the cells show it.
        icon = icon.scaled(icon.size() * picture2_->width() / core::kPictureSide,
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (icon.isNull()) {
        unsetCursor();
    } else {
        setCursor(QCursor(QPixmap::fromImage(icon), icon.width() / 2, icon.height() / 2));
    }
}

void Main::Picture2_MouseDown(int index, int button, int shift) {
    if (index < 0 || index >= board_.cellCount() || closed_) {
        return;
    }
    if (busy()) {
        // A press from a screen reader comes whenever it likes: handled on the finished board.
        then([=, this] { Picture2_MouseDown(index, button, shift); });
        return;
    }
    if (board_.press(index, button) == core::Board::Press::Ignored) {
        return;
    }
    drawCarry();
    picture2_->drawCell(index);
    picture2_->drawCell(board_.Held);
}

void Main::dragEnterEvent(QDragEnterEvent* e) {
    dragMoveEvent(e);
}

void Main::dragMoveEvent(QDragMoveEvent* e) {
    const QList<QUrl> urls = e->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile()) {
        e->acceptProposedAction();
    }
}

void Main::dropEvent(QDropEvent* e) {
    // A picture file dropped on the window is played like one chosen with "Load Custom  Image".
    const QList<QUrl> urls = e->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) {
        return;
    }
    e->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    // After the drop has finished, so the file manager is not kept waiting on a message.
    QTimer::singleShot(0, this, [this, path] {
        if (phase() == Phase::Idle) {
            playOwnPicture(path);
        }
    });
}

void Main::cmdMove_Click(int index) {
    Q_UNUSED(index);  // the buttons are told apart by Value
    if (cmdMove(0)->Value()) {
        Pn = core::previousPicture(Pn);
        picture1_ = picStore(Pn);
        Puzzle();
    } else if (cmdMove(1)->Value()) {
        Pn = core::nextPicture(Pn);
        picture1_ = picStore(Pn);
        Puzzle();
    }
    then([this] { Roll(platform::cueFile(platform::Cue::PictureChange)); });
}

void Main::cmdLoad_Click() {
    platform::CommonDialog& dialog = CommonDialog1();
    dialog.Filter = tr("JPEG Images") + QStringLiteral("|*.jpg|") + tr("GIF Images") +
                    QStringLiteral("|*.gif|") + tr("Bitmap Images") + QStringLiteral("|*.bmp|") +
                    tr("All Images") + QStringLiteral("|*.jpg;*.gif;*.bmp");
    dialog.InitDir = platform::App::DataPath() + QStringLiteral("/sample");
    // Cancel changes nothing, even after an earlier choice.
    dialog.ShowOpen(this, [this] {
        if (!commonDialog1_.FileName.isEmpty()) {
            playOwnPicture(commonDialog1_.FileName);
        }
    });
}

void Main::playOwnPicture(const QString& path) {
    // Checked before it replaces anything: a refused file leaves board, Pn and Picture1 alone.
    const core::OwnPicture own = core::readOwnPicture(path);
    if (own.result != core::OwnPictureResult::Accepted) {
        platform::MsgBox(core::ownPictureMessage(own.result), platform::App::Title(), this);
        return;
    }
    picture1_ = own.image;
    Puzzle();
}

void Main::nextGalleryPicture() {
    Pn = core::nextPicture(Pn);
    picture1_ = picStore(Pn);
    Puzzle();
}

void Main::cmdHint_Click() {
    hint_->open();
}

void Main::Timer1_Timer() {
    if (phase() != Phase::Idle || !steps_.empty() || !board_.isSolved()) {
        return;
    }
    Roll(platform::cueFile(platform::Cue::Win));
    then([this] {
        timer1_.stop();
        // Clicks and keys that came during the fanfare would only meet the modal window.
        hold_.drop();
        win_->open();
    });
}

void Main::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (closed_) {
        return;
    }
    closed_ = true;
    timer1_.stop();
    dealTimer_.stop();
    if (cue_) {
        cue_ = false;
        sound().stop();
    }
    steps_.clear();
    hold_.drop();
    // Clicks and keys the window system had queued behind the close still find the window
    // until it is gone; a disabled one takes none.
    setEnabled(false);
    for (QWidget* owned : {static_cast<QWidget*>(hint_), static_cast<QWidget*>(about_),
                           static_cast<QWidget*>(win_)}) {
        owned->hide();
    }
    emit closed();
}

void Main::Exit_Click() {
    close();
}

void Main::showHelp(qint16 command, qint32 context) {
    platform::CommonDialog& dialog = CommonDialog1();
    dialog.HelpFile = platform::App::DataPath() + QStringLiteral("/help/Tessaro.html");
    dialog.HelpCommand = command;
    if (command == platform::HELP_CONTEXT) {
        dialog.HelpContext = context;
    }
    dialog.ShowHelp();
}

void Main::Contents_Click() {
    showHelp(platform::HELP_CONTENTS, 0);
}
void Main::Ordering_Click() {
    showHelp(platform::HELP_CONTEXT, 6);
}
void Main::License_Click() {
    showHelp(platform::HELP_CONTEXT, 7);
}

void Main::About1_Click() {
    about_->show();
    about_->raise();
    about_->activateWindow();
}
