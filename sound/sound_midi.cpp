#include "sound_midi.h"

#if TESSARO_HAVE_FLUIDSYNTH

#include "sound_fluidsynth.h"
#include "sound_server.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace sound::audio {
namespace {

Q_LOGGING_CATEGORY(lcSequencer, "tessaro.sound.midi", QtWarningMsg)

// The General MIDI soundfont Debian ships in timgm6mb-soundfont, then the distribution's
// default, whatever it points at.
const char* const kSoundfonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                   "/usr/share/sounds/sf2/default-GM.sf2",
                                   "/usr/share/sounds/sf2/FluidR3_GM.sf2"};

// Real outputs first; jack is left out because asking for it can start a server.
const char* const kDrivers[] = {"pulseaudio", "alsa"};

// FluidSynth prints to stderr by default; a failed driver probe is expected here, so its
// words go to a logging category that is quiet unless asked for.
void quietLog(int level, const char* message, void*) {
    if (level <= FLUID_ERR) {
        qCInfo(lcSequencer, "fluidsynth: %s", message);
    } else {
        qCDebug(lcSequencer, "fluidsynth: %s", message);
    }
}

// Set once the library is loaded; until then nothing of FluidSynth exists to call.
const FluidSynthApi* api = nullptr;

bool loadApi() {
    if (!api && (api = fluidSynth()) != nullptr) {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            api->fluid_set_log_function(level, quietLog, nullptr);
        }
    }
    return api != nullptr;
}

}  // namespace

Sequencer::Sequencer() = default;

Sequencer::~Sequencer() {
    if (!api) {
        return;
    }
    // This runs at exit, maybe after the logging category is gone: say nothing more.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
        api->fluid_set_log_function(level, nullptr, nullptr);
    }
    endPlayer(false);
    if (driver_) {
        api->delete_fluid_audio_driver(driver_);
    }
    if (synth_) {
        api->delete_fluid_synth(synth_);
    }
    if (settings_) {
        api->delete_fluid_settings(settings_);
    }
}

bool Sequencer::open(const QString& file) {
    // One song at a time: a second would fight the first for the same synth.
    if (!file_.isEmpty() || !QFileInfo(file).isFile() || !loadApi() ||
        !api->fluid_is_midifile(QFile::encodeName(file).constData()) || !ensureSynth()) {
        return false;
    }
    file_ = file;
    if (!startPlayer()) {
        file_.clear();
        return false;
    }
    return true;
}

bool Sequencer::play() {
    if (file_.isEmpty()) {
        return false;
    }
    // A song that has played to its end starts again from the top.
    if (api->fluid_player_get_status(player_) == FLUID_PLAYER_DONE) {
        endPlayer();
        if (!startPlayer()) {
            file_.clear();
            return false;
        }
    }
    return api->fluid_player_play(player_) == FLUID_OK;
}

bool Sequencer::stop() {
    if (file_.isEmpty()) {
        return false;
    }
    api->fluid_player_stop(player_);
    // Notes that were sounding would otherwise ring on after the music stopped.
    api->fluid_synth_all_notes_off(synth_, -1);
    return true;
}

bool Sequencer::close() {
    if (file_.isEmpty()) {
        return false;
    }
    endPlayer();
    file_.clear();
    return true;
}

bool Sequencer::ensureSynth() {
    if (synth_) {
        return true;
    }
    QByteArray soundfont;
    for (const char* candidate : kSoundfonts) {
        if (QFileInfo(QString::fromUtf8(candidate)).isFile()) {
            soundfont = candidate;
            break;
        }
    }
    if (soundfont.isEmpty()) {
        qCInfo(lcSequencer, "no General MIDI soundfont found; music stays silent");
        return false;
    }
    settings_ = api->new_fluid_settings();
    // Background music under the cues: keep it well below full scale.
    api->fluid_settings_setnum(settings_, "synth.gain", 0.4);
    synth_ = api->new_fluid_synth(settings_);
    if (!synth_ || api->fluid_synth_sfload(synth_, soundfont.constData(), 1) == FLUID_FAILED) {
        if (synth_) {
            api->delete_fluid_synth(synth_);
            synth_ = nullptr;
        }
        api->delete_fluid_settings(settings_);
        settings_ = nullptr;
        return false;
    }
    for (const char* name : kDrivers) {
        // Without sound cards ALSA would print its failure straight to stderr.
        if (qstrcmp(name, "alsa") == 0 && !QFileInfo(QStringLiteral("/dev/snd")).isDir()) {
            continue;
        }
        // A server that takes the connection but never answers would hold this call for good.
        if (qstrcmp(name, "pulseaudio") == 0 && !serverWatch().mayConnect()) {
            continue;
        }
        api->fluid_settings_setstr(settings_, "audio.driver", name);
        driver_ = api->new_fluid_audio_driver(settings_, synth_);
        if (driver_) {
            output_ = QString::fromLatin1(name);
            break;
        }
    }
    if (!driver_) {
        // Headless: render in real time into nothing, so the player keeps the song's pace.
        api->fluid_settings_setstr(settings_, "audio.driver", "file");
        api->fluid_settings_setstr(settings_, "audio.file.name", "/dev/null");
        api->fluid_settings_setstr(settings_, "audio.file.type", "raw");
        driver_ = api->new_fluid_audio_driver(settings_, synth_);
        output_ = driver_ ? QStringLiteral("file") : QStringLiteral("none");
    }
    if (!driver_) {
        // Nothing renders the synth, so the player must keep time by the system clock.
        api->fluid_settings_setstr(settings_, "player.timing-source", "system");
    }
    qCDebug(lcSequencer) << "sequencer output:" << output_;
    return true;
}

bool Sequencer::startPlayer() {
    player_ = api->new_fluid_player(synth_);
    if (!player_ ||
        api->fluid_player_add(player_, QFile::encodeName(file_).constData()) != FLUID_OK) {
        endPlayer();
        return false;
    }
    return true;
}

void Sequencer::endPlayer(bool keepOutput) {
    if (!player_) {
        return;
    }
    api->fluid_player_stop(player_);
    // The player's timer runs inside the audio thread: stop that thread before the player
    // goes, or it may read a timer already freed.
    if (driver_) {
        api->delete_fluid_audio_driver(driver_);
        driver_ = nullptr;
    }
    api->delete_fluid_player(player_);
    player_ = nullptr;
    if (synth_) {
        api->fluid_synth_all_notes_off(synth_, -1);
        if (keepOutput && output_ != u"none") {
            // The settings still name the output that worked.
            driver_ = api->new_fluid_audio_driver(settings_, synth_);
        }
    }
}

}  // namespace sound::audio

#else  // built without FluidSynth: no song ever opens, so play and stop report failure

namespace sound::audio {

Sequencer::Sequencer() = default;
Sequencer::~Sequencer() = default;

bool Sequencer::open(const QString&) {
    return false;
}
bool Sequencer::play() {
    return false;
}
bool Sequencer::stop() {
    return false;
}
bool Sequencer::close() {
    return false;
}

}  // namespace sound::audio

#endif
