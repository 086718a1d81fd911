#include "mci_wavedevice.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QTimer>

#include "mci_wavefile.h"

namespace platform::mci {
namespace {

Q_LOGGING_CATEGORY(lcWave, "tessaro.sound.wave", QtWarningMsg)

// Slack past the sound's own length before the wait gives up on the backend's "ended".
constexpr qint64 kEndMarginMs = 750;
// How often the wait looks at the sink while it lets paint and timer events run.
constexpr int kTickMs = 10;

}  // namespace

struct WaveDevice::Clip {
    WaveData wave;
    QBuffer buffer;
    std::unique_ptr<QAudioSink> sink;
};

WaveDevice::WaveDevice() = default;
WaveDevice::~WaveDevice() = default;

int WaveDevice::open(const QString& type, const QString& element, DeviceId* deviceId) {
    if (type.compare(u"waveaudio", Qt::CaseInsensitive) != 0) {
        return UnsupportedDevice;
    }
    // A missing file or folder is known before anything is loaded.
    if (!QFileInfo(element).isFile()) {
        return FileNotFound;
    }
    // Qt Multimedia needs an application object; without one there is nothing to play on.
    if (!QCoreApplication::instance()) {
        return NoDevice;
    }
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) {
        return NoDevice;
    }
    std::optional<WaveData> wave = readWave(element);
    if (!wave || !output.isFormatSupported(wave->format)) {
        return CannotLoad;
    }
    auto clip = std::make_unique<Clip>();
    clip->wave = std::move(*wave);
    clip->buffer.setData(clip->wave.pcm);
    clip->sink = std::make_unique<QAudioSink>(output, clip->wave.format);
    const DeviceId id = nextId_++;
    clips_[id] = std::move(clip);
    if (deviceId) {
        *deviceId = id;
    }
    return Ok;
}

int WaveDevice::playWait(DeviceId deviceId) {
    const auto found = clips_.find(deviceId);
    if (found == clips_.end()) {
        return BadDeviceId;
    }
    Clip& clip = *found->second;
    clip.buffer.close();
    clip.buffer.open(QIODevice::ReadOnly);
    clip.sink->start(&clip.buffer);
    if (clip.sink->error() != QAudio::NoError) {
        clip.sink->stop();
        return PlaybackFailed;
    }

    // The tick wakes the wait even when no other event comes, so it can see the end.
    QTimer tick;
    tick.start(kTickMs);
    QElapsedTimer elapsed;
    elapsed.start();
    const qint64 length = clip.wave.durationMs;
    int status = Ok;
    qint64 idleAt = -1;
    while (true) {
        // Sleeps until the next event (at worst the tick); input stays queued for later.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
        const QAudio::State state = clip.sink->state();
        const qint64 ms = elapsed.elapsed();
        if (state == QAudio::IdleState && idleAt < 0) {
            idleAt = ms;
        }
        if (state == QAudio::StoppedState) {
            status = clip.sink->error() == QAudio::NoError ? Ok : PlaybackFailed;
            break;
        }
        // The sink runs dry once the last bytes are handed to the server, which is a little
        // before they are heard; the header's length says when the sound has really ended.
        if (state == QAudio::IdleState && ms >= length) {
            break;
        }
        if (ms >= length + kEndMarginMs) {
            break;
        }
    }
    qCDebug(lcWave) << "cue of" << length << "ms: sink ran dry at" << idleAt << "ms, ended at"
                    << elapsed.elapsed() << "ms, status" << status;
    clip.sink->stop();
    clip.buffer.close();
    return status;
}

int WaveDevice::close(DeviceId deviceId) {
    return clips_.erase(deviceId) == 1 ? Ok : BadDeviceId;
}

}  // namespace platform::mci
