// What every decode of a stranger's file is wrapped in: the decoder's allocation cap, a watch
// on libjpeg's warnings (its only word on damage), and a read that stops at a cap.
//
// Not thread-safe: the cap, the message handler and the logging filter are process-wide Qt
// settings, changed for one decode and then put back. Decode from the GUI thread.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImageReader>
#include <QLoggingCategory>

#include <utility>

namespace core {

// The cap is one process-wide Qt setting; lower it only while we decode a stranger's file and
// leave the game's own art with Qt's usual limit.
class DecodeLimit {
  public:
    explicit DecodeLimit(int mb) : saved_(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(mb);
    }
    ~DecodeLimit() { QImageReader::setAllocationLimit(saved_); }
    DecodeLimit(const DecodeLimit&) = delete;
    DecodeLimit& operator=(const DecodeLimit&) = delete;

  private:
    int saved_;
};

// libjpeg draws coded data that stops early (a cut file closed with an end marker, a lost
// restart interval) as grey and only warns, and Qt passes the warning on as a log message. For
// the length of one decode this catches those messages, with the decoder's log switched on
// whatever the logging rules say. Only the warnings that mean missing or garbled pixels count:
// stray bytes between markers leave the picture whole, and many cameras write them.
class JpegDamageWatch {
  public:
    JpegDamageWatch() {
        damaged_ = false;
        previousHandler_ = qInstallMessageHandler(handle);
        previousFilter_ = QLoggingCategory::installFilter(filter);
    }
    ~JpegDamageWatch() {
        QLoggingCategory::installFilter(std::exchange(previousFilter_, nullptr));
        qInstallMessageHandler(previousHandler_);
    }
    JpegDamageWatch(const JpegDamageWatch&) = delete;
    JpegDamageWatch& operator=(const JpegDamageWatch&) = delete;

    bool damaged() const { return damaged_; }

  private:
    static constexpr const char* kCategory = "qt.gui.imageio.jpeg";

    static bool fromDecoder(const char* category) {
        return category && qstrcmp(category, kCategory) == 0;
    }
    // Also called for every category while being installed, before the old filter is known:
    // those keep what the old filter gave them.
    static void filter(QLoggingCategory* category) {
        if (previousFilter_) {
            previousFilter_(category);
        }
        if (fromDecoder(category->categoryName())) {
            category->setEnabled(QtWarningMsg, true);
        }
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (fromDecoder(context.category)) {
            if (text.startsWith(QLatin1String("Corrupt JPEG data")) &&
                !text.contains(QLatin1String("extraneous bytes"))) {
                damaged_ = true;
            }
            return;  // judged here, not logged
        }
        if (previousHandler_) {
            previousHandler_(type, context, text);
        }
    }

    static inline bool damaged_ = false;
    static inline QtMessageHandler previousHandler_ = nullptr;
    static inline QLoggingCategory::CategoryFilter previousFilter_ = nullptr;
};

// Reads to the end, but never more than limit bytes. False on a read error.
inline bool readUpTo(QIODevice& device, qint64 limit, QByteArray& out) {
    char chunk[16 * 1024];
    while (out.size() < limit) {
        const qint64 want = qMin<qint64>(sizeof chunk, limit - out.size());
        const qint64 got = device.read(chunk, want);
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        out.append(chunk, got);
    }
    return true;
}

}  // namespace core
