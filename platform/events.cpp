#include "events.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>

#include <malloc.h>

namespace platform {
namespace {
int cueDepth = 0;

// The X11 platform keeps input it was told to hold back in a queue of its own, and looks at it
// again only when it is woken: without a wake a close request sent during a cue waited for the
// next mouse move.
void wakeForKeptInput() {
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        dispatcher->wakeUp();
    }
}

class Stillness : public QObject {
    Q_OBJECT
  signals:
    void ended();
};

Stillness& stillness() {
    static Stillness s;
    return s;
}
}  // namespace

void DoEvents() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    wakeForKeptInput();
}

CueGuard::CueGuard() {
    ++cueDepth;
}
CueGuard::~CueGuard() {
    if (--cueDepth == 0) {
        heldStillEnded();
    }
}

void heldStillEnded() {
    wakeForKeptInput();
    emit stillness().ended();
}

void onHeldStillEnded(QObject* context, std::function<void()> f) {
    QObject::connect(&stillness(), &Stillness::ended, context, std::move(f), Qt::QueuedConnection);
}

bool cuePlaying() {
    return cueDepth > 0;
}

void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void keepLargeBuffersOutOfHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace platform

#include "events.moc"
