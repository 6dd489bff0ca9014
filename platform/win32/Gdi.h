#pragma once
// The Windows device-context functions the savers call, on our surfaces. A
// device context is a handle to one drawing surface (a form's or a picture
// box's hDC); the desktop's is a picture of the screen (a real grab where the
// display allows it, else black; SAVERS_DESKTOP_IMAGE names an image file to
// use instead).
#include "platform/basic/Types.h"
#include "platform/drawing/Picture.h"

namespace vb {

inline constexpr Long SRCCOPY = 0x00CC0020;

Long GetDesktopWindow();
// The desktop window (or 0) gives the desktop's DC, holding a picture taken
// now; a surface's own handle, used as its window handle, gives itself.
Long GetDC(Long hWnd);
Long ReleaseDC(Long hWnd, Long hDC);
// Copies a block; clipped to both contexts. Returns nonzero on success.
Long BitBlt(Long hDestDC, Long x, Long y, Long nWidth, Long nHeight, Long hSrcDC, Long xSrc, Long ySrc, Long dwRop);

// A fresh picture of the screen, as the desktop's DC holds it.
Picture DesktopPicture();

namespace hooks {
void SetDesktopImage(const Picture& picture);
void ClearDesktopImage();
}  // namespace hooks

}  // namespace vb
