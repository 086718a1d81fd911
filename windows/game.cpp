/*
 * Shows the Start card, then on its go builds the game window with the stored settings; a cancel
 * or a closed game window emits over().
 */
#include "game.h"

Game::Game(int grid, desktop::Services services) : grid_(grid), services_(std::move(services)) {}

Game::~Game() {
    // Null once the card has deleted itself.
    delete start_.data();
}

void Game::show() {
    start_ = new Start;
    start_->setFullScreen(fullScreen_);
    connect(start_, &Start::finished, this, [this](bool go) {
        if (!go) {
            emit over();
            return;
        }
        main_ = std::make_unique<Main>(grid_, services_);
        main_->setQuiet(quiet_);
        main_->setFullScreen(fullScreen_);
        main_->setStartPhoto(photo_);
        connect(main_.get(), &Main::closed, this, &Game::over);
        main_->begin();
    });
    start_->show();
}
