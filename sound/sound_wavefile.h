// Reading a WAV cue, with libsndfile, into PCM the audio output can take.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace sound::audio {

// The longest a cue plays. The game's own last 0.3 to 2 s, and nothing answers a click while a
// cue plays, so a longer file is cut here, with a short fade, instead of holding the game for
// its whole length.
constexpr qint64 kMaxCueMs = 5000;

// The sample formats the reader accepts, little-endian as in the file.
enum class SampleFormat { UInt8, Int16, Int32, Float };

// One cue file, its header read and checked, its samples still in the file. Opening reads
// only the header (at most kHeaderBytes), so it may run on the GUI thread; the samples are
// read later, on any one thread at a time, and never more than kMaxCueMs of them.
//
// Takes uncompressed WAV: 8-, 16- or 32-bit integer PCM or 32-bit float, 1 to 8 channels,
// 1 to 384 kHz, including WAVE_FORMAT_EXTENSIBLE headers. Anything else (another format,
// a text file named .wav, a header that does not add up) is refused. A data chunk that claims
// more bytes than the file holds is cut to what is there, as some recorders leave the size
// unset. The length comes from the header, so a backend that never reports the end cannot
// make a cue outlast its sound.
class WaveReader {
  public:
    // Enough for any header and its metadata chunks; a file that needs more is refused.
    static constexpr qint64 kHeaderBytes = 1024 * 1024;

    // nullptr when the file is missing, no regular file, or no wave we can play. Opened
    // without blocking and checked as opened: a cue swapped for a pipe or a device must not
    // hold the game.
    static std::unique_ptr<WaveReader> open(const QString& path);
    static std::unique_ptr<WaveReader> fromBytes(const QByteArray& bytes);
    ~WaveReader();

    SampleFormat sample() const;
    int channels() const;
    int rate() const;
    int bytesPerFrame() const;
    // What will play: the whole file, or kMaxCueMs of it when it was longer.
    qint64 frames() const;
    qint64 durationMs() const;
    bool isCut() const;

    // The next frames, at most `maxFrames`, fading out towards a cut. Empty at the end, or
    // when the file cannot be read further.
    QByteArray read(qint64 maxFrames);

  private:
    struct Private;
    explicit WaveReader(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d_;
};

// A whole cue read into memory.
struct WaveData {
    SampleFormat sample = SampleFormat::Int16;
    int channels = 0;
    int rate = 0;
    QByteArray pcm;  // the samples, interleaved, as in the file
    qint64 durationMs = 0;

    int bytesPerFrame() const;
};

std::optional<WaveData> readWave(const QString& path);
std::optional<WaveData> parseWave(const QByteArray& bytes);

}  // namespace sound::audio
