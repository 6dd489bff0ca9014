#pragma once
// The pixels behind a surface, for the layer's own drawing, the device
// contexts and the windows that show it.
#include <QImage>
#include <QRect>
#include <QRegion>

#include "platform/drawing/detail/DirtyArea.h"

#include "platform/drawing/Surface.h"

namespace vb::detail {

// What AutoRedraw keeps and Cls brings back. Its pixels are made on first
// use: until then it is one colour all over, and a surface that never draws
// with AutoRedraw (most saver windows) touches no memory for it, where a
// screen-sized image is 8 MB written page by page at start-up.
class BackingImage {
public:
    QSize size() const { return size_; }
    QRect rect() const { return QRect(QPoint(0, 0), size_); }
    bool made() const { return !image_.isNull(); }
    // The colour it was last cleared to: of every pixel while the pixels
    // are not made, and of the new pixels when it grows.
    QRgb blank() const { return blank_; }
    // The pixels, made now if they are not yet.
    QImage& pixels();
    // The pixels if they are made, else a null image.
    const QImage& madePixels() const { return image_; }
    // Grows or shrinks it keeping what fits. An image that cannot be made
    // raises the out-of-memory error and leaves it as it was.
    void resize(QSize size);
    void fill(QRgb p);

private:
    QImage image_;
    QSize size_{0, 0};
    QRgb blank_ = 0;
};

// An image of w x h (neither 0), its pixels not yet written; one that
// cannot be made raises the out-of-memory error.
QImage NewImage(int w, int h);
// Copies the rows of r that both images hold.
void CopyRows(const QImage& from, QImage& to, const QRect& r);
// Writes the part of r that the backing image covers into `to`.
void CopyRows(const BackingImage& from, QImage& to, const QRect& r);

struct SurfaceImages {
    BackingImage persistent;
    QImage shown;       // what the window shows
    DirtyArea dirty;    // changed since the window last took it
    bool onScreen = false;  // shown lives where the display can read it
};

// The surface belongs to a window on the screen: from now on what it shows
// lives in memory the display can read.
void ShowOnScreen(Surface& s);

// The image a device context of the surface draws on: the backing image
// with AutoRedraw on, else what the window shows.
QImage& Target(Surface& s);
// After a change made straight to the images (BitBlt, a picture, text).
void Changed(Surface& s, const QRect& pixels);
void ChangedAll(Surface& s);
// After drawing a line from a to b whose pixels lie within `grow` pixels of
// it: marks a band of small rectangles along the line, so that a long
// diagonal line sends a few thousand pixels to the screen, not its box.
void ChangedAlong(Surface& s, QPoint a, QPoint b, int grow);
// After drawing the one-pixel line raster::LinePath(a, b, includeEnd):
// marks exactly the cells of the changed-area grid that it touched.
void ChangedOnLine(Surface& s, QPoint a, QPoint b, bool includeEnd);
void CopyPersistentToShown(Surface& s, const QRect& pixels);
// The window showing the surface takes what changed since last time.
QRegion TakeDirty(Surface& s);

// Handles of surfaces as device contexts: the same handle for the same
// surface while it lives; 0-based lookups give null for unknown handles.
Long RegisterDC(Surface& s);
void UnregisterDC(Surface& s);
Surface* SurfaceOfDC(Long hDC);

}  // namespace vb::detail
