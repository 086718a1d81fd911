#include "main.h"

#include <QDropEvent>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "core/gallery.h"
#include "core/picturefile.h"
#include "maker.h"
#include "platform/accessible.h"
#include "platform/app.h"
#include "platform/captionbar.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "windows/about.h"
#include "windows/apistuff.h"
#include "windows/controls.h"
#include "windows/dealview.h"
#include "windows/hint.h"
#include "windows/placement.h"
#include "windows/win.h"

using platform::ClassicButton;
using platform::ImageBox;
using platform::Picture;
using platform::PictureBox;

namespace {

// What every cell is made with: its ground shows where a tile is see-through, and all of a
// carried tile's cell.
const QColor kCellColour(0x41, 0x62, 0x3E);

int gridForNewWindows = core::kDefaultGrid;

}  // namespace

void Main::setGridSize(int n) {
    gridForNewWindows = core::Grid::valid(n) ? n : core::kDefaultGrid;
}

Main::Main() : board_(gridForNewWindows) {
    timer1_.setInterval(TimerInterval);
    timer1_.onTimer = [this] { Timer1_Timer(); };
    view_ = std::make_unique<DealView>([this](int i) { return Picture2(i); }, imageList1_, board_,
                                       Picture(), [this] { drawCarry(); });
    // OK on the Win window moves the game on; Win knows nothing of this window.
    connect(&platform::form<Win>(), &Win::okClicked, this, &Main::nextGalleryPicture);
}

core::RandomSource& Main::random() {
    core::RandomSource* standIn = platform::services().random;
    return standIn ? *standIn : clockRandom_;
}

Main::~Main() = default;

void Main::Form_Initialize() {
    InitBoard();
}

void Main::Form_Load() {
    Roll(platform::cueFile(platform::Cue::Start));
}

void Main::Form_Activate() {
    timer1_.setEnabled(true);
}

void Main::Form_Unload(int& cancel) {
    Q_UNUSED(cancel);
    timer1_.setEnabled(false);
    if (platform::formExists<About>()) {
        platform::form<About>().Unload();
    }
    if (platform::formExists<Hint>()) {
        platform::form<Hint>().Unload();
    }
    if (platform::formExists<Win>()) {
        platform::form<Win>().Unload();
    }
}

bool Main::busy() const {
    return Form::busy() || board_.dealing();
}

platform::FormWindow* Main::createWindow() {
    // Qt 6.4's own title bar on Wayland (its client-side decoration) draws a maximise box on
    // every window, whatever its flags and fixed size: there the window draws its own bar, with
    // the title, a minimise box and a close box. (Qt drops the frameless hint when any button
    // hint comes with it.)
    const bool ownCaption = onWayland();
    auto* w = new platform::FormWindow(
        this, ownCaption ? Qt::Window | Qt::FramelessWindowHint
                         : Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint);
    w->setObjectName("Main");
    w->setWindowTitle(QStringLiteral(" Tessaro 4.0  -  ") + QString::fromUtf8(maker::Copyright) +
                      QStringLiteral(" "));
    w->setWindowIcon(platform::cubeIcon());
    w->setFont(platform::font("MS Sans Serif", 8.25));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(0xBE, 0xB8, 0xAD));
    w->setPalette(pal);
    w->setAutoFillBackground(true);

    QWidget* body = ownCaption ? platform::frameWithCaption(w, true) : w;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    menuBar_ = new QMenuBar(body);
    menuBar_->setObjectName("menuBar");
    menuBar_->setNativeMenuBar(false);
    layout->setMenuBar(menuBar_);
    client_ = new QWidget(body);
    client_->setObjectName("client");
    client_->setFixedSize(ClientWidth, ClientHeight);
    platform::exposeShownChildrenOnly(client_);  // the hidden holders are data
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
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), w);
    connect(f10, &QShortcut::activated, menuBar_,
            [bar = menuBar_, file] { bar->setActiveAction(file->menuAction()); });

    // Decoration, from the back to the front.
    using platform::Shape;
    ImageBox* backdrop = makeImage(client_, "Image2", {2, 1, 774, 511});
    backdrop->setStretch(true);
    backdrop->setCompactCache(true);
    backdrop->setPicture(Picture::fromFile(QStringLiteral(":/art/backdrop.jpg")));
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
    makeImage(client_, "Image3", {496, 30, 218, 57}, QStringLiteral("banner.jpg"));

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

    // Hidden holders.
    picture3_ = new PictureBox(client_);
    picture3_->setObjectName("Picture3");
    picture3_->setGeometry(56, 16, 108, 108);
    picture3_->setBackColor(Qt::black);
    picture3_->hide();

    picture1_ = new PictureBox(client_);
    picture1_->setObjectName("Picture1");
    picture1_->setGeometry(23, 488, core::kPictureSide, core::kPictureSide);
    picture1_->setPicture(Picture::fromFile(QStringLiteral(":/art/startup.png")));
    picture1_->hide();

    for (int n = 0; n < core::kGallerySize; ++n) {
        auto* box = new PictureBox(client_);
        box->setObjectName(QStringLiteral("picStore_%1").arg(n));
        box->resize(core::kPictureSide, core::kPictureSide);
        box->setPicture(
            Picture::fromFile(QStringLiteral(":/art/gallery/%1.png").arg(n, 2, 10, QChar('0'))));
        box->hide();
        picStore_[n] = box;
    }

    for (ClassicButton* b : {cmdHint_, cmdLoad_, cmdMove_[1], cmdMove_[0]}) {
        // The arrows have no caption: their tooltip names them; every tooltip describes.
        b->setAccessibleName(b->text().isEmpty() ? b->toolTip() : b->text());
        b->setAccessibleDescription(b->toolTip());
    }
    w->setAcceptDrops(true);
    w->installEventFilter(this);
    windowPtr_ = w;

    w->move(0, 0);
    cmdHint_->setFocus();
    return w;
}

