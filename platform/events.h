// Letting pending events run from inside long handlers, without letting the player re-enter them.
#pragma once

#include <QObject>
#include <functional>

namespace platform {

// Runs pending paint and timer events. Mouse and key input waits in the queue and is handled
// after the running handler returns, so a deal or a sound cue is never re-entered by a click.
void DoEvents();

// While a cue plays the game holds still: timers keep their ticks until the cue has ended.
class CueGuard {
  public:
    CueGuard();
    ~CueGuard();
    CueGuard(const CueGuard&) = delete;
    CueGuard& operator=(const CueGuard&) = delete;
};

// True while a CueGuard is alive.
bool cuePlaying();

// Says that a stretch in which the game held still (a cue, a deal) is over. What the window
// system kept back meanwhile (clicks, keys, a close request) is handled as soon as the running
// handler returns, rather than at the next event that happens to arrive; and whatever waited
// for the end (connected with onHeldStillEnded) runs from the event loop.
void heldStillEnded();
// Runs f, from the event loop, after every end of a held-still stretch while context lives.
void onHeldStillEnded(QObject* context, std::function<void()> f);

// Hands memory freed by closed windows and finished decodes back to the system, so a game
// left open all afternoon stays small.
void releaseFreedMemory();

// Keeps large picture and sound buffers out of the heap, so memory a cue or a picture used is
// returned when it is freed (glibc otherwise raises its threshold after the first big free,
// and the next big buffers stay in the heap for good).
void keepLargeBuffersOutOfHeap();

}  // namespace platform
