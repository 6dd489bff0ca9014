/*
 * Checks three colour and font helpers. QBColor must return the sixteen-colour palette and reject
 * indexes outside it. NormalColor must pass plain RGB values through and resolve high-bit system
 * colours. ToQFont must turn a font spec into a QFont with the right pixel size, style hint and
 * attributes.
 */
#include <QFontInfo>

#include "platform/drawing/Colors.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/detail/QtFont.h"
#include "surface_test_util.h"

using namespace vb;

TEST(Colors, QBColorIsTheClassicPaletteInBgrOrder) {
    // As 0x00BBGGRR: red sits in the low byte.
    const Long expected[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                               0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (Integer i = 0; i < 16; ++i) EXPECT_EQ(QBColor(i), expected[i]) << i;
    EXPECT_EQ(QBColor(12), RGB(255, 0, 0));
    // Indexes outside 0 to 15 raise run-time error 5.
    EXPECT_EQ(errorOf([] { QBColor(16); }), 5);
    EXPECT_EQ(errorOf([] { QBColor(-1); }), 5);
}

TEST(Colors, NormalColorLooksUpSystemColours) {
    EXPECT_EQ(NormalColor(RGB(1, 2, 3)), RGB(1, 2, 3));
    // Values with the high bit set are looked up as system colours instead of being returned as
    // they are.
    EXPECT_EQ(NormalColor(static_cast<Long>(0x8000000F)), 0xC0C0C0);  // button face
    EXPECT_EQ(NormalColor(static_cast<Long>(0x80000018)), RGB(255, 255, 225));  // tooltip background
}

TEST(Fonts, ClassicFacesMapToInstalledFamiliesAtNinetySixDpi) {
    FontSpec sans;  // MS Sans Serif 8.25
    const QFont qs = ToQFont(sans);
    // 8.25 points at 96 dpi is 8.25 × 96 / 72 = 11 pixels. Likewise 12 points gives 16.
    EXPECT_EQ(qs.pixelSize(), 11);
    EXPECT_EQ(qs.styleHint(), QFont::SansSerif);
    EXPECT_FALSE(QFontInfo(qs).family().isEmpty());

    FontSpec serif{"Times New Roman", 12, True, True, True, False};
    const QFont qr = ToQFont(serif);
    EXPECT_EQ(qr.pixelSize(), 16);
    EXPECT_EQ(qr.styleHint(), QFont::Serif);
    EXPECT_TRUE(qr.bold());
    EXPECT_TRUE(qr.italic());
    EXPECT_TRUE(qr.underline());
    EXPECT_FALSE(qr.strikeOut());

    FontSpec odd{"Courier New", -3};
    // A negative size still yields a usable font of one pixel.
    EXPECT_EQ(ToQFont(odd).pixelSize(), 1);
    EXPECT_EQ(ToQFont(odd).styleHint(), QFont::TypeWriter);
}
