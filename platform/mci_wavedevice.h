// The real wave device: plays WAV files on the default audio output with Qt Multimedia.
#pragma once

#include <map>
#include <memory>

#include "mci.h"

namespace platform::mci {

// Each open reads the whole file and prepares a QAudioSink on the default output; playWait
// streams it and returns when it has ended.
//
// Qt 6.4 with no sound server lists no audio outputs, and its players can claim to be
// playing forever. So the open fails at once when there is no output, and the wait is
// bounded by the length read from the WAV header plus a margin: a cue can never hang the
// game, whatever the backend reports.
class WaveDevice : public WaveLayer {
  public:
    WaveDevice();
    ~WaveDevice() override;

    int open(const QString& type, const QString& element, DeviceId* deviceId) override;
    int playWait(DeviceId deviceId) override;
    int close(DeviceId deviceId) override;

  private:
    struct Clip;
    std::map<DeviceId, std::unique_ptr<Clip>> clips_;
    DeviceId nextId_ = 1;
};

}  // namespace platform::mci