void Main::windowDestroyed() {
    client_ = nullptr;
    menuBar_ = nullptr;
    picture2_.clear();
    picture1_ = picture3_ = nullptr;
    picStore_.fill(nullptr);
    cmdMove_.fill(nullptr);
    cmdLoad_ = cmdHint_ = nullptr;
}

PictureBox* Main::Picture2(int i) {
    Load();
    return picture2_.at(i);
}
PictureBox* Main::Picture1() {
    Load();
    return picture1_;
}
PictureBox* Main::Picture3() {
    Load();
    return picture3_;
}
PictureBox* Main::picStore(int n) {
    Load();
    return picStore_.at(n);
}
ClassicButton* Main::cmdMove(int i) {
    Load();
    return cmdMove_.at(i);
}
ClassicButton* Main::cmdLoad() {
    Load();
    return cmdLoad_;
}
ClassicButton* Main::cmdHint() {
    Load();
    return cmdHint_;
}
QMenuBar* Main::menuBar() {
    Load();
    return menuBar_;
}

PictureBox* Main::newCell(int index) {
    // Every cell alike but for its size, hidden until placed.
    Load();
    auto* cell = new PictureBox(client_);
    cell->setObjectName(QStringLiteral("Picture2_%1").arg(index));
    cell->resize(board_.grid().square(index).size());
    cell->setBackColor(kCellColour);
    // Cells follow the buttons in the tab order. A click gives the cell the focus, so keyboard
    // play goes on from there and Space never presses a button clicked long before.
    cell->setFocusPolicy(Qt::StrongFocus);
    cell->setShowsFocus(true);
    cell->hide();
    connect(cell, &PictureBox::keyPressed, this,
            [this, index](int key, Qt::KeyboardModifiers) { cellKey(index, key); });
    connect(cell, &PictureBox::pressed, this,
            [this, index](int button, Qt::KeyboardModifiers mods) {
                int shift = 0;
                shift |= (mods & Qt::ShiftModifier) ? 1 : 0;
                shift |= (mods & Qt::ControlModifier) ? 2 : 0;
                shift |= (mods & Qt::AltModifier) ? 4 : 0;
                Picture2_MouseDown(index, button, shift);
            });
    if (picture2_.size() <= index) {
        picture2_.resize(index + 1);
    }
    picture2_[index] = cell;
    return cell;
}

void Main::InitBoard() {
    // Row by row, edge to edge over the board's 400 x 400 pixels.
    for (int i = 0; i < board_.cellCount(); ++i) {
        PictureBox* cell = newCell(i);
        cell->move(BoardOrigin + board_.grid().square(i).topLeft());
        cell->show();
        platform::DoEvents();
    }
    Puzzle();
    Pn = 0;
    APIStuff::HookedWndProc(window(), window()->sizeHint());
    // Once the Start card and the start-up decodes are gone.
    QTimer::singleShot(0, this, [] { platform::releaseFreedMemory(); });
}

void Main::Puzzle() {
    Load();
    if (!board_.deal(Picture1()->picture().image())) {
        return;  // asked for mid-deal: the deal being played out goes on with this one
    }
    view_->play(random(), &platform::DoEvents);
    // The hint follows every deal (loading it hidden the first time).
    platform::form<Hint>().setSource(Picture1()->picture());
    platform::heldStillEnded();  // a close asked for during the deal is carried out now
}

void Main::drawCarry() {
    // The pointer shows the carried tile exactly while the board says one is carried.
    if (board_.carrying()) {
        setMouseIcon(view_->icon(board_.carried()));
        setMousePointer(99);
    } else {
        setMousePointer(0);
    }
}

