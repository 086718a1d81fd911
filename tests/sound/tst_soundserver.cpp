// A sound server that takes the connection and then never says a word (a hung PulseAudio or
// PipeWire): the game must not wait on it longer than a short bound, and must not keep asking.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "sound/sound.h"
#include "sound/sound_server.h"
#include "tst_soundfixtures.h"

using namespace sound;
using audio::ServerAnswer;

#ifdef TESSARO_HAVE_FLUIDSYNTH
constexpr bool kBuiltWithMidi = true;
#else
constexpr bool kBuiltWithMidi = false;
#endif

namespace {

// A Unix socket that listens and never reads: connections complete in the kernel and the
// client's greeting waits unanswered. With `hangUp` it hangs up on each caller instead.
class Server {
  public:
    Server(const QString& path, bool hangUp) : path_(path), hangUp_(hangUp) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        qstrncpy(addr.sun_path, QFile::encodeName(path).constData(), sizeof addr.sun_path);
        ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
              ::listen(fd_, 16) == 0;
        if (hangUp_) {
            timer_.callOnTimeout([this] { accepted_ += acceptAll(); });
            timer_.start(5);
        }
    }
    ~Server() {
        for (int fd : held_) {
            ::close(fd);
        }
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    bool ok() const { return ok_; }
    // Connections made since the last call.
    int callers() {
        const int n = accepted_ + acceptAll();
        accepted_ = 0;
        return n;
    }

  private:
    int acceptAll() {
        int n = 0;
        for (int c; (c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; ++n) {
            if (hangUp_) {
                ::close(c);
            } else {
                held_ << c;  // kept open, never read
            }
        }
        return n;
    }
    QString path_;
    bool hangUp_;
    int fd_ = -1;
    bool ok_ = false;
    int accepted_ = 0;
    QList<int> held_;
    QTimer timer_;
};

}  // namespace

class TestSoundServer : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        hungPath_ = dir_.filePath(QStringLiteral("native"));
        hung_.emplace(hungPath_, false);
        QVERIFY(hung_->ok());
        cue_ = dir_.filePath(QStringLiteral("cue.wav"));
        QVERIFY(soundfixtures::writeFile(cue_, soundfixtures::waveBytes({})));
    }
    void init() { qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(hungPath_)); }

    void answers_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("atLeastMs");
        QTest::addColumn<int>("atMostMs");
        QTest::newRow("never answers") << "hung" << int(ServerAnswer::Silent) << 1000 << 1500;
        QTest::newRow("hangs up") << "close" << int(ServerAnswer::Refused) << 0 << 500;
        QTest::newRow("nobody there") << "none" << int(ServerAnswer::Refused) << 0 << 500;
    }
    void answers() {
        QFETCH(QString, server);
        QFETCH(int, atLeastMs);
        QFETCH(int, atMostMs);
        std::optional<Server> closing;
        QString path = hungPath_;
        if (server == u"close") {
            path = dir_.filePath(QStringLiteral("closing"));
            closing.emplace(path, true);
            QVERIFY(closing->ok());
        } else if (server == u"none") {
            path = dir_.filePath(QStringLiteral("nobody"));
        }
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(path));
        int waits = 0;
        QElapsedTimer t;
        t.start();
        const ServerAnswer answer = audio::askServer(1000, [&] {
            ++waits;
            QCoreApplication::processEvents();
        });
        const qint64 ms = t.elapsed();
        QTEST(int(answer), "answer");
        QVERIFY2(ms >= atLeastMs && ms <= atMostMs, qPrintable(QString::number(ms)));
        if (server == u"hung") {
            QVERIFY2(waits >= 10, qPrintable(QString::number(waits)));  // about every 20 ms
            QCOMPARE(hung_->callers(), 1);
        }
    }

    // The cue gives up within the bound, with timers still running, and the
    // next cues stay silent at once without asking the server again.
    void cueDoesNotWaitForTheServer() {
        hung_->callers();
        int ticks = 0;
        QTimer tick;
        tick.callOnTimeout([&] { ++ticks; });
        tick.start(50);
        QElapsedTimer t;
        t.start();
        soundfixtures::playToEnd(realSound(), cue_);
        const qint64 first = t.restart();
        QVERIFY2(first <= audio::ServerWatch::kAnswerWaitMs + 400,
                 qPrintable(QString::number(first)));
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
        QCOMPARE(hung_->callers(), 1);

        soundfixtures::playToEnd(realSound(), cue_);
        soundfixtures::playToEnd(realSound(), cue_);
        QVERIFY2(t.elapsed() < 100, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(hung_->callers(), 0);
    }

    // Music does not wait on the server either: it goes to no output instead.
    void musicDoesNotWaitForTheServer() {
        const QString song = dir_.filePath(QStringLiteral("song.mid"));
        QVERIFY(soundfixtures::writeFile(song, soundfixtures::midiBytes(4)));
        QElapsedTimer t;
        t.start();
        const bool playing = realSound().playMidiFile(song);
        QVERIFY2(t.elapsed() < 3000, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(playing, kBuiltWithMidi);
        QCOMPARE(realSound().stopMidi(), kBuiltWithMidi);
    }

    // Asked again once the retry time has passed, and not before.
    void asksAgainOnceInAWhile() {
        hung_->callers();
        audio::ServerWatch watch(100, 400);
        QVERIFY(!watch.mayConnect());
        QCOMPARE(hung_->callers(), 1);
        QVERIFY(!watch.mayConnect());
        QCOMPARE(hung_->callers(), 0);
        QTest::qWait(450);
        QVERIFY(!watch.mayConnect());
        QCOMPARE(hung_->callers(), 1);
    }

  private:
    QTemporaryDir dir_;
    QString hungPath_;
    QString cue_;
    std::optional<Server> hung_;
};

QTEST_GUILESS_MAIN(TestSoundServer)
#include "tst_soundserver.moc"
