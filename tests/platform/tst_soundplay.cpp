// The real sound devices: waves through Qt Multimedia, MIDI through FluidSynth.
// With PulseAudio up (scripts/start-audio.sh) the wave tests play for real; without it they
// check that a cue gives up at once instead.
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/mci.h"
#include "platform/sound.h"
#include "tst_soundfixtures.h"

using namespace platform;

class TestSoundPlay : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
        hasOutput_ = !outputs.isEmpty();
        for (const QAudioDevice& d : outputs) {
            qInfo() << "audio output:" << d.description() << d.preferredFormat();
        }
        if (!hasOutput_) {
            qInfo("no audio output; run scripts/start-audio.sh to test real playback");
        }
        QVERIFY(dir_.isValid());
        oneSecond_ = dir_.filePath(QStringLiteral("one second.wav"));
        QVERIFY(soundfixtures::writeFile(oneSecond_, soundfixtures::waveBytes({})));
        song_ = dir_.filePath(QStringLiteral("song.mid"));
        QVERIFY(soundfixtures::writeFile(song_, soundfixtures::midiBytes(8)));
    }
    void cleanup() { StopMidi(); }

    void rollPlaysToTheEnd() {
        if (!hasOutput_) {
            QSKIP("no audio output device (start PulseAudio with scripts/start-audio.sh)");
        }
        // Timers keep ticking while the cue plays, so windows can still repaint.
        qint64 tickAt = -1;
        QElapsedTimer t;
        QTimer::singleShot(100, [&] { tickAt = t.elapsed(); });
        t.start();
        Roll(oneSecond_);
        const qint64 ms = t.elapsed();
        QVERIFY2(ms >= 800 && ms <= 3000, qPrintable(QString::number(ms)));
        QVERIFY(tickAt >= 0 && tickAt < ms);
    }

    void rollWithoutOutputReturnsAtOnce() {
        if (hasOutput_) {
            QSKIP("an audio output exists; this checks the no-device path");
        }
        mci::DeviceId id = 0;
        QCOMPARE(mci::open(QStringLiteral("waveaudio"), oneSecond_, &id), int(mci::NoDevice));
        QElapsedTimer t;
        t.start();
        Roll(oneSecond_);
        QVERIFY2(t.elapsed() < 500, qPrintable(QString::number(t.elapsed())));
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
    }
    void badWaveFails() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = dir_.filePath(name);
        if (!bytes.isNull()) {
            QVERIFY(soundfixtures::writeFile(path, bytes));
        }
        mci::DeviceId id = 0;
        QVERIFY(mci::open(QStringLiteral("waveaudio"), path, &id) != mci::Ok);
        QElapsedTimer t;
        t.start();
        Roll(path);
        QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
    }

    void midiPlaysAndStops() {
        QElapsedTimer t;
        t.start();
        QVERIFY(PlayMidiFile(song_));
        // Four seconds of music: the call must not wait for it.
        QVERIFY2(t.elapsed() < 3000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(StopMidi());
        QVERIFY(!StopMidi());  // nothing open any more
        // A second song replaces the first without a stop in between.
        QVERIFY(PlayMidiFile(song_));
        QVERIFY(PlayMidiFile(song_));
        QVERIFY(StopMidi());
    }

    void midiRefuses_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing") << "gone.mid" << QByteArray();
        QTest::newRow("folder") << "" << QByteArray();
        QTest::newRow("text named .mid") << "words.mid" << QByteArray("la la la\n");
    }
    void midiRefuses() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = dir_.filePath(name);
        if (!bytes.isNull()) {
            QVERIFY(soundfixtures::writeFile(path, bytes));
        }
        QVERIFY(!PlayMidiFile(path));
        QVERIFY(!StopMidi());
    }

    void stopWithNothingOpen() { QVERIFY(!StopMidi()); }

    // A name holding command words opens that very file, not a neighbour that a misread
    // command would pick ("song" here, which is a playable MIDI file too).
    void oddFileNameOpensThatFile() {
        const QString decoy = dir_.filePath(QStringLiteral("song"));
        const QString odd = dir_.filePath(QStringLiteral("song alias play.mid"));
        QVERIFY(soundfixtures::writeFile(decoy, soundfixtures::midiBytes(1)));
        QVERIFY(soundfixtures::writeFile(odd, soundfixtures::midiBytes(2)));

        QVERIFY(PlayMidiFile(odd));
        QString opened;
        QCOMPARE(mci::sendString(QStringLiteral("info midi file"), &opened), int(mci::Ok));
        QCOMPARE(opened, odd);
        QVERIFY(StopMidi());

        // Unquoted, the same name is refused outright rather than opening the decoy.
        QVERIFY(mci::sendString("open sequencer!" + odd + " alias midi") != mci::Ok);
        QCOMPARE(mci::sendString(QStringLiteral("info midi file"), &opened),
                 int(mci::UnknownAlias));
    }

  private:
    bool hasOutput_ = false;
    QTemporaryDir dir_;
    QString oneSecond_;
    QString song_;
};

QTEST_GUILESS_MAIN(TestSoundPlay)
#include "tst_soundplay.moc"
