// The pointer's display counter. Windows keeps one per thread; the savers
// drive it from the GUI thread only, so one process-wide counter does.
#include <utility>

#include "platform/win32/Win32.h"

namespace vb {
namespace {
Long count = 0;
std::function<void(Long)> listener;

Long setCount(Long n) {
    count = n;
    if (listener) listener(count);
    return count;
}
}  // namespace

Long ShowCursor(Long bShow) { return setCount(bShow ? count + 1 : count - 1); }

namespace hooks {
Long CursorCount() { return count; }
void ResetCursor(Long n) { setCount(n); }
void OnCursorChange(std::function<void(Long)> f) { listener = std::move(f); }
}  // namespace hooks

}  // namespace vb