void Main::Picture2_MouseDown(int index, int button, int shift) {
    Q_UNUSED(shift);
    // A press kept back during a deal may come after the window was closed: the cells it
    // would draw are gone, and touching them would load the window again, unseen.
    if (index < 0 || index >= board_.cellCount() || !isLoaded()) {
        return;
    }
    if (board_.dealing()) {
        // A press that reaches us mid-deal is handled on the finished board.
        QTimer::singleShot(0, this, [=, this] { Picture2_MouseDown(index, button, shift); });
        return;
    }
    if (board_.press(index, button) == core::Board::Press::Ignored) {
        return;
    }
    drawCarry();
    view_->drawCell(index);
    view_->drawCell(board_.Held);
}

void Main::cellKey(int index, int key) {
    int target = index;
    switch (key) {
        case Qt::Key_Left:
            target = board_.grid().neighbour(index, -1, 0);
            break;
        case Qt::Key_Right:
            target = board_.grid().neighbour(index, 1, 0);
            break;
        case Qt::Key_Up:
            target = board_.grid().neighbour(index, 0, -1);
            break;
        case Qt::Key_Down:
            target = board_.grid().neighbour(index, 0, 1);
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Picture2_MouseDown(index, 1, 0);  // exactly what a left press does
            return;
        default:
            return;
    }
    Picture2(target)->setFocus(Qt::TabFocusReason);
}

bool Main::eventFilter(QObject* watched, QEvent* event) {
    // A picture file dropped on the window is played like one chosen with "Load Custom  Image".
    if (watched != windowPtr_) {
        return Form::eventFilter(watched, event);
    }
    const bool hover = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove;
    if (!hover && event->type() != QEvent::Drop) {
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const QList<QUrl> urls = drop->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) {
        return false;
    }
    drop->acceptProposedAction();
    if (!hover) {
        const QString path = urls.first().toLocalFile();
        // After the drop has finished, so the file manager is not kept waiting on a message.
        QTimer::singleShot(0, this, [this, path] {
            if (isLoaded() && !busy()) {
                playOwnPicture(path);
            }
        });
    }
    return true;
}

void Main::cmdMove_Click(int index) {
    Q_UNUSED(index);  // the buttons are told apart by Value
    if (cmdMove(0)->Value()) {
        Pn = core::previousPicture(Pn);
        Picture1()->setPicture(picStore(Pn)->picture());
        Puzzle();
    } else if (cmdMove(1)->Value()) {
        Pn = core::nextPicture(Pn);
        Picture1()->setPicture(picStore(Pn)->picture());
        Puzzle();
    }
    Roll(platform::cueFile(platform::Cue::PictureChange));
}

void Main::cmdLoad_Click() {
    platform::CommonDialog& dialog = CommonDialog1();
    dialog.Filter = tr("JPEG Images") + QStringLiteral("|*.jpg|") + tr("GIF Images") +
                    QStringLiteral("|*.gif|") + tr("Bitmap Images") + QStringLiteral("|*.bmp|") +
                    tr("All Images") + QStringLiteral("|*.jpg;*.gif;*.bmp");
    dialog.InitDir = platform::App::DataPath() + QStringLiteral("/sample");
    // Cancel changes nothing, even after an earlier choice.
    if (!dialog.ShowOpen(window()) || dialog.FileName.isEmpty()) {
        return;
    }
    playOwnPicture(dialog.FileName);
}

void Main::playOwnPicture(const QString& path) {
    // Checked before it replaces anything: a refused file leaves board, Pn and Picture1 alone.
    const core::OwnPicture own = core::readOwnPicture(path);
    if (own.result != core::OwnPictureResult::Accepted) {
        platform::MsgBox(core::ownPictureMessage(own.result), platform::App::Title(), window());
        return;
    }
    Picture1()->setPicture(Picture::fromImage(own.image));
    Puzzle();
}

void Main::nextGalleryPicture() {
    Pn = core::nextPicture(Pn);
    Picture1()->setPicture(picStore(Pn)->picture());
    Puzzle();
}

void Main::cmdHint_Click() {
    Hint& hint = platform::form<Hint>();
    hint.Load();
    hint.Show();
}

void Main::Timer1_Timer() {
    if (!board_.isSolved()) {
        return;
    }
    Roll(platform::cueFile(platform::Cue::Win));
    if (!isLoaded()) {
        return;  // the player closed the game during the fanfare: no "You Win !" after that
    }
    timer1_.setEnabled(false);
    Win& win = platform::form<Win>();
    win.Load();
    win.Show(1);
}

void Main::Exit_Click() {
    Unload();
}

void Main::showHelp(qint16 command, qint32 context) {
    platform::App::setHelpFile(platform::App::DataPath() + QStringLiteral("/help/Tessaro.html"));
    platform::CommonDialog& dialog = CommonDialog1();
    dialog.HelpFile = platform::App::HelpFile();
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
    About& about = platform::form<About>();
    about.Load();
    about.Show();
}

void Main::Roll(const QString& waveFile) {
    platform::sound().roll(waveFile);
}
bool Main::PlayMidiFile(const QString& midiFile) {
    return platform::sound().playMidiFile(midiFile);
}
bool Main::StopMidi() {
    return platform::sound().stopMidi();
}
