#include "events.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <malloc.h>

namespace platform {
namespace {
int cueDepth = 0;
}

void DoEvents() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

CueGuard::CueGuard() {
    ++cueDepth;
}
CueGuard::~CueGuard() {
    --cueDepth;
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
