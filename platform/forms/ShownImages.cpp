// What a window shows goes to the display from memory the X server reads
// itself. Drawing makes those images without knowing of the display; this
// hands it the display's maker before main, in every program on the forms
// (the build links it as an object file, so no archive can leave it out).
#include "platform/display/detail/SharedImage.h"
#include "platform/drawing/detail/ShownImage.h"

namespace {
const bool installed = (vb::detail::SetShownImageMaker(&vb::detail::NewSharedImage), true);
}  // namespace
