#pragma once
// A switch for tests that want to see the toolkit's own frame path at work
// on a real display. Only test builds set it; a shipped saver always puts
// frames straight to the window where the display allows.
namespace vb::detail {

// Asked whenever a window looks for the direct path: true sends its frames
// the toolkit's way. Null (the default) never refuses.
using DirectPutRefusal = bool (*)();
void SetDirectPutRefusal(DirectPutRefusal refused);
bool DirectPutRefused();

}  // namespace vb::detail
