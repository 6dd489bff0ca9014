// A form's and a picture box's drawing surface is as large as what it
// shows, not as the screen; only a window on the screen keeps what it
// shows where the display can read it.
#include "FormsTest.h"
#include "platform/forms/Controls.h"
#include "platform/display/detail/SharedImage.h"
#include "platform/drawing/detail/SurfaceImages.h"
#include "tests/support/ErrorOf.h"

namespace {

class SurfaceSizes : public FormsTest {};

QSize persistentSize(vb::Surface& s) { return vb::detail::ImagesOf(s).persistent.size(); }
QSize shownSize(vb::Surface& s) { return vb::detail::ImagesOf(s).shown.size(); }
bool shared(vb::Surface& s) { return vb::detail::SharedImageSerial(vb::detail::ImagesOf(s).shown) != 0; }

// A borderless picture box of 40 x 30 pixels, measured in pixels, black.
vb::PictureBox& blackBox(vb::ControlArray<vb::PictureBox>& pics) {
    auto& p = pics.Add(0);
    p.BorderStyle(0);
    p.Move(0, 0, 40 * vb::TwipsPerPixel, 30 * vb::TwipsPerPixel);
    p.ScaleMode(vb::vbPixels);
    p.BackColor(vb::vbBlack);
    return p;
}

TEST_F(SurfaceSizes, ADialogAndItsPictureBoxesAreTheirOwnSize) {
    vb::Form f("frmDialog");
    f.BorderStyle(vb::vbFixedDialog);
    f.ClientSize(300 * vb::TwipsPerPixel, 200 * vb::TwipsPerPixel);
    f.ScaleMode(vb::vbPixels);
    ASSERT_EQ(f.ClientWidthPixels(), 300);
    EXPECT_EQ(persistentSize(f), QSize(300, 200));
    EXPECT_EQ(shownSize(f), QSize(300, 200));

    // A puzzle's piece: 384 x 216 inside a one-pixel border.
    vb::ControlArray<vb::PictureBox> pics(f);
    auto& piece = pics.Add(0);
    piece.BorderStyle(1);
    piece.Move(0, 0, 386 * vb::TwipsPerPixel, 218 * vb::TwipsPerPixel);
    EXPECT_EQ(persistentSize(piece), QSize(384, 216));
    EXPECT_EQ(shownSize(piece), QSize(384, 216));
    auto& plain = pics.Add(1);
    plain.BorderStyle(0);
    plain.Move(0, 0, 50 * vb::TwipsPerPixel, 40 * vb::TwipsPerPixel);
    EXPECT_EQ(shownSize(plain), QSize(50, 40));

    // Loaded but not on the screen: nothing in shared memory.
    EXPECT_FALSE(shared(f));
    f.Show();
    EXPECT_TRUE(shared(f));
    EXPECT_EQ(shownSize(f), QSize(300, 200));
    // A picture box is painted by the toolkit, never put by the display.
    EXPECT_FALSE(shared(piece));
    EXPECT_FALSE(shared(plain));
    f.Unload();
}

TEST_F(SurfaceSizes, APictureBoxGrownKeepsItsPictureAndDrawsToItsNewEdge) {
    vb::Form f("frmPieces");
    f.ClientSize(400 * vb::TwipsPerPixel, 300 * vb::TwipsPerPixel);
    vb::ControlArray<vb::PictureBox> pics(f);
    auto& p = blackBox(pics);
    p.AutoRedraw(vb::True);
    p.Line(0, 0, 1000, 1000, vb::vbWhite);  // off the edge: clipped there
    p.Move(0, 0, 120 * vb::TwipsPerPixel, 90 * vb::TwipsPerPixel);
    EXPECT_EQ(persistentSize(p), QSize(120, 90));
    EXPECT_EQ(p.Point(29, 29), vb::vbWhite);
    EXPECT_EQ(p.Point(30, 30), vb::vbBlack);
    EXPECT_EQ(p.Point(119, 89), vb::vbBlack);
    p.Line(0, 0, 1000, 1000, vb::vbWhite);
    EXPECT_EQ(p.Point(89, 89), vb::vbWhite);
    EXPECT_EQ(p.Point(119, 89), vb::vbBlack);
    EXPECT_EQ(p.Point(120, 89), -1);
    p.AutoRedraw(vb::False);
    p.Line(0, 80, 1000, 80, vb::vbWhite);
    p.Cls();
    EXPECT_EQ(p.Point(89, 89), vb::vbWhite);  // kept by the backing image
    EXPECT_EQ(p.Point(100, 80), vb::vbBlack);
}

// A picture box wider than any image can be reaches the program as the
// runtime's out-of-memory error, its drawing as it was.
TEST_F(SurfaceSizes, APictureBoxTooWideForAnImageIsOutOfMemory) {
    vb::Form f("frmWide");
    vb::ControlArray<vb::PictureBox> pics(f);
    auto& p = blackBox(pics);
    p.PSet(3, 3, vb::vbWhite);
    EXPECT_EQ(errorOf([&] { p.Move(0, 0, 70'000'000 * vb::TwipsPerPixel, 30 * vb::TwipsPerPixel); }),
              vb::err::OutOfMemory);
    EXPECT_EQ(shownSize(p), QSize(40, 30));
    EXPECT_EQ(p.Point(3, 3), vb::vbWhite);
}

}  // namespace
