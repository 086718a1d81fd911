#include "game/controller.h"

#include <QFileInfo>
#include <QImageReader>

#include "core/gallery.h"

namespace game {
namespace {

// Built-in art: the format the name gives, and no image plugin asked about the file.
QImage readBuiltIn(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

Controller::Controller(int grid, const desktop::Services& services, QObject* parent)
    : QObject(parent), board_(grid), services_(services) {
    timer1_.setInterval(TimerInterval);
    connect(&timer1_, &QTimer::timeout, this, &Controller::Timer1_Timer);
    dealTimer_.setInterval(0);
    connect(&dealTimer_, &QTimer::timeout, this, &Controller::dealStep);
    connect(&sound(), &sound::Sound::cueEnded, this, &Controller::cueEnded);
    picture1_ = readBuiltIn(QStringLiteral(":/art/startup.png"));
}

Controller::~Controller() {
    if (phase_ == Phase::Cue) {
        sound().stop();
    }
}

QImage Controller::picStore(int n) {
    return readBuiltIn(QStringLiteral(":/art/gallery/%1.png").arg(n, 2, 10, QChar('0')));
}

core::RandomSource& Controller::random() {
    return services_.random ? *services_.random : systemRandom_;
}

sound::Sound& Controller::sound() {
    return services_.sound ? *services_.sound : sound::realSound();
}

void Controller::setPhase(Phase phase) {
    if (phase == phase_) {
        return;
    }
    phase_ = phase;
    if (busy()) {
        hold_.hold();
    }
    emit phaseChanged(phase);
}

void Controller::begin() {
    Puzzle();
    then({Step::Kind::Cue, sound::Cue::Start});
    then({Step::Kind::Start});
}

void Controller::setQuiet(bool on) {
    quiet_ = on;
    if (on && phase_ == Phase::Cue) {
        sound().stop();
        setPhase(Phase::Idle);
        runSteps();  // what waited for the cue goes on now
    }
}

void Controller::then(const Step& step) {
    steps_.push_back(step);
    runSteps();
}

void Controller::runSteps() {
    while (!steps_.empty() && phase_ == Phase::Idle) {
        const Step step = steps_.front();
        steps_.pop_front();
        run(step);
    }
    if (!busy()) {
        hold_.release();  // what the player did meanwhile, in order
    }
}

void Controller::run(const Step& step) {
    switch (step.kind) {
        case Step::Kind::Deal:
            Puzzle();
            break;
        case Step::Kind::Cue:
            Roll(step.cue);
            break;
        case Step::Kind::Start:
            Pn_ = 0;
            emit started();
            timer1_.start();  // the watch runs from the moment the board can be seen
            break;
        case Step::Kind::Win:
            timer1_.stop();
            // Clicks and keys that came during the fanfare would only meet the modal window.
            hold_.drop();
            setPhase(Phase::Won);
            emit winDue();
            break;
        case Step::Kind::Press:
            Picture2_MouseDown(step.cell, step.button);
            break;
        case Step::Kind::Grid:
            setGrid(step.cell);
            break;
    }
}

void Controller::Puzzle() {
    if (phase_ == Phase::Closed) {
        return;
    }
    if (phase_ == Phase::Cue) {
        then({Step::Kind::Deal});
        return;
    }
    if (!board_.deal(picture1_)) {
        return;  // asked for mid-deal: the deal being played out goes on with this one
    }
    setPhase(Phase::Dealing);
    dealStep();  // the new deal starts now: any carry ends, the deal number moves on
    dealTimer_.start();
}

void Controller::dealStep() {
    while (const std::optional<core::DealStep> step = board_.step(random())) {
        emit dealStepped(*step);
        if (step->kind != core::DealStep::Kind::Started) {
            return;  // the next piece on the next turn, after a repaint
        }
    }
    dealTimer_.stop();
    setPhase(Phase::Idle);
    emit dealEnded(picture1_);
    runSteps();
}

void Controller::Roll(sound::Cue cue) {
    if (busy()) {
        then({Step::Kind::Cue, cue});
        return;
    }
    if (phase_ == Phase::Closed || quiet_ || !sound().play(sound::cueFile(cue))) {
        return;
    }
    setPhase(Phase::Cue);
}

void Controller::cueEnded() {
    if (phase_ != Phase::Cue) {
        return;
    }
    setPhase(Phase::Idle);
    runSteps();
}

bool Controller::PlayMidiFile(const QString& midiFile) {
    return sound().playMidiFile(midiFile);
}

bool Controller::StopMidi() {
    return sound().stopMidi();
}

void Controller::Picture2_MouseDown(int index, Qt::MouseButton button) {
    if (index < 0 || index >= board_.cellCount() || phase_ == Phase::Closed) {
        return;
    }
    if (busy()) {
        // A press from a screen reader comes whenever it likes: handled on the finished board.
        then({Step::Kind::Press, sound::Cue::Start, index, button});
        return;
    }
    if (board_.press(index, button) == core::Board::Press::Ignored) {
        return;
    }
    emit cellsChanged(index, board_.held());
}

void Controller::cmdMove_Click(int index) {
    Pn_ = index == 0 ? core::previousPicture(Pn_) : core::nextPicture(Pn_);
    picture1_ = picStore(Pn_);
    Puzzle();
    then({Step::Kind::Cue, sound::Cue::PictureChange});
}

void Controller::nextGalleryPicture() {
    Pn_ = core::nextPicture(Pn_);
    picture1_ = picStore(Pn_);
    Puzzle();
}

void Controller::playOwnPicture(const QImage& picture) {
    picture1_ = picture;
    Puzzle();
}

void Controller::setGrid(int grid) {
    if (phase_ == Phase::Closed || !core::Grid::valid(grid)) {
        return;
    }
    if (phase_ != Phase::Starting && phase_ != Phase::Idle) {
        // A board swapped under a running deal or a cue would lose its steps: after them.
        then({Step::Kind::Grid, sound::Cue::Start, grid});
        return;
    }
    if (grid == board_.grid().size()) {
        return;
    }
    board_ = core::Board(grid);
    emit gridChanged(grid);
    if (phase_ == Phase::Idle) {
        Puzzle();
    }
}

void Controller::Timer1_Timer() {
    if (phase_ != Phase::Idle || !steps_.empty() || !board_.isSolved()) {
        return;
    }
    Roll(sound::Cue::Win);
    then({Step::Kind::Win});
}

void Controller::winClosed() {
    if (phase_ == Phase::Closed) {
        return;
    }
    if (phase_ == Phase::Won) {
        setPhase(Phase::Idle);
    }
    timer1_.start();  // the watch goes on: a board still whole is reported again
    runSteps();
}

void Controller::close() {
    if (phase_ == Phase::Closed) {
        return;
    }
    const bool cue = phase_ == Phase::Cue;
    setPhase(Phase::Closed);
    timer1_.stop();
    dealTimer_.stop();
    if (cue) {
        sound().stop();
    }
    steps_.clear();
    hold_.drop();
}

}  // namespace game
