/*
 * Routes the media calls to a wave layer and a command-string layer, each a test fake when one is
 * installed or else a real device built on first use and kept until exit.
 */
#include "mci.h"

#include "mci_sequencer.h"
#include "mci_wavedevice.h"

namespace platform::mci {
namespace {

WaveLayer* waveFake = nullptr;
StringLayer* stringFake = nullptr;

// Created on first use so a game that never makes a sound never touches the audio system.
WaveLayer& waveLayer() {
    // An installed fake wins, and the real device's static is then never reached, so it is never
    // built.
    if (waveFake) {
        return *waveFake;
    }
    static WaveDevice device;
    return device;
}

StringLayer& stringLayer() {
    if (stringFake) {
        return *stringFake;
    }
    static Sequencer sequencer;
    return sequencer;
}

}  // namespace

int open(const QString& type, const QString& element, DeviceId* deviceId) {
    return waveLayer().open(type, element, deviceId);
}

int playWait(DeviceId deviceId) {
    return waveLayer().playWait(deviceId);
}

int close(DeviceId deviceId) {
    return waveLayer().close(deviceId);
}

int sendString(const QString& command, QString* returnString) {
    // Cleared before the layer runs, so a command that answers nothing leaves it empty.
    if (returnString) {
        returnString->clear();
    }
    return stringLayer().sendString(command, returnString);
}

QString quoted(const QString& path) {
    QString out;
    out.reserve(path.size() + 2);
    out += u'"';
    // Each quote and backslash gets a backslash before it: a "b" becomes "a \"b\"", which
    // parseCommand reads back as one word.
    for (QChar c : path) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
        }
        out += c;
    }
    out += u'"';
    return out;
}

WaveLayer* installWaveLayer(WaveLayer* layer) {
    // Handing back the old layer lets a test put it back when done.
    WaveLayer* previous = waveFake;
    waveFake = layer;
    return previous;
}

StringLayer* installStringLayer(StringLayer* layer) {
    StringLayer* previous = stringFake;
    stringFake = layer;
    return previous;
}

}  // namespace platform::mci
