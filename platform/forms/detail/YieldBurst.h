#pragma once
// Which DoEvents calls go through the event queue.
//
// A loop that yields after every small step (a pixel pair) calls DoEvents
// hundreds of thousands of times a second, and a real pass through the
// queue costs microseconds. Once calls come in such a burst, only one a
// millisecond passes through the queue: input and ticks are still served
// at once, repaints keep to the display's frame rate, and the loop runs at
// the speed of its own work. A caller outside a burst always gets a pass:
// the first calls of a run, a call after a pause, and a call after a wait
// that went through the queue (one that returned at once, its condition
// already met, leaves a burst as it was).
namespace vb::yieldburst {

// Counts a DoEvents call made now and says whether it goes through the
// queue.
bool Passes();
// The call that asked has returned: the gap to the next call runs from now.
void Returned();
// A wait went through the queue: whoever yields next is outside a burst.
void End();

}  // namespace vb::yieldburst
