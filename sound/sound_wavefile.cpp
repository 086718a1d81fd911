#include "sound_wavefile.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include "core/regularfile.h"

namespace sound::audio {
namespace {

// Cues are short; a file much bigger than any cue is refused before its header is read.
constexpr qint64 kMaxBytes = 64 * 1024 * 1024;
// A cut cue fades out over its last part, so it ends without a click.
constexpr qint64 kFadeMs = 100;

constexpr quint16 kFormatExtensible = 0xFFFE;

int bytesPerSample(SampleFormat sample) {
    return sample == SampleFormat::UInt8 ? 1 : sample == SampleFormat::Int16 ? 2 : 4;
}

void scale(SampleFormat sample, char* at, float gain) {
    switch (sample) {
        case SampleFormat::UInt8:
            *at = char(quint8(128 + qRound((quint8(*at) - 128) * gain)));
            return;
        case SampleFormat::Int16:
            qToLittleEndian(qint16(qRound(qFromLittleEndian<qint16>(at) * gain)), at);
            return;
        case SampleFormat::Int32:
            qToLittleEndian(qint32(std::llround(qFromLittleEndian<qint32>(at) * double(gain))), at);
            return;
        case SampleFormat::Float:
            qToLittleEndian(
                std::bit_cast<quint32>(std::bit_cast<float>(qFromLittleEndian<quint32>(at)) * gain),
                at);
            return;
    }
}

}  // namespace

struct WaveReader::Private {
    // What libsndfile reads: a checked, open file, or bytes in memory.
    QFile in;
    QByteArray bytes;
    sf_count_t size = 0;
    sf_count_t pos = 0;
    // What may still be read: the header's allowance, then the frames that will play. However
    // long the file, no more is ever read of it.
    sf_count_t budget = kHeaderBytes;

    SNDFILE* file = nullptr;
    SampleFormat sample = SampleFormat::Int16;
    int channels = 0;
    int rate = 0;
    qint64 frames = 0;
    qint64 done = 0;        // frames read so far
    qint64 fadeFrames = 0;  // none unless cut

    Private() = default;
    Private(const Private&) = delete;
    Private& operator=(const Private&) = delete;
    ~Private() {
        if (file) {
            sf_close(file);
        }
    }

    int bytesPerFrame() const { return channels * bytesPerSample(sample); }

