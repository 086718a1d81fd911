#include "events.h"

#include <QCoreApplication>
#include <QEventLoop>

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

}  // namespace platform
