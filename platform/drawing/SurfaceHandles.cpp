// Handles of surfaces: what hDC gives out and device contexts look up.
#include <unordered_map>

#include "platform/drawing/detail/SurfaceImages.h"

namespace vb::detail {

namespace {
// Clear of the desktop's window and context handles.
constexpr Long kFirstSurfaceDC = 0x00020000;

struct Handles {
    std::unordered_map<Long, Surface*> byHandle;
    std::unordered_map<const Surface*, Long> bySurface;
    Long next = kFirstSurfaceDC;
};

// Never destroyed: surfaces held in statics may unregister at exit after
// any ordinary static here would be gone.
Handles& handles() {
    static Handles* h = new Handles;
    return *h;
}
}  // namespace

Long RegisterDC(Surface& s) {
    auto& r = handles();
    if (auto it = r.bySurface.find(&s); it != r.bySurface.end()) return it->second;
    const Long h = r.next;
    r.next += 4;
    r.byHandle[h] = &s;
    r.bySurface[&s] = h;
    return h;
}

void UnregisterDC(Surface& s) {
    auto& r = handles();
    auto it = r.bySurface.find(&s);
    if (it == r.bySurface.end()) return;
    r.byHandle.erase(it->second);
    r.bySurface.erase(it);
}

Surface* SurfaceOfDC(Long hDC) {
    auto& r = handles();
    auto it = r.byHandle.find(hDC);
    return it == r.byHandle.end() ? nullptr : it->second;
}

}  // namespace vb::detail
