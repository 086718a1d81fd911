// Everything the game reaches outside its own process, in one place: a test stands in for
// all of it at once, and nothing in a test run ever plays a sound, waits on a person, starts
// a browser or deals from the clock.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "core/random.h"

namespace platform {

class CommonDialog;
class Sound;

// The stand-ins in use. An entry left empty means the real service.
struct Services {
    // Sound cues and music. Not owned.
    Sound* sound = nullptr;
    // A message box: sees the text and caption instead of waiting for OK.
    std::function<void(const QString& text, const QString& title)> message;
    // The open-file dialog: the chosen path, or nothing for Cancel.
    std::function<std::optional<QString>(const CommonDialog&)> openFile;
    // The desktop's web browser: whether the page opened.
    std::function<bool(const QUrl&)> openUrl;
    // Where the deal draws from, in place of the clock-seeded source. Not owned.
    core::RandomSource* random = nullptr;
};

const Services& services();
// Puts `standIns` in place of the real services; installServices({}) puts the real ones back.
void installServices(Services standIns);

}  // namespace platform
