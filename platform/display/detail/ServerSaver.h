#pragma once
// The X server's own screen saver, which blanks the screen after its idle
// timeout, stands for the system's saver that a saver run switches off.

namespace vb::detail {

// Off: the server's saver stays away until switched on again (or until the
// process ends, where the server's extension is used). On: as it was.
// Nothing happens away from X.
void SetServerSaverActive(bool active);

}  // namespace vb::detail
