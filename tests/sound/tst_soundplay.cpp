// The real sound: waves through libpulse, MIDI through FluidSynth.
// With PulseAudio up (scripts/start-audio.sh) the wave tests play for real; without it they
// check that a cue gives up at once instead.
#include <sys/stat.h>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include "sound/sound.h"
#include "sound/sound_server.h"
#include "sound/sound_wave.h"
#include "sound/sound_wavefile.h"
#include "tst_soundfixtures.h"

using namespace sound;

#ifdef TESSARO_HAVE_FLUIDSYNTH
constexpr bool kBuiltWithMidi = true;
#else
constexpr bool kBuiltWithMidi = false;
#endif

class TestSoundPlay : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        hasOutput_ = audio::askServer(2000) == audio::ServerAnswer::Ready;
        if (!hasOutput_) {
            qInfo("no audio output; run scripts/start-audio.sh to test real playback");
        }
        QVERIFY(dir_.isValid());
        oneSecond_ = dir_.filePath(QStringLiteral("one second.wav"));
        QVERIFY(soundfixtures::writeFile(oneSecond_, soundfixtures::waveBytes({})));
        song_ = dir_.filePath(QStringLiteral("song.mid"));
        QVERIFY(soundfixtures::writeFile(song_, soundfixtures::midiBytes(8)));
    }
    void cleanup() { realSound().stopMidi(); }

    void rollPlaysToTheEnd() {
        if (!hasOutput_) {
            QSKIP("no audio output device (start PulseAudio with scripts/start-audio.sh)");
        }
        // Timers keep ticking while the cue plays, so windows can still repaint.
        qint64 tickAt = -1;
        QElapsedTimer t;
        QTimer::singleShot(100, [&] { tickAt = t.elapsed(); });
        t.start();
        QVERIFY(soundfixtures::playToEnd(realSound(), oneSecond_));
        const qint64 ms = t.elapsed();
        QVERIFY2(ms >= 800 && ms <= 3000, qPrintable(QString::number(ms)));
        QVERIFY(tickAt >= 0 && tickAt < ms);
    }

    void rollWithoutOutputReturnsAtOnce() {
        if (hasOutput_) {
            QSKIP("an audio output exists; this checks the no-device path");
        }
        QElapsedTimer t;
        t.start();
        soundfixtures::playToEnd(realSound(), oneSecond_);
        QVERIFY2(t.elapsed() < 500, qPrintable(QString::number(t.elapsed())));
    }

    // A started cue says when it is over, from the event loop of the thread that started it,
    // and the start itself waits neither for the server nor for the sound. The end is the
    // cue's own: with an output the whole second was drained to it (a player giving up would
    // say false), without one the cue failed at once, before the player would give up.
    void startedCueEndsOnItsThread() {
        audio::CuePlayer player;
        QList<bool> ends;
        QThread* endedOn = nullptr;
        qint64 endedAt = -1;
        QElapsedTimer t;
        connect(&player, &audio::CuePlayer::ended, this, [&](bool played) {
            ends << played;
            endedOn = QThread::currentThread();
            endedAt = t.elapsed();
        });
        t.start();
        QVERIFY(player.start(oneSecond_));
        QVERIFY2(t.elapsed() < 500, qPrintable(QString::number(t.elapsed())));
        const int giveUpAt = player.giveUpInMs() + int(t.elapsed());
        QVERIFY(ends.isEmpty());
        QVERIFY(player.isPlaying());
        QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 30000);
        QCOMPARE(endedOn, thread());
        QCOMPARE(ends.first(), hasOutput_);
        QVERIFY(!player.isPlaying());
        QVERIFY2(endedAt < giveUpAt,
                 qPrintable(QStringLiteral("%1 %2").arg(endedAt).arg(giveUpAt)));
        QVERIFY(soundfixtures::cueThreadsFinished());
        QCoreApplication::processEvents();
        QCOMPARE(ends.size(), 1);
    }

    // A cue far longer than the game's own is cut: starting it reads its header, not its
    // minute; the player gives up on it no later than the cap and its slack; with an output,
    // the cut sound plays to its end.
    void longCueIsCut() {
        const QString minute = dir_.filePath(QStringLiteral("a minute.wav"));
        soundfixtures::WaveSpec wave;
        wave.rate = 8000;
        wave.ms = 60000;
        QVERIFY(soundfixtures::writeFile(minute, soundfixtures::waveBytes(wave)));
        audio::CuePlayer player;
        QSignalSpy ended(&player, &audio::CuePlayer::ended);
        const qint64 readBefore = soundfixtures::bytesReadHere();
        QVERIFY(player.start(minute));
        const qint64 read = soundfixtures::bytesReadHere() - readBefore;
        QVERIFY2(read >= 0 && read < 64 * 1024, qPrintable(QString::number(read)));
        const int bound = int(audio::kMaxCueMs) + audio::ServerWatch::kAnswerWaitMs +
                          audio::CuePlayer::kEndMarginMs;
        QVERIFY2(player.giveUpInMs() <= bound, qPrintable(QString::number(player.giveUpInMs())));
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, bound + 5000);
        QCOMPARE(ended.first().first().toBool(), hasOutput_);
    }

    // Each cue ends once: a new one ends the one before it, stop ends it at once, and the
    // threads of cues cut short report to nobody, even when their end was already on its way.
    // A player destroyed mid-cue says nothing.
    void cutShortCuesEndOnce() {
        const QString blink = dir_.filePath(QStringLiteral("blink.wav"));
        soundfixtures::WaveSpec tenMs;
        tenMs.ms = 10;
        QVERIFY(soundfixtures::writeFile(blink, soundfixtures::waveBytes(tenMs)));
        QList<bool> ends;
        {
            audio::CuePlayer player;
            connect(&player, &audio::CuePlayer::ended, this, [&](bool played) { ends << played; });
            QVERIFY(player.start(oneSecond_));
            QVERIFY(player.start(oneSecond_));
            QCOMPARE(ends, QList<bool>{false});
            player.stop();
            QCOMPARE(ends, (QList<bool>{false, false}));
            QVERIFY(!player.isPlaying());
            player.stop();

            QVERIFY(player.start(blink));
            // Its thread is done and its end waits in the queue.
            QVERIFY(soundfixtures::cueThreadsFinished());
            QVERIFY(player.start(oneSecond_));
            QCOMPARE(ends.size(), 3);
            QCoreApplication::processEvents();
            QVERIFY(player.isPlaying());

            QVERIFY(player.start(oneSecond_));
        }
        QVERIFY(soundfixtures::cueThreadsFinished());
        QCoreApplication::processEvents();
        QCOMPARE(ends, (QList<bool>{false, false, false, false}));
    }

    // Files that are not sounds fail to open and the cue is over before it began.
    void badWaveFails_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");  // null: do not create
        QTest::newRow("text named .wav") << "notes.wav" << QByteArray("not a sound at all\n");
        QTest::newRow("empty file") << "empty.wav" << QByteArray("");
        QTest::newRow("header cut short") << "cut.wav" << soundfixtures::waveBytes({}).left(30);
        QTest::newRow("missing file") << "gone.wav" << QByteArray();
        QTest::newRow("missing folder") << "no/such/folder/x.wav" << QByteArray();
        QTest::newRow("a folder") << "" << QByteArray();
        QTest::newRow("a pipe nobody writes") << "pipe.wav" << QByteArray();
    }
    void badWaveFails() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = dir_.filePath(name);
        if (name == u"pipe.wav") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (!bytes.isNull()) {
            QVERIFY(soundfixtures::writeFile(path, bytes));
        }
        audio::CuePlayer player;
        QSignalSpy ended(&player, &audio::CuePlayer::ended);
        QVERIFY(!player.start(path));
        QVERIFY(!player.isPlaying());
        QElapsedTimer t;
        t.start();
        soundfixtures::playToEnd(realSound(), path);
        QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
        QCoreApplication::processEvents();
        QCOMPARE(ended.count(), 0);
    }

    void midiPlaysAndStops() {
        if (!kBuiltWithMidi) {
            QSKIP("built without FluidSynth");
        }
        QElapsedTimer t;
        t.start();
        QVERIFY(realSound().playMidiFile(song_));
        // Four seconds of music: the call must not wait for it.
        QVERIFY2(t.elapsed() < 3000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(realSound().stopMidi());
        QVERIFY(!realSound().stopMidi());  // nothing open any more
        // A second song replaces the first without a stop in between.
        QVERIFY(realSound().playMidiFile(song_));
        QVERIFY(realSound().playMidiFile(song_));
        QVERIFY(realSound().stopMidi());
        // Blanks and command words in a name are just part of the name.
        const QString odd = dir_.filePath(QStringLiteral("song alias play \"x\".mid"));
        QVERIFY(soundfixtures::writeFile(odd, soundfixtures::midiBytes(2)));
        QVERIFY(realSound().playMidiFile(odd));
        QVERIFY(realSound().stopMidi());
    }

    // A name that is no file touches nothing, so the song before it plays on; a file that is
    // there but no MIDI ends the song before its own open fails.
    void midiRefuses_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("songPlaysOn");
        QTest::newRow("missing") << "gone.mid" << QByteArray() << true;
        QTest::newRow("folder") << "" << QByteArray() << true;
        QTest::newRow("empty name") << "-" << QByteArray() << true;
        QTest::newRow("text named .mid") << "words.mid" << QByteArray("la la la\n") << false;
    }
    void midiRefuses() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, songPlaysOn);
        if (!kBuiltWithMidi) {
            QSKIP("built without FluidSynth");
        }
        const QString path = name == u"-" ? QString() : dir_.filePath(name);
        if (!bytes.isNull()) {
            QVERIFY(soundfixtures::writeFile(path, bytes));
        }
        QVERIFY(realSound().playMidiFile(song_));
        QVERIFY(!realSound().playMidiFile(path));
        QCOMPARE(realSound().stopMidi(), songPlaysOn);
        QVERIFY(!realSound().stopMidi());
    }
    // Built without FluidSynth: music reports failure exactly as for a missing file.
    void midiWithoutFluidSynthFails() {
        if (kBuiltWithMidi) {
            QSKIP("built with FluidSynth");
        }
        QVERIFY(!realSound().playMidiFile(song_));
        QVERIFY(!realSound().stopMidi());
    }

    void stopWithNothingOpen() { QVERIFY(!realSound().stopMidi()); }

  private:
    bool hasOutput_ = false;
    QTemporaryDir dir_;
    QString oneSecond_;
    QString song_;
};

QTEST_GUILESS_MAIN(TestSoundPlay)
#include "tst_soundplay.moc"
