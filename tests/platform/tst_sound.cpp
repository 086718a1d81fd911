// Sound layer through fakes: the steps a cue and the music take, how command strings are
// read, and how WAV headers are read. Needs no audio device.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/events.h"
#include "platform/mci.h"
#include "platform/mci_command.h"
#include "platform/mci_wavefile.h"
#include "platform/sound.h"
#include "tst_soundfixtures.h"

using namespace platform;

namespace {

// Stands in for the wave device. It logs each call, hands out id 7 only when open succeeds, and
// answers play and close with failures that Roll is expected to ignore.
class FakeWave : public mci::WaveLayer {
  public:
    int openStatus = mci::Ok;
    QStringList calls;
    // Set during playWait from cuePlaying(), to show whether Roll marks the cue as playing while
    // it blocks.
    bool cueHeldWhilePlaying = false;

    int open(const QString& type, const QString& element, mci::DeviceId* id) override {
        calls << QStringLiteral("open %1 %2").arg(type, element);
        if (openStatus == mci::Ok) {
            *id = 7;
        }
        return openStatus;
    }
    int playWait(mci::DeviceId id) override {
        calls << QStringLiteral("playWait %1").arg(id);
        cueHeldWhilePlaying = cuePlaying();
        return mci::PlaybackFailed;  // Roll must not care
    }
    int close(mci::DeviceId id) override {
        calls << QStringLiteral("close %1").arg(id);
        // A failing close must not change what Roll does; rollSteps still expects all three calls
        // in order.
        return mci::BadDeviceId;
    }
};

// Records each command; answers by its first word.
class FakeStrings : public mci::StringLayer {
  public:
    QStringList commands;
    // The status returned for a command whose first word matches a key. Any verb not listed
    // answers mci::Ok.
    QHash<QString, int> statusByVerb;

    int sendString(const QString& command, QString*) override {
        commands << command;
        // section(' ', 0, 0) takes the text up to the first blank, so an open command is looked up
        // under "open" whatever follows it.
        return statusByVerb.value(command.section(u' ', 0, 0), mci::Ok);
    }
};

}  // namespace

