#pragma once
// The drawing surface of a form or a picture box.
//
// Two images: the persistent backing image, and what the window shows. With
// AutoRedraw on, drawing lands in both; with it off, only in what the window
// shows, so Cls (AutoRedraw off) brings the backing image back. Both are
// as large as the area they show (a form's client area, a picture box's
// inside); the backing image also holds a size reserved for it.
//
// Coordinates are in the surface's scale (twips, points, pixels or a user
// system set by Scale); colours are 0x00BBGGRR, -1 meaning "ForeColor".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/basic/Types.h"
#include "platform/drawing/Colors.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Picture.h"

namespace vb {

class Surface;
namespace detail {
struct SurfaceImages;
SurfaceImages& ImagesOf(Surface& s);
const SurfaceImages& ImagesOf(const Surface& s);
}  // namespace detail

enum ScaleModeKind : Integer { vbUser = 0, vbTwips = 1, vbPoints = 2, vbPixels = 3 };
enum FillStyleKind : Integer { vbFSSolid = 0, vbFSTransparent = 1 };
// Binary raster operations, 1..16, as the drawing modes number them.
enum DrawModeKind : Integer {
    vbBlackness = 1, vbNotMergePen = 2, vbMaskNotPen = 3, vbNotCopyPen = 4, vbMaskPenNot = 5,
    vbInvert = 6, vbXorPen = 7, vbNotMaskPen = 8, vbMaskPen = 9, vbNotXorPen = 10, vbNop = 11,
    vbMergeNotPen = 12, vbCopyPen = 13, vbMergePenNot = 14, vbMergePen = 15, vbWhiteness = 16
};
enum class LineBox { None, B, BF };
// Where Print leaves the text position: at the start of the next line, or
// just after the text on the same line (`Print text;`).
enum class PrintEnd { NextLine, SameLine };

inline constexpr int TwipsPerPixel = 15;

class Surface {
public:
    Surface();
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Size of the visible drawing area in pixels (the client area). The
    // images follow it: grown with the area (the new part in the
    // background colour), cut with it; drawing clips to them.
    void SetClientSizePixels(int w, int h);
    // The backing image keeps at least w x h pixels whatever the area: a
    // saver window takes its desktop snapshot before it is maximised. What
    // the window shows stays its area's size (drawing with AutoRedraw on
    // lands in both, so it too stops at the area).
    void ReserveSizePixels(int w, int h);
    int ClientWidthPixels() const { return clientW_; }
    int ClientHeightPixels() const { return clientH_; }

    // Properties.
    Boolean AutoRedraw() const { return autoRedraw_; }
    void AutoRedraw(Boolean on);
    Long BackColor() const { return backColor_; }
    void BackColor(Long c);  // clears both images to c
    Long ForeColor() const { return foreColor_; }
    void ForeColor(Long c) { foreColor_ = c; }
    Integer DrawWidth() const { return drawWidth_; }
    void DrawWidth(Integer w);  // below 1 is error 380
    Integer DrawMode() const { return drawMode_; }
    void DrawMode(Integer m);  // outside 1..16 is error 380
    Integer FillStyle() const { return fillStyle_; }
    void FillStyle(Integer s);  // 0 solid, 1 transparent (other hatches draw as solid)
    Long FillColor() const { return fillColor_; }
    void FillColor(Long c) { fillColor_ = c; }
    FontSpec& Font() { return font_; }
    const FontSpec& Font() const { return font_; }
    Single CurrentX() const { return curX_; }
    Single CurrentY() const { return curY_; }
    void CurrentX(Single x) { curX_ = x; }
    void CurrentY(Single y) { curY_ = y; }

    // Scale.
    Integer ScaleMode() const { return scaleMode_; }
    void ScaleMode(Integer m);  // vbTwips, vbPoints, vbPixels; vbUser keeps the current system
    void Scale(Single x1, Single y1, Single x2, Single y2);  // user system: (x1,y1) top-left, (x2,y2) bottom-right
    void Scale();  // back to twips
    Single ScaleLeft() const { return scaleLeft_; }
    Single ScaleTop() const { return scaleTop_; }
    Single ScaleWidth() const;
    Single ScaleHeight() const;
    // Conversion between the scale and pixels of the surface.
    double ToPixelX(double x) const;
    double ToPixelY(double y) const;
    double FromPixelX(double px) const;
    double FromPixelY(double py) const;

    // Drawing.
    void Cls();
    void Line(Single x1, Single y1, Single x2, Single y2, Long color = -1, LineBox box = LineBox::None);
    void LineTo(Single x2, Single y2, Long color = -1, LineBox box = LineBox::None);  // from CurrentX/Y
    void PSet(Single x, Single y, Long color = -1);
    Long Point(Single x, Single y) const;  // -1 outside the drawing area
    // The persistent backing image over the drawing area, as a picture.
    vb::Picture PersistentImage() const;
    // Angles in radians counter-clockwise from 0 = right; a negative angle
    // also draws the radius to that end. Aspect: height / width.
    // Without start and end a whole circle (or ellipse) is drawn.
    void Circle(Single x, Single y, Single radius, Long color = -1, std::optional<double> start = {},
                std::optional<double> end = {}, std::optional<double> aspect = {});
    void Print(const String& text, PrintEnd end = PrintEnd::NextLine);  // at CurrentX/Y
    Single TextWidth(const String& text) const;
    Single TextHeight(const String& text) const;

    // Called whenever the surface has something new to show; the window
    // showing it takes the changed area from the layer.
    std::function<void()> onDirty;

private:
    friend detail::SurfaceImages& detail::ImagesOf(Surface& s);
    friend const detail::SurfaceImages& detail::ImagesOf(const Surface& s);
    // Sets the area and the reserved size with the images made to match.
    void fitImages(int clientW, int clientH, int reserveW, int reserveH);
    // The pixel value of a colour, -1 meaning ForeColor.
    std::uint32_t penPixel(Long c) const;

    // The backing and shown images and the changed area live with the
    // layer (detail/SurfaceImages.h).
    std::unique_ptr<detail::SurfaceImages> images_;
    int clientW_ = 0, clientH_ = 0;
    int reserveW_ = 0, reserveH_ = 0;
    Boolean autoRedraw_ = False;
    Long backColor_ = 0xFFFFFF;
    Long foreColor_ = 0;
    Integer drawWidth_ = 1;
    Integer drawMode_ = vbCopyPen;
    Integer fillStyle_ = vbFSTransparent;
    Long fillColor_ = 0;
    FontSpec font_;
    Single curX_ = 0, curY_ = 0;
    Integer scaleMode_ = vbTwips;
    double scaleLeft_ = 0, scaleTop_ = 0, unitsPerPixelX_ = TwipsPerPixel, unitsPerPixelY_ = TwipsPerPixel;
    double userW_ = 0, userH_ = 0;
};

}  // namespace vb
