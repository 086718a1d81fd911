#include "sound_wavefile.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "core/regularfile.h"

namespace platform::audio {
namespace {

// Cues are short; anything much bigger is not a cue and is not read into memory.
constexpr qint64 kMaxBytes = 64 * 1024 * 1024;

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;

quint16 u16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}
quint32 u32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}

}  // namespace

std::optional<WaveData> parseWave(const QByteArray& bytes) {
    const char* data = bytes.constData();
    const qint64 size = bytes.size();
    if (size < 12 || memcmp(data, "RIFF", 4) != 0 || memcmp(data + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    quint16 tag = 0, channels = 0, bits = 0, blockAlign = 0;
    quint32 rate = 0;
    bool haveFormat = false;
    qint64 pos = 12;
    while (pos + 8 <= size) {
        const char* chunk = data + pos;
        const qint64 chunkSize = u32(chunk + 4);
        const qint64 body = pos + 8;
        if (memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16 || body + chunkSize > size) {
                return std::nullopt;
            }
            tag = u16(data + body);
            channels = u16(data + body + 2);
            rate = u32(data + body + 4);
            blockAlign = u16(data + body + 12);
            bits = u16(data + body + 14);
            if (tag == kFormatExtensible) {
                // The real format is the first two bytes of the sub-format GUID.
                if (chunkSize < 40) {
                    return std::nullopt;
                }
                tag = u16(data + body + 24);
            }
            haveFormat = true;
        } else if (memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                return std::nullopt;
            }
            std::optional<SampleFormat> sample;
            if (tag == kFormatPcm && bits == 8) {
                sample = SampleFormat::UInt8;
            } else if (tag == kFormatPcm && bits == 16) {
                sample = SampleFormat::Int16;
            } else if (tag == kFormatPcm && bits == 32) {
                sample = SampleFormat::Int32;
            } else if (tag == kFormatFloat && bits == 32) {
                sample = SampleFormat::Float;
            }
            if (!sample || channels == 0 || channels > 8 || rate < 1000 || rate > 384000 ||
                blockAlign != channels * (bits / 8)) {
                return std::nullopt;
            }
            qint64 length = std::min(chunkSize, size - body);
            length -= length % blockAlign;
            WaveData wave;
            wave.sample = *sample;
            wave.channels = channels;
            wave.rate = int(rate);
            wave.pcm = bytes.mid(body, length);
            wave.durationMs = length / blockAlign * 1000 / rate;
            return wave;
        }
        pos = body + chunkSize + (chunkSize & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

int WaveData::bytesPerFrame() const {
    return channels * (sample == SampleFormat::UInt8 ? 1 : sample == SampleFormat::Int16 ? 2 : 4);
}

std::optional<WaveData> readWave(const QString& path) {
    // Opened without blocking and checked as opened: a cue swapped for a pipe or a device
    // must not hold the game.
    QFile file;
    QByteArray bytes;
    if (core::openRegularFile(path, file) != core::FileOpenResult::Opened ||
        core::readAllCapped(file, kMaxBytes, bytes) != core::FileOpenResult::Opened) {
        return std::nullopt;
    }
    return parseWave(bytes);
}

}  // namespace platform::audio
