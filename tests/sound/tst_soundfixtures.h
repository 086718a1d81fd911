// Small sound files made in the test, so the sound tests need nothing shipped.
#pragma once

#include <QSignalSpy>

#include "sound/sound.h"
#include "sound/sound_wave.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QThread>
#include <QtEndian>
#include <cmath>

namespace soundfixtures {

inline void put16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

inline void put32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

struct WaveSpec {
    int rate = 44100;
    int channels = 1;
    int bits = 16;
    int formatTag = 1;  // 1 PCM, 3 float, 0xFFFE extensible (then subTag is the real one)
    int subTag = 1;
    int ms = 1000;
    QByteArray chunkBeforeData;    // e.g. a LIST chunk, written as is
    qint64 claimedDataBytes = -1;  // what the header says, when it should lie
};

// A quiet 440 Hz tone (silence for formats other than 16-bit) in a WAV container.
inline QByteArray waveBytes(const WaveSpec& s) {
    const int block = s.channels * (s.bits / 8);
    const qint64 frames = qint64(s.rate) * s.ms / 1000;
    QByteArray pcm(frames * block, '\0');
    if (s.bits == 16 && s.formatTag == 1) {
        for (qint64 i = 0; i < frames; ++i) {
            const auto v = qint16(3000 * std::sin(2 * M_PI * 440 * double(i) / s.rate));
            for (int c = 0; c < s.channels; ++c) {
                qToLittleEndian(v, pcm.data() + i * block + c * 2);
            }
        }
    }
    QByteArray fmt;
    put16(fmt, quint16(s.formatTag));
    put16(fmt, quint16(s.channels));
    put32(fmt, quint32(s.rate));
    put32(fmt, quint32(s.rate * block));
    put16(fmt, quint16(block));
    put16(fmt, quint16(s.bits));
    if (s.formatTag == 0xFFFE) {
        put16(fmt, 22);
        put16(fmt, quint16(s.bits));
        put32(fmt, 0);
        put16(fmt, quint16(s.subTag));
        fmt.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    QByteArray body = "WAVEfmt ";
    put32(body, quint32(fmt.size()));
    body += fmt;
    body += s.chunkBeforeData;
    body += "data";
    put32(body, quint32(s.claimedDataBytes >= 0 ? s.claimedDataBytes : pcm.size()));
    body += pcm;
    QByteArray out = "RIFF";
    put32(out, quint32(body.size()));
    return out + body;
}

// A one-track MIDI file: `notes` quarter notes at 120 bpm, climbing a C major scale.
inline QByteArray midiBytes(int notes) {
    QByteArray track;
    const char scale[] = {60, 62, 64, 65, 67, 69, 71, 72};
    track.append("\x00\xC0\x00", 3);  // piano
    for (int i = 0; i < notes; ++i) {
        const char key = scale[i % 8];
        track.append('\0');
        track.append('\x90').append(key).append('\x50');
        track.append("\x83\x60", 2);  // 480 ticks later
        track.append('\x80').append(key).append('\0');
    }
    track.append("\x00\xFF\x2F\x00", 4);
    QByteArray out = "MThd";
    out.append("\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 10);  // format 0, 1 track, 480 tpq
    out += "MTrk";
    char len[4];
    qToBigEndian(quint32(track.size()), len);
    out.append(len, 4);
    return out + track;
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A wave of `bytes` bytes whose samples are a hole in the file: a cue of any length that costs
// the test no time and no disk.
inline bool writeSparseWave(const QString& path, WaveSpec wave, qint64 bytes) {
    wave.ms = 0;
    wave.claimedDataBytes = bytes - waveBytes(wave).size();
    QByteArray header = waveBytes(wave);
    qToLittleEndian(quint32(bytes - 8), header.data() + 4);  // the RIFF size
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(header) == header.size() &&
           f.resize(bytes);
}

// Bytes this thread has read from files so far.
inline qint64 bytesReadHere() {
    QFile io(QStringLiteral("/proc/thread-self/io"));
    if (!io.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:")) {
            return line.mid(6).trimmed().toLongLong();
        }
    }
    return -1;
}

// Waits, without running the event loop, until every cue's thread has finished: the ends they
// had to tell are then all in the event queue, not yet delivered.
inline bool cueThreadsFinished() {
    const QDeadlineTimer giveUp(30000);
    while (sound::audio::CuePlayer::cueThreads() > 0) {
        if (giveUp.hasExpired()) {
            return false;
        }
        QThread::msleep(1);
    }
    return true;
}

// Plays a cue as the game does and waits for its end: true if it played at all.
inline bool playToEnd(sound::Sound& sound, const QString& file) {
    QSignalSpy ended(&sound, &sound::Sound::cueEnded);
    if (!sound.play(file)) {
        return false;
    }
    return ended.wait(30000);
}

}  // namespace soundfixtures
