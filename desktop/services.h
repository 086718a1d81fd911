// Everything the game reaches outside its own process, in one place, handed down from the
// program to each window that needs it: a test stands in for all of it at once, and nothing in
// a test run ever plays a sound, waits on a person, starts a browser or deals from the clock.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

#include "core/random.h"

namespace sound {
class Sound;
}

namespace desktop {

// What the open dialog is asked to show: its filters ("JPEG Images (*.jpg)"), its folder, and
// the file chosen last time, offered again in its own folder.
struct OpenRequest {
    QStringList nameFilters;
    QString folder;
    QString selected;
};

// The stand-ins in use. An entry left empty means the real service.
struct Services {
    // Sound cues and music. Not owned.
    sound::Sound* sound = nullptr;
    // A message box: sees the text and caption instead of waiting for OK.
    std::function<void(const QString& text, const QString& title)> message;
    // The open-file dialog: the chosen path, or nothing for Cancel.
    std::function<std::optional<QString>(const OpenRequest&)> openFile;
    // The desktop's web browser: whether the page opened.
    std::function<bool(const QUrl&)> openUrl;
    // Where the deal draws from, in place of the system-seeded source. Not owned.
    core::RandomSource* random = nullptr;
};

}  // namespace desktop
