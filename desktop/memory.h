// Keeping a game left open all afternoon small.
#pragma once

namespace desktop {

// Hands memory freed by closed windows and finished decodes back to the system.
void releaseFreedMemory();

// Keeps large picture and sound buffers out of the heap, so memory a cue or a picture used is
// returned when it is freed (glibc otherwise raises its threshold after the first big free,
// and the next big buffers stay in the heap for good).
void keepLargeBuffersOutOfHeap();

}  // namespace desktop
