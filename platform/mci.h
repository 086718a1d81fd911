// The media-control layer: a wave device driven by open / play-and-wait / close, and a
// sequencer driven by command strings. Every call returns a status, 0 on success.
//
// Both halves can be swapped for a fake in tests (installWaveLayer, installStringLayer); with
// nothing installed the real devices run: Qt Multimedia for waves, FluidSynth for MIDI.
#pragma once

#include <QString>
#include <QtGlobal>

namespace platform::mci {

using DeviceId = quint32;

enum Status : int {
    Ok = 0,
    NoDevice = 1,           // no audio output, or no soundfont for the sequencer
    FileNotFound = 2,       // missing path, or a folder where a file should be
    CannotLoad = 3,         // the file is there but is not a sound we can play
    BadDeviceId = 4,        // no open device by that id
    BadCommand = 5,         // a command string we cannot parse
    UnsupportedDevice = 6,  // a device type this layer does not drive
    UnknownAlias = 7,       // no open device by that alias
    AliasInUse = 8,         // open under an alias that is already open
    PlaybackFailed = 9,     // the backend refused to start or reported an error
};

// The wave device, one call per step. A fake implements this to record the calls.
class WaveLayer {
  public:
    virtual ~WaveLayer() = default;
    virtual int open(const QString& type, const QString& element, DeviceId* deviceId) = 0;
    virtual int playWait(DeviceId deviceId) = 0;
    virtual int close(DeviceId deviceId) = 0;
};

// The command-string layer. `returnString`, when given, receives the answer of a query
// such as "info midi file".
class StringLayer {
  public:
    virtual ~StringLayer() = default;
    virtual int sendString(const QString& command, QString* returnString) = 0;
};

// Opens a device of `type` ("waveaudio") on the file `element`; on success `*deviceId`
// names it for the other calls.
int open(const QString& type, const QString& element, DeviceId* deviceId);
// Plays from the start and returns when the sound has ended. Paint and timer events keep
// running meanwhile; user input waits.
int playWait(DeviceId deviceId);
int close(DeviceId deviceId);

// Runs one command, e.g. "open sequencer!\"/music/a b.mid\" alias midi", "play midi",
// "stop midi", "close midi", "info midi file".
int sendString(const QString& command, QString* returnString = nullptr);

// Quotes a file name for a command string, so spaces and words such as "alias" inside it
// stay part of the name: the result is wrapped in double quotes with " and \ escaped.
QString quoted(const QString& path);

// Test seams. Each returns the layer that was installed before; pass nullptr to go back to
// the real device. The layer is not owned.
WaveLayer* installWaveLayer(WaveLayer* layer);
StringLayer* installStringLayer(StringLayer* layer);

}  // namespace platform::mci