class TestSound : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        // Installs the fakes by address, then resets their contents by assignment. The installed
        // pointers still refer to the same members, so each test starts with empty logs and
        // default statuses.
        mci::installWaveLayer(&wave_);
        mci::installStringLayer(&strings_);
        wave_ = FakeWave();
        strings_ = FakeStrings();
    }
    void cleanup() {
        // Removes both fakes after each test so that no later call reaches them.
        mci::installWaveLayer(nullptr);
        mci::installStringLayer(nullptr);
    }

    void rollSteps_data() {
        QTest::addColumn<int>("openStatus");
        QTest::addColumn<QStringList>("expected");
        // A path with a blank checks that the element reaches open as one argument, not split at
        // the blank.
        const QString path = QStringLiteral("/cues/a b.wav");
        QTest::newRow("opens, plays, closes")
            << int(mci::Ok) << QStringList{"open waveaudio " + path, "playWait 7", "close 7"};
        // When open fails, neither playWait nor close follows, and no device id is used.
        QTest::newRow("failed open stops there")
            << int(mci::NoDevice) << QStringList{"open waveaudio " + path};
        // -1 is not a named status but is still non-zero, so it counts as a failure just like
        // NoDevice.
        QTest::newRow("any non-zero status is a failure")
            << -1 << QStringList{"open waveaudio " + path};
    }
    void rollSteps() {
        QFETCH(int, openStatus);
        QFETCH(QStringList, expected);
        wave_.openStatus = openStatus;
        Roll(QStringLiteral("/cues/a b.wav"));
        QCOMPARE(wave_.calls, expected);
        // The cue reads as playing only while playWait runs, and only if open succeeded. In every
        // row it is cleared once Roll returns.
        QCOMPARE(wave_.cueHeldWhilePlaying, openStatus == mci::Ok);
        QVERIFY(!cuePlaying());
    }

    void playMidiFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("openStatus");
        QTest::addColumn<int>("playStatus");
        QTest::addColumn<bool>("expected");
        QTest::newRow("plays") << "file" << 0 << 0 << true;
        // Play's status decides the result: a refused play gives false even though open succeeded.
        QTest::newRow("play refused") << "file" << 0 << int(mci::PlaybackFailed) << false;
        // A failed open is not checked: play runs anyway and its status decides.
        QTest::newRow("open fails, play still asked")
            << "file" << int(mci::CannotLoad) << 0 << true;
        // Missing, folder and empty paths are rejected before any command is sent; the test checks
        // that the command log stays empty for them.
        QTest::newRow("missing file") << "missing" << 0 << 0 << false;
        QTest::newRow("folder") << "folder" << 0 << 0 << false;
        QTest::newRow("empty name") << "empty" << 0 << 0 << false;
    }
    void playMidiFile() {
        QFETCH(QString, kind);
        QFETCH(int, openStatus);
        QFETCH(int, playStatus);
        QFETCH(bool, expected);
        QTemporaryDir dir;
        const QString song = dir.filePath(QStringLiteral("song.mid"));
        QVERIFY(soundfixtures::writeFile(song, soundfixtures::midiBytes(2)));
        const QString path = kind == u"file"      ? song
                             : kind == u"missing" ? dir.filePath(QStringLiteral("none.mid"))
                             : kind == u"folder"  ? dir.path()
                                                  : QString();
        // stop and close answer UnknownAlias, as when nothing is open. The expected results show
        // that PlayMidiFile ignores those two statuses.
        strings_.statusByVerb = {{"stop", mci::UnknownAlias},
                                 {"close", mci::UnknownAlias},
                                 {"open", openStatus},
                                 {"play", playStatus}};

        QCOMPARE(PlayMidiFile(path), expected);
        if (kind != u"file") {
            // On failure, the joined command log is printed to show what was sent.
            QVERIFY2(strings_.commands.isEmpty(), qPrintable(strings_.commands.join(u'|')));
            return;
        }
        // Order matters: any earlier song is stopped and closed before the new open. The file name
        // goes through mci::quoted so that it stays a single token.
        QCOMPARE(strings_.commands,
                 (QStringList{"stop midi", "close midi",
                              "open sequencer!" + mci::quoted(song) + " alias midi", "play midi"}));
    }

    void stopMidi_data() {
        QTest::addColumn<int>("stopStatus");
        QTest::addColumn<bool>("expected");
        QTest::newRow("stopped") << 0 << true;
        QTest::newRow("nothing open") << int(mci::UnknownAlias) << false;
    }
    void stopMidi() {
        QFETCH(int, stopStatus);
        QFETCH(bool, expected);
        // StopMidi's result follows stop alone. close answers UnknownAlias in both rows and does
        // not change the outcome.
        strings_.statusByVerb = {{"stop", stopStatus}, {"close", mci::UnknownAlias}};
        QCOMPARE(StopMidi(), expected);
        // close is sent even when stop reports that nothing is open.
        QCOMPARE(strings_.commands, (QStringList{"stop midi", "close midi"}));
    }

    // Whatever the file is called, the open command names exactly that file.
    void fileNameIsOneArgument_data() {
        // Each name carries something a naive parser would misread: blanks, command words, quotes,
        // backslashes, a '!' like the one separating device from element, leading blanks or
        // non-ASCII characters.
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces and command words") << "song alias play.mid";
        QTest::newRow("a whole command") << "stop midi.mid";
        QTest::newRow("quotes") << "the \"best\" song.mid";
        QTest::newRow("backslashes") << "back\\slash\\\\.mid";
        QTest::newRow("trailing backslash") << "end\\";
        QTest::newRow("bang") << "bang!sequencer!x.mid";
        QTest::newRow("leading blanks") << "  two blanks.mid";
        QTest::newRow("non-ASCII") << "chanson é ♪.mid";
    }
    void fileNameIsOneArgument() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(soundfixtures::writeFile(path, soundfixtures::midiBytes(1)));
        PlayMidiFile(path);
        // The four commands are stop, close, open and play, so index 2 is the open.
        QCOMPARE(strings_.commands.size(), 4);
        const auto cmd = mci::parseCommand(strings_.commands[2]);
        QVERIFY2(cmd, qPrintable(strings_.commands[2]));
        QCOMPARE(cmd->verb, u"open");
        QCOMPARE(cmd->device, u"sequencer");
        // The parsed element must equal the full path, which shows that mci::quoted and
        // parseCommand round-trip the name.
        QCOMPARE(cmd->element, path);
        QCOMPARE(cmd->alias, u"midi");
    }

    void parseCommand_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("alias");
        // A bare element is accepted only when it has no blanks; the alias follows the keyword
        // alias.
        QTest::newRow("bare path") << "open sequencer!/m/a.mid alias midi" << true << "open"
                                   << "/m/a.mid"
                                   << "midi";
        // Verb, device and alias keywords match in any case, while the alias value keeps its own
        // case.
        QTest::newRow("keywords any case")
            << "OPEN Sequencer!\"/m/a b.mid\" ALIAS Tune" << true << "open"
            << "/m/a b.mid"
            << "Tune";
        // A quoted token is a value even when its text is a keyword.
        QTest::newRow("quoted alias") << "open sequencer!x alias \"alias\"" << true << "open"
                                      << "x"
                                      << "alias";
        // play and stop take only an alias, so element stays empty.
        QTest::newRow("play") << "play midi" << true << "play" << QString() << "midi";
        QTest::newRow("stop, extra blanks")
            << "  stop   midi  " << true << "stop" << QString() << "midi";
        // info takes the alias followed by the word file.
        QTest::newRow("info file") << "info midi file" << true << "info" << QString() << "midi";
        // The old fault: a bare name with blanks was cut at the first blank and the rest
        // read as words. Now such a command is refused instead of opening another file.
        QTest::newRow("bare path with blanks")
            << "open sequencer!/m/song alias x.mid alias midi" << false << ""
            << ""
            << "";
        // A quote that never closes makes the whole command invalid.
        QTest::newRow("unterminated quote") << "open sequencer!\"/m/a.mid alias midi" << false << ""
                                            << ""
                                            << "";
        QTest::newRow("no alias") << "open sequencer!/m/a.mid" << false << ""
                                  << ""
                                  << "";
        // Quoting the keyword turns it into a value, so no alias keyword is found and the command
        // fails.
        QTest::newRow("quoted alias keyword") << "open sequencer!x \"alias\" midi" << false << ""
                                              << ""
                                              << "";
        // The '!' must sit outside quotes, between an unquoted device and the element.
        QTest::newRow("bang inside quotes") << "open \"sequencer!x\" alias midi" << false << ""
                                            << ""
                                            << "";
        QTest::newRow("no device") << "open !x alias midi" << false << ""
                                   << ""
                                   << "";
        QTest::newRow("no file") << "open sequencer! alias midi" << false << ""
                                 << ""
                                 << "";
        QTest::newRow("play without alias") << "play" << false << ""
                                            << ""
                                            << "";
        // Extra words after the alias are refused, not ignored.
        QTest::newRow("play with more") << "play midi from 0" << false << ""
                                        << ""
                                        << "";
        // Of the verbs tried here, only open, play, stop and info are accepted; seek is refused.
        QTest::newRow("unknown verb") << "seek midi" << false << ""
                                      << ""
                                      << "";
        QTest::newRow("empty") << "" << false << ""
                               << ""
                               << "";
    }
    void parseCommand() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const auto cmd = mci::parseCommand(text);
        QCOMPARE(bool(cmd), valid);
        if (!valid) {
            return;
        }
        QTEST(cmd->verb, "verb");
        QTEST(cmd->element, "element");
        QTEST(cmd->alias, "alias");
    }

    void parseWave_data() {
        using soundfixtures::WaveSpec;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("durationMs");  // -1: refused
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("sampleFormat");

        // Starts from the fixture's default WaveSpec, applies one change and returns the bytes, so
        // each row names only what differs from the default.
        const auto wave = [](auto change) {
            WaveSpec s;
            change(s);
            return soundfixtures::waveBytes(s);
        };
        QTest::newRow("16-bit mono")
            << wave([](WaveSpec&) {}) << qint64(1000) << 1 << int(QAudioFormat::Int16);
        // 500 ms of 8-bit stereo at 22050 Hz must come back with its duration, two channels and
        // unsigned 8-bit samples.
        QTest::newRow("8-bit stereo 22 kHz")
            << wave([](WaveSpec& s) { s.bits = 8, s.channels = 2, s.rate = 22050, s.ms = 500; })
            << qint64(500) << 2 << int(QAudioFormat::UInt8);
        QTest::newRow("float") << wave([](WaveSpec& s) { s.bits = 32, s.formatTag = 3; })
                               << qint64(1000) << 1 << int(QAudioFormat::Float);
        // Format tag 0xFFFE is the WAVE extensible header, whose sub-format decides the encoding.
        // This row, with the fixture's default sub-format, reads as 16-bit.
        QTest::newRow("extensible 16-bit")
            << wave([](WaveSpec& s) { s.formatTag = 0xFFFE, s.ms = 300; }) << qint64(300) << 1
            << int(QAudioFormat::Int16);
        // A chunk of odd length 3 is followed by one pad byte: 12 bytes in all, made of 8 bytes of
        // header, 3 of data and 1 pad. The parser must skip the pad to find the data chunk.
        QTest::newRow("odd chunk before data") << wave([](WaveSpec& s) {
            s.chunkBeforeData = QByteArray(
                "LIST\x03\x00\x00\x00"
                "abc\x00",
                12);
        }) << qint64(1000) << 1 << int(QAudioFormat::Int16);
        // A data size larger than the file still parses, and the duration follows the samples
        // actually present.
        QTest::newRow("size unset by a recorder")
            << wave([](WaveSpec& s) { s.claimedDataBytes = 0xFFFFFFFF; }) << qint64(1000) << 1
            << int(QAudioFormat::Int16);
        // 44 bytes of header plus 44100 bytes of data halve the full second's 1000 ms to 500, so
        // duration is computed from the bytes kept.
        QTest::newRow("truncated data") << wave([](WaveSpec&) {}).left(44 + 44100) << qint64(500)
                                        << 1 << int(QAudioFormat::Int16);

        QTest::newRow("text named .wav")
            << QByteArray("just some words, not a sound\n") << qint64(-1) << 0 << 0;
        QTest::newRow("empty") << QByteArray() << qint64(-1) << 0 << 0;
        QTest::newRow("RIFF but not WAVE") << QByteArray(
                                                  "RIFF\x04\x00\x00\x00"
                                                  "AVI ",
                                                  12)
                                           << qint64(-1) << 0 << 0;
        // Cutting the file at 30 bytes stops inside the format chunk, and such a header is
        // refused.
        QTest::newRow("header cut short")
            << wave([](WaveSpec&) {}).left(30) << qint64(-1) << 0 << 0;
        // The accepted rows cover 8-bit, 16-bit and 32-bit float samples. 24-bit PCM, ADPCM (tag
        // 2, plain or extensible) and zero channels are all refused.
        QTest::newRow("24-bit") << wave([](WaveSpec& s) { s.bits = 24; }) << qint64(-1) << 0 << 0;
        QTest::newRow("ADPCM") << wave([](WaveSpec& s) { s.formatTag = 2; }) << qint64(-1) << 0
                               << 0;
        QTest::newRow("extensible ADPCM")
            << wave([](WaveSpec& s) { s.formatTag = 0xFFFE, s.subTag = 2; }) << qint64(-1) << 0
            << 0;
        QTest::newRow("no channels")
            << wave([](WaveSpec& s) { s.channels = 0; }) << qint64(-1) << 0 << 0;
    }
    void parseWave() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, durationMs);
        const auto wave = mci::parseWave(bytes);
        // An expected duration of -1 marks a refused file, so parse success must match durationMs
        // >= 0.
        QCOMPARE(bool(wave), durationMs >= 0);
        if (!wave) {
            return;
        }
        QCOMPARE(wave->durationMs, durationMs);
        QTEST(wave->format.channelCount(), "channels");
        QTEST(int(wave->format.sampleFormat()), "sampleFormat");
        // The kept PCM must hold whole frames only, with no partial frame at the end.
        QCOMPARE(wave->pcm.size() % wave->format.bytesPerFrame(), 0);
    }

  private:
    // Kept as members so that init can install their addresses. They live as long as the test
    // object, past every call a test makes.
    FakeWave wave_;
    FakeStrings strings_;
};

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
