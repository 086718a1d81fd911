#include "sound_wave.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>

#include <pulse/simple.h>

#include "sound_server.h"
#include "sound_wavefile.h"

namespace sound::audio {
namespace {

Q_LOGGING_CATEGORY(lcWave, "tessaro.sound.wave", QtWarningMsg)

// What the server holds ahead of what is heard. Small, so a stopped cue is silent at once;
// large enough that a busy machine does not starve the stream between writes.
constexpr int kBufferMs = 200;
constexpr int kChunkMs = 50;

// Cues whose player gave up on them while their thread still waits on the server.
std::atomic<int> overdueCues{0};
// Cue threads not finished yet.
std::atomic<int> runningCues{0};

pa_sample_format_t paFormat(SampleFormat sample) {
    switch (sample) {
        case SampleFormat::UInt8:
            return PA_SAMPLE_U8;
        case SampleFormat::Int16:
            return PA_SAMPLE_S16LE;
        case SampleFormat::Int32:
            return PA_SAMPLE_S32LE;
        case SampleFormat::Float:
            return PA_SAMPLE_FLOAT32LE;
    }
    return PA_SAMPLE_INVALID;
}

}  // namespace

// One cue, shared by the player and the thread that plays it. The thread reaches the player
// only while the player still holds the cue, and then only by posting to it.
struct CueJob {
    std::unique_ptr<WaveReader> wave;  // read on the cue's thread only, once it runs
    qint64 durationMs = 0;
    QElapsedTimer clock;  // read on the player's thread only
    std::atomic<bool> stop{false};
    std::mutex mutex;            // guards the three below
    CuePlayer* owner = nullptr;  // hears the end; cleared when the player lets go
    bool done = false;           // the thread has finished
    bool overdue = false;        // counted in overdueCues

    // The thread's part: everything that may wait on the sound server.
    static void run(const std::shared_ptr<CueJob>& job) {
        const bool played = serverWatch().mayConnect() && !job->stop && job->play();
        finish(job, played);
    }

    bool play() {
        const pa_sample_spec spec{paFormat(wave->sample()), uint32_t(wave->rate()),
                                  uint8_t(wave->channels())};
        const auto framesFor = [&](int ms) {
            return std::max<qint64>(1, qint64(wave->rate()) * ms / 1000);
        };
        const uint32_t none = uint32_t(-1);
        const pa_buffer_attr buffer{none, uint32_t(wave->bytesPerFrame() * framesFor(kBufferMs)),
                                    none, none, none};
        int error = 0;
        pa_simple* stream = pa_simple_new(nullptr, "Tessaro", PA_STREAM_PLAYBACK, nullptr, "cue",
                                          &spec, nullptr, &buffer, &error);
        if (!stream) {
            return false;
        }
        // Read and written in chunks, so a stop is seen while the sound plays and not only at
        // its end, and no more of the file is held than the server takes next.
        bool ok = true;
        while (ok && !stop) {
            const QByteArray pcm = wave->read(framesFor(kChunkMs));
            if (pcm.isEmpty()) {
                break;
            }
            ok = pa_simple_write(stream, pcm.constData(), size_t(pcm.size()), &error) == 0;
        }
        if (stop) {
            pa_simple_flush(stream, &error);
            ok = false;
        } else if (ok) {
            ok = pa_simple_drain(stream, &error) == 0;
        }
        pa_simple_free(stream);
        return ok;
    }

    // Tells the player, from the event loop, if it still listens.
    static void finish(const std::shared_ptr<CueJob>& job, bool played) {
        const std::lock_guard lock(job->mutex);
        job->done = true;
        if (job->overdue) {
            --overdueCues;
        }
        if (CuePlayer* player = job->owner) {
            // Posted under the lock: the player cannot be destroyed meanwhile, and an event
            // for a player destroyed later is dropped with it.
            QMetaObject::invokeMethod(
                player, [player, job, played] { player->jobEnded(job, played); },
                Qt::QueuedConnection);
        }
    }
};

CuePlayer::CuePlayer(QObject* parent) : QObject(parent) {
    deadline_.setSingleShot(true);
    deadline_.setTimerType(Qt::PreciseTimer);  // a coarse one may give up 5% late
    connect(&deadline_, &QTimer::timeout, this, [this] {
        {
            const std::lock_guard lock(job_->mutex);
            if (!job_->done) {
                job_->overdue = true;
                ++overdueCues;
            }
        }
        qCInfo(lcWave) << "a cue of" << job_->durationMs
                       << "ms did not end in time; the sound server may have stopped answering";
        letGo();
        emit ended(false);
    });
}

CuePlayer::~CuePlayer() {
    letGo();
}

bool CuePlayer::start(const QString& path) {
    stop();
    // The header first: a missing or broken cue is known before the sound server is asked.
    // Its samples are read on the cue's thread.
    std::unique_ptr<WaveReader> wave = WaveReader::open(path);
    if (!wave || !QCoreApplication::instance()) {
        return false;
    }
    auto job = std::make_shared<CueJob>();
    job->durationMs = wave->durationMs();
    job->wave = std::move(wave);
    job->owner = this;
    job->clock.start();
    job_ = job;
    deadline_.start(int(ServerWatch::kAnswerWaitMs + job->durationMs + kEndMarginMs));
    if (overdueCues > 0) {
        CueJob::finish(job, false);
        return true;
    }
    ++runningCues;
    try {
        std::thread([job]() mutable {
            CueJob::run(job);
            job.reset();
            --runningCues;
        }).detach();
    } catch (const std::system_error&) {
        --runningCues;
        CueJob::finish(job, false);
    }
    return true;
}

int CuePlayer::cueThreads() {
    return runningCues;
}

void CuePlayer::stop() {
    if (job_) {
        letGo();
        emit ended(false);
    }
}

void CuePlayer::letGo() {
    if (!job_) {
        return;
    }
    deadline_.stop();
    job_->stop = true;
    {
        const std::lock_guard lock(job_->mutex);
        job_->owner = nullptr;
    }
    job_.reset();
}

void CuePlayer::jobEnded(const std::shared_ptr<CueJob>& job, bool played) {
    if (job != job_) {
        return;  // stopped or given up on: its end has been told already
    }
    qCDebug(lcWave) << "cue of" << job->durationMs << "ms ended after" << job->clock.elapsed()
                    << "ms, played" << played;
    deadline_.stop();
    job_.reset();
    emit ended(played);
}

}  // namespace sound::audio
