// Text printed on a form measured in points, a character at a time.
#include "FormsTest.h"
#include "platform/drawing/Colors.h"
#include "platform/drawing/detail/SurfaceImages.h"

using namespace vb;

namespace {
class PointsForm : public Form {
public:
    PointsForm() : Form("frmPoints") {
        SetClientSizePixels(400, 300);
        ScaleMode(vbPoints);
        BackColor(0);
        ForeColor(0x00FFFF);
        Font().Name = "Times New Roman";
        Font().Size = 30;
    }
};

// Bounding box of the non-black pixels, in pixels.
QRect inked(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0) r |= QRect(x, y, 1, 1);
    return r;
}

class Printing : public FormsTest {};
}  // namespace

TEST_F(Printing, PrintStayingOnTheLineAdvancesByTheTextWidthInPoints) {
    PointsForm f;
    const Single w = f.TextWidth("Hello");
    const Single h = f.TextHeight("H");
    // 30 points at 96 pixels per inch: a line is roughly 40 pixels, 30 points.
    EXPECT_GT(h, 25);
    EXPECT_LT(h, 50);
    f.CurrentX(6);
    f.CurrentY(9);
    f.Print("Hello", PrintEnd::SameLine);
    EXPECT_NEAR(f.CurrentX(), 6 + w, 0.75);
    EXPECT_FLOAT_EQ(f.CurrentY(), 9);
    f.Print("");  // a bare Print ends the line
    EXPECT_EQ(f.CurrentX(), 0);
    EXPECT_FLOAT_EQ(f.CurrentY(), 9 + h);
}

TEST_F(Printing, ACharacterAtATimeDrawsAsTheWholeWordDoes) {
    PointsForm word, chars;
    word.Print("Message", PrintEnd::SameLine);
    for (char c : String("Message")) chars.Print(String(1, c), PrintEnd::SameLine);
    const QRect a = inked(vb::detail::ImagesOf(word).shown), b = inked(vb::detail::ImagesOf(chars).shown);
    EXPECT_FALSE(a.isEmpty());
    EXPECT_EQ(a.top(), b.top());
    EXPECT_EQ(a.left(), b.left());
    EXPECT_NEAR(a.right(), b.right(), 3);  // per-character rounding only
    EXPECT_NEAR(word.CurrentX(), chars.CurrentX(), 0.01);
}