    static Private* self(void* data) { return static_cast<Private*>(data); }
    static sf_count_t ioLength(void* data) { return self(data)->size; }
    static sf_count_t ioTell(void* data) { return self(data)->pos; }
    static sf_count_t ioWrite(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t ioSeek(sf_count_t offset, int whence, void* data) {
        Private* d = self(data);
        const sf_count_t from = whence == SEEK_CUR ? d->pos : whence == SEEK_END ? d->size : 0;
        if (offset < -from) {
            return -1;
        }
        d->pos = from + offset;
        return d->pos;
    }
    static sf_count_t ioRead(void* out, sf_count_t count, void* data) {
        Private* d = self(data);
        const sf_count_t want = std::min({count, d->size - d->pos, d->budget});
        if (want <= 0) {
            return 0;
        }
        sf_count_t got = 0;
        if (!d->in.isOpen()) {
            memcpy(out, d->bytes.constData() + d->pos, size_t(want));
            got = want;
        } else if (d->in.seek(d->pos)) {
            got = std::max<qint64>(0, d->in.read(static_cast<char*>(out), want));
        }
        d->pos += got;
        d->budget -= got;
        return got;
    }

    bool open() {
        SF_VIRTUAL_IO io{&ioLength, &ioSeek, &ioRead, &ioWrite, &ioTell};
        SF_INFO info{};
        file = sf_open_virtual(&io, SFM_READ, &info, this);
        if (!file) {
            return false;
        }
        // libsndfile reads more than we play (ADPCM, 24-bit, big-endian RIFX, other containers):
        // those stay refused, as the samples go to the output as they are in the file.
        const int type = info.format & SF_FORMAT_TYPEMASK;
        if ((type != SF_FORMAT_WAV && type != SF_FORMAT_WAVEX) ||
            (info.format & SF_FORMAT_ENDMASK) == SF_ENDIAN_BIG) {
            return false;
        }
        switch (info.format & SF_FORMAT_SUBMASK) {
            case SF_FORMAT_PCM_U8:
                sample = SampleFormat::UInt8;
                break;
            case SF_FORMAT_PCM_16:
                sample = SampleFormat::Int16;
                break;
            case SF_FORMAT_PCM_32:
                sample = SampleFormat::Int32;
                break;
            case SF_FORMAT_FLOAT:
                sample = SampleFormat::Float;
                break;
            default:
                return false;
        }
        if (info.channels < 1 || info.channels > 8 || info.samplerate < 1000 ||
            info.samplerate > 384000) {
            return false;
        }
        channels = info.channels;
        rate = info.samplerate;
        if (!formatAddsUp()) {
            return false;
        }
        const qint64 cap = qint64(rate) * kMaxCueMs / 1000;
        frames = std::clamp<qint64>(info.frames, 0, cap);
        if (info.frames > cap) {
            fadeFrames = std::min(frames, qint64(rate) * kFadeMs / 1000);
        }
        budget += frames * bytesPerFrame();
        return true;
    }

    // libsndfile takes the frame as channels × sample size and only logs a 'fmt ' chunk whose
    // sample size or block size says otherwise (12-bit samples, 24 in 32 bits, a block size
    // that fits no frame). Such a header does not add up: refused, so what plays is never a
    // guess at the layout.
    bool formatAddsUp() {
        SF_CHUNK_INFO want{};
        memcpy(want.id, "fmt ", 4);
        want.id_size = 4;
        SF_CHUNK_ITERATOR* chunk = sf_get_chunk_iterator(file, &want);
        SF_CHUNK_INFO found{};
        if (!chunk || sf_get_chunk_size(chunk, &found) != SF_ERR_NO_ERROR || found.datalen < 16 ||
            found.datalen > 1024) {
            return false;
        }
        QByteArray fmt(qsizetype(found.datalen), '\0');
        found.data = fmt.data();
        if (sf_get_chunk_data(chunk, &found) != SF_ERR_NO_ERROR) {
            return false;
        }
        const char* at = fmt.constData();
        if (qFromLittleEndian<quint16>(at) == kFormatExtensible && fmt.size() < 40) {
            return false;
        }
        const int sampleBytes = bytesPerSample(sample);
        return qFromLittleEndian<quint16>(at + 12) == channels * sampleBytes &&
               qFromLittleEndian<quint16>(at + 14) == 8 * sampleBytes;
    }

    void fadeOut(char* data, qint64 count) const {
        const int frame = bytesPerFrame();
        const int width = bytesPerSample(sample);
        for (qint64 i = std::max(done, frames - fadeFrames); i < done + count; ++i) {
            const float gain = float(frames - i) / float(fadeFrames);
            char* at = data + (i - done) * frame;
            for (int c = 0; c < channels; ++c) {
                scale(sample, at + c * width, gain);
            }
        }
    }
};

WaveReader::WaveReader(std::unique_ptr<Private> d) : d_(std::move(d)) {}
WaveReader::~WaveReader() = default;

std::unique_ptr<WaveReader> WaveReader::open(const QString& path) {
    QFile file;
    if (core::openRegularFile(path, file) != core::FileOpenResult::Opened ||
        file.size() > kMaxBytes) {
        return nullptr;
    }
    auto d = std::make_unique<Private>();
    // A descriptor of its own: the reader may be used and closed on a cue's thread, where the
    // QFile that opened and checked the file has no business.
    const int fd = ::fcntl(file.handle(), F_DUPFD_CLOEXEC, 0);
    d->size = file.size();
    if (fd >= 0 && !d->in.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                               QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    if (fd < 0 || !d->open()) {
        return nullptr;
    }
    return std::unique_ptr<WaveReader>(new WaveReader(std::move(d)));
}

std::unique_ptr<WaveReader> WaveReader::fromBytes(const QByteArray& bytes) {
    auto d = std::make_unique<Private>();
    d->bytes = bytes;
    d->size = bytes.size();
    if (!d->open()) {
        return nullptr;
    }
    return std::unique_ptr<WaveReader>(new WaveReader(std::move(d)));
}

SampleFormat WaveReader::sample() const {
    return d_->sample;
}
int WaveReader::channels() const {
    return d_->channels;
}
int WaveReader::rate() const {
    return d_->rate;
}
int WaveReader::bytesPerFrame() const {
    return d_->bytesPerFrame();
}
qint64 WaveReader::frames() const {
    return d_->frames;
}
qint64 WaveReader::durationMs() const {
    return d_->frames * 1000 / d_->rate;
}
bool WaveReader::isCut() const {
    return d_->fadeFrames > 0;
}

QByteArray WaveReader::read(qint64 maxFrames) {
    const int frame = bytesPerFrame();
    const qint64 want = std::min(maxFrames, d_->frames - d_->done);
    if (want <= 0) {
        return {};
    }
    QByteArray out(want * frame, Qt::Uninitialized);
    const qint64 got = std::max<sf_count_t>(0, sf_read_raw(d_->file, out.data(), out.size()));
    const qint64 count = got / frame;
    out.truncate(count * frame);
    if (d_->fadeFrames > 0) {
        d_->fadeOut(out.data(), count);
    }
    d_->done += count;
    return out;
}

int WaveData::bytesPerFrame() const {
    return channels * bytesPerSample(sample);
}

namespace {

std::optional<WaveData> readAll(std::unique_ptr<WaveReader> reader) {
    if (!reader) {
        return std::nullopt;
    }
    WaveData wave;
    wave.sample = reader->sample();
    wave.channels = reader->channels();
    wave.rate = reader->rate();
    wave.pcm = reader->read(reader->frames());
    wave.durationMs = wave.pcm.size() / wave.bytesPerFrame() * 1000 / wave.rate;
    return wave;
}

}  // namespace

std::optional<WaveData> readWave(const QString& path) {
    return readAll(WaveReader::open(path));
}

std::optional<WaveData> parseWave(const QByteArray& bytes) {
    return readAll(WaveReader::fromBytes(bytes));
}

}  // namespace sound::audio
