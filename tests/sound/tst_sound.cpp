// What needs no audio device: which file each cue plays, and how WAV headers are read.
#include <sys/stat.h>
#include <QtTest>

#include "desktop/app.h"
#include "sound/sound.h"
#include "sound/sound_wavefile.h"
#include "tst_soundfixtures.h"

using namespace desktop;
using namespace sound;

class TestSound : public QObject {
    Q_OBJECT

  private slots:
    // Each moment has its own file; a mix-up would play the win sound on every picture.
    void cueFiles_data() {
        QTest::addColumn<int>("cue");
        QTest::addColumn<QString>("file");
        QTest::newRow("start") << int(Cue::Start) << "start.wav";
        QTest::newRow("picture change") << int(Cue::PictureChange) << "drop.wav";
        QTest::newRow("win") << int(Cue::Win) << "win.wav";
    }
    void cueFiles() {
        QFETCH(int, cue);
        QFETCH(QString, file);
        // The expected path joins App::DataPath() with an audio folder, so it follows the data
        // directory wherever that is.
        QCOMPARE(cueFile(Cue(cue)), App::DataPath() + "/audio/" + file);
    }

    void parseWave_data() {
        using soundfixtures::WaveSpec;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("durationMs");  // -1: refused
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("sampleFormat");

        const auto wave = [](auto change) {
            WaveSpec s;
            change(s);
            return soundfixtures::waveBytes(s);
        };
        QTest::newRow("16-bit mono")
            << wave([](WaveSpec&) {}) << qint64(1000) << 1 << int(audio::SampleFormat::Int16);
        QTest::newRow("8-bit stereo 22 kHz")
            << wave([](WaveSpec& s) { s.bits = 8, s.channels = 2, s.rate = 22050, s.ms = 500; })
            << qint64(500) << 2 << int(audio::SampleFormat::UInt8);
        QTest::newRow("float") << wave([](WaveSpec& s) { s.bits = 32, s.formatTag = 3; })
                               << qint64(1000) << 1 << int(audio::SampleFormat::Float);
        QTest::newRow("extensible 16-bit")
            << wave([](WaveSpec& s) { s.formatTag = 0xFFFE, s.ms = 300; }) << qint64(300) << 1
            << int(audio::SampleFormat::Int16);
        QTest::newRow("odd chunk before data") << wave([](WaveSpec& s) {
            s.chunkBeforeData = QByteArray(
                "LIST\x03\x00\x00\x00"
                "abc\x00",
                12);
        }) << qint64(1000) << 1 << int(audio::SampleFormat::Int16);
        QTest::newRow("size unset by a recorder")
            << wave([](WaveSpec& s) { s.claimedDataBytes = 0xFFFFFFFF; }) << qint64(1000) << 1
            << int(audio::SampleFormat::Int16);
        QTest::newRow("truncated data") << wave([](WaveSpec&) {}).left(44 + 44100) << qint64(500)
                                        << 1 << int(audio::SampleFormat::Int16);
        // A minute at 8000 Hz is cut to kMaxCueMs rather than refused; cutCueFadesOut checks the
        // samples that are kept.
        QTest::newRow("a minute: cut") << wave([](WaveSpec& s) { s.rate = 8000, s.ms = 60000; })
                                       << audio::kMaxCueMs << 1 << int(audio::SampleFormat::Int16);

        QTest::newRow("text named .wav")
            << QByteArray("just some words, not a sound\n") << qint64(-1) << 0 << 0;
        QTest::newRow("empty") << QByteArray() << qint64(-1) << 0 << 0;
        QTest::newRow("RIFF but not WAVE") << QByteArray(
                                                  "RIFF\x04\x00\x00\x00"
                                                  "AVI ",
                                                  12)
                                           << qint64(-1) << 0 << 0;
        QTest::newRow("header cut short")
            << wave([](WaveSpec&) {}).left(30) << qint64(-1) << 0 << 0;
        QTest::newRow("24-bit") << wave([](WaveSpec& s) { s.bits = 24; }) << qint64(-1) << 0 << 0;
        QTest::newRow("ADPCM") << wave([](WaveSpec& s) { s.formatTag = 2; }) << qint64(-1) << 0
                               << 0;
        QTest::newRow("extensible ADPCM")
            << wave([](WaveSpec& s) { s.formatTag = 0xFFFE, s.subTag = 2; }) << qint64(-1) << 0
            << 0;
        QTest::newRow("no channels")
            << wave([](WaveSpec& s) { s.channels = 0; }) << qint64(-1) << 0 << 0;
        // 12-bit is refused just as 24-bit is; only the sample sizes of the accepted rows pass.
        QTest::newRow("12-bit") << wave([](WaveSpec& s) { s.bits = 12; }) << qint64(-1) << 0 << 0;
        QTest::newRow("24 bits in 32") << [&] {
            // Offset 32 of the canonical 44-byte header is the block-align field. Setting it to 4
            // declares 32-bit mono frames while only 24 bits carry the sample, and the parser must
            // still refuse the file.
            QByteArray b = wave([](WaveSpec& s) { s.bits = 24; });
            b[32] = 4;  // the block size of a 32-bit frame
            return b;
        }() << qint64(-1) << 0 << 0;
        // Renames the header RIFX and converts every multi-byte field to big-endian: 32-bit fields
        // at offsets 4, 16, 24, 28 and 40, and 16-bit fields at 20, 22, 32 and 34. The big-endian
        // form is refused.
        QTest::newRow("big-endian RIFX") << [&] {
            QByteArray b = wave([](WaveSpec&) {});
            b.replace(0, 4, "RIFX");
            for (int at : {4, 16, 24, 28, 40}) {
                qToBigEndian(qFromLittleEndian<quint32>(b.constData() + at), b.data() + at);
            }
            for (int at : {20, 22, 32, 34}) {
                qToBigEndian(qFromLittleEndian<quint16>(b.constData() + at), b.data() + at);
            }
            return b;
        }() << qint64(-1) << 0 << 0;
    }
    void parseWave() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, durationMs);
        const auto wave = audio::parseWave(bytes);
        QCOMPARE(bool(wave), durationMs >= 0);
        if (!wave) {
            return;
        }
        QCOMPARE(wave->durationMs, durationMs);
        QTEST(wave->channels, "channels");
        QTEST(int(wave->sample), "sampleFormat");
        // bytesPerFrame comes from the parsed channel count and sample format, and the kept PCM
        // must be whole frames.
        QCOMPARE(wave->pcm.size() % wave->bytesPerFrame(), 0);
    }

    // A cut cue keeps its samples up to the fade, then fades out instead of stopping dead.
    void cutCueFadesOut() {
        soundfixtures::WaveSpec shape;
        shape.rate = 8000;
        shape.ms = 60000;
        const QByteArray file = soundfixtures::waveBytes(shape);
        const auto wave = audio::parseWave(file);
        QVERIFY(wave);
        // The default spec is 16-bit mono, so each sample takes two bytes.
        const qsizetype samples = wave->pcm.size() / 2;
        // The cut keeps rate × kMaxCueMs / 1000 samples, which is 8 samples per millisecond at
        // 8000 Hz.
        QCOMPARE(samples, shape.rate * audio::kMaxCueMs / 1000);
        const qsizetype fadeFrom = samples - shape.rate / 10;  // the last 100 ms
        // Everything before the fade matches the file's data byte for byte, and that data begins
        // at offset 44, after the standard header.
        QCOMPARE(wave->pcm.left(fadeFrom * 2), file.mid(44, fadeFrom * 2));
        const auto peak = [&](qsizetype from, qsizetype to) {
            int most = 0;
            for (qsizetype i = from; i < to; ++i) {
                most = std::max(
                    most, std::abs(int(qFromLittleEndian<qint16>(wave->pcm.constData() + i * 2))));
            }
            return most;
        };
        // Just before the fade the signal still peaks above 2900. In the last 40 samples, which
        // are 5 ms at 8000 Hz, it must stay under a tenth of that, so the fade reaches near
        // silence.
        QVERIFY(peak(fadeFrom - 100, fadeFrom) > 2900);
        QVERIFY(peak(samples - 40, samples) < 2900 / 10);
    }

    // A cue file is read without waiting on whatever the name leads to: a pipe never written
    // to, a folder or a missing name all give no sound at once; a real file plays. However
    // long the cue, it costs its header and the samples that play, not its whole length.
    void readWaveNeverWaits_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readable");
        QTest::newRow("wave file") << "file" << true;
        QTest::newRow("17 hours, 60 MB") << "huge" << true;
        QTest::newRow("pipe") << "fifo" << false;
        QTest::newRow("folder") << "dir" << false;
        QTest::newRow("missing") << "none" << false;
    }
    void readWaveNeverWaits() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        // Every kind uses the name start.wav, so only what sits at that path differs between rows.
        const QString path = dir.filePath("start.wav");
        if (kind == "file") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(soundfixtures::waveBytes(soundfixtures::WaveSpec{}));
        } else if (kind == "fifo") {
            // mkfifo creates a pipe with no writer. A blocking open for reading would wait for a
            // writer, which the 2000 ms limit catches.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "dir") {
            QVERIFY(QDir(dir.path()).mkdir("start.wav"));
        } else if (kind == "huge") {
            soundfixtures::WaveSpec wave;
            wave.bits = 8;
            wave.rate = 1000;
            // 8-bit samples at 1000 Hz take 1000 bytes a second, so 60 MiB (62914560 bytes) lasts
            // about 62915 s, roughly 17.5 hours. The file is written sparse.
            QVERIFY(soundfixtures::writeSparseWave(path, wave, 60 * 1024 * 1024));
        }
        // The counter is sampled before and after the call, so the difference is what readWave
        // consumed.
        const qint64 readBefore = soundfixtures::bytesReadHere();
        QElapsedTimer clock;
        clock.start();
        const auto wave = audio::readWave(path);
        QVERIFY2(clock.elapsed() < 2000, "reading the cue waited on the file");
        QTEST(bool(wave), "readable");
        const qint64 read = soundfixtures::bytesReadHere() - readBefore;
        // Even the huge file must cost under 1 MiB of reading: its header plus at most kMaxCueMs
        // of samples, not the whole 60 MiB.
        QVERIFY2(read >= 0 && read < 1024 * 1024, qPrintable(QString::number(read)));
        if (kind == "huge") {
            // Reached only for the huge file, which must be readable, so wave is set; its duration
            // is capped at kMaxCueMs.
            QCOMPARE(wave->durationMs, audio::kMaxCueMs);
        }
    }
};

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
