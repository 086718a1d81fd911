// Reading a WAV file into PCM the audio output can take.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::audio {

// The sample formats the reader accepts, little-endian as in the file.
enum class SampleFormat { UInt8, Int16, Int32, Float };

struct WaveData {
    SampleFormat sample = SampleFormat::Int16;
    int channels = 0;
    int rate = 0;
    QByteArray pcm;  // the samples, interleaved, as in the file
    qint64 durationMs = 0;

    int bytesPerFrame() const;
};

// Reads an uncompressed WAV: 8-, 16- or 32-bit integer PCM or 32-bit float, any rate and
// channel count, including WAVE_FORMAT_EXTENSIBLE headers. Anything else (another format,
// a text file named .wav, a header that does not add up) gives nullopt. A data chunk that
// claims more bytes than the file holds is cut to what is there, as some recorders leave
// the size unset. The length comes from the header, so a backend that never reports the
// end cannot make a cue outlast its sound.
std::optional<WaveData> readWave(const QString& path);
std::optional<WaveData> parseWave(const QByteArray& bytes);

}  // namespace platform::audio
