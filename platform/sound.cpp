#include "sound.h"

#include <QFileInfo>

#include "events.h"
#include "mci.h"

namespace platform {

void Roll(const QString& waveFile) {
    mci::DeviceId id = 0;
    if (mci::open(QStringLiteral("waveaudio"), waveFile, &id) != mci::Ok) {
        return;
    }
    {
        const CueGuard guard;
        mci::playWait(id);
    }
    mci::close(id);
}

bool PlayMidiFile(const QString& midiFile) {
    if (!QFileInfo(midiFile).isFile()) {
        return false;
    }
    // Each step runs whatever the one before it said: a stop with nothing open is normal.
    mci::sendString(QStringLiteral("stop midi"));
    mci::sendString(QStringLiteral("close midi"));
    // Quoted, so the file name is one argument and never read as command words.
    mci::sendString(QStringLiteral("open sequencer!") + mci::quoted(midiFile) +
                    QStringLiteral(" alias midi"));
    return mci::sendString(QStringLiteral("play midi")) == mci::Ok;
}

bool StopMidi() {
    const bool stopped = mci::sendString(QStringLiteral("stop midi")) == mci::Ok;
    mci::sendString(QStringLiteral("close midi"));
    return stopped;
}

}  // namespace platform
