// The font record: what the writer makes of a font, what the parser makes
// of a record, and what a window may take from one.
#include <cmath>

#include "Fixture.h"
#include "message/FontAttributes.h"
#include "platform/drawing/Surface.h"
#include "tests/support/ErrorOf.h"

using message::FontAttributes;
using message::MessageFont;
using message::ParseFontAttributes;
using mtest::kSep;

namespace {
// Every field is followed by kSep, the last one included. For example, Record({"A", "1"}) gives
// "A" + kSep + "1" + kSep.
std::string Record(std::initializer_list<const char*> fields) {
    std::string r;
    for (const char* f : fields) r += std::string(f) + kSep;
    return r;
}
}  // namespace

// The writer must produce exactly the record text, and the parser must rebuild exactly the font.
// Sizes come out in their shortest form: 31.5, 8.25, and 1e20 as "1E+20".
TEST(FontRecord, RoundTripOfWritersTextAndParsersFields) {
    struct Row { MessageFont font; std::string text; };
    const Row rows[] = {
        {{"Times New Roman", 60, -1, 0, 0, 0, 65535}, Record({"Times New Roman", "60", "-1", "0", "0", "0", "65535"})},
        {{"Arial", 31.5f, 0, -1, -1, -1, 0}, Record({"Arial", "31.5", "0", "-1", "-1", "-1", "0"})},
        {{"Courier New", 8.25f, 0, 0, 0, 0, 16777215}, Record({"Courier New", "8.25", "0", "0", "0", "0", "16777215"})},
        {{"A", 0.1f, 1, 0, 0, 0, -1}, Record({"A", "0.1", "1", "0", "0", "0", "-1"})},
        {{"", 0.3333333f, 0, 0, 0, 0, 255}, Record({"", "0.3333333", "0", "0", "0", "0", "255"})},
        {{"Wide", 123456.7f, 0, 0, 0, 0, 8421504}, Record({"Wide", "123456.7", "0", "0", "0", "0", "8421504"})},
        {{"Huge", 1e20f, 0, 0, 0, 0, 1}, Record({"Huge", "1E+20", "0", "0", "0", "0", "1"})},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(FontAttributes(r.font), r.text);
        // Every field starts at a value that no row expects, so a field the parser skips shows up
        // as a mismatch.
        MessageFont back{"other", 99, 5, 5, 5, 5, 5};
        ParseFontAttributes(r.text, back);
        EXPECT_EQ(back, r.font);
    }
}

TEST(FontRecord, AFieldIsTakenOnlyWhenTheSeparatorAfterItExists) {
    const MessageFont start{"Start", 12, 0, 0, 0, 0, 7};
    struct Row { std::string record; MessageFont expected; };
    // In the "1e39" row, a size too large for a Single stops the parse at the size. The name Arial
    // is already set, the size keeps 12, and the flags and colour keep their starting values.
    const Row rows[] = {
        {"no separator at all", start},
        {"Arial" + kSep, {"Arial", 12, 0, 0, 0, 0, 7}},
        {"Arial" + kSep + "20", {"Arial", 12, 0, 0, 0, 0, 7}},
        {"Arial" + kSep + "20" + kSep, {"Arial", 20, 0, 0, 0, 0, 7}},
        {Record({"Arial", "20", "-1", "-1"}) + "-1", {"Arial", 20, -1, -1, 0, 0, 7}},
        {Record({"Arial", "20", "-1", "-1", "-1", "-1"}) + "255", {"Arial", 20, -1, -1, -1, -1, 7}},
        // A flag stored as 1 stays 1, and the window does not take it as on.
        {Record({"Arial", "20", "1", "0", "0", "0", "255"}), {"Arial", 20, 1, 0, 0, 0, 255}},
        // Numbers: leading number, blanks skipped, none gives 0, halves to even.
        {Record({"Arial", " 2 4x", "-0.5", "abc", "2.5", "-1", "3.5"}), {"Arial", 24, 0, 0, 2, -1, 4}},
        // A size written with a comma reads as its whole part.
        {Record({"Arial", "31,5", "0", "0", "0", "0", "0"}), {"Arial", 31, 0, 0, 0, 0, 0}},
        // A flag beyond 16 bits ends the parse there; the fields before stay set.
        {Record({"Arial", "20", "40000", "-1", "-1", "-1", "255"}), {"Arial", 20, 0, 0, 0, 0, 7}},
        {Record({"Arial", "20", "0", "0", "0", "0", "4294967296"}), {"Arial", 20, 0, 0, 0, 0, 7}},
        {Record({"Arial", "1e39", "-1", "0", "0", "0", "255"}), {"Arial", 12, 0, 0, 0, 0, 7}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.record);
        // Each row starts from the same font, so any field the parser leaves alone must still
        // equal start.
        MessageFont f = start;
        ParseFontAttributes(r.record, f);
        EXPECT_EQ(f, r.expected);
    }
}

// ApplyFont accepts a size above 0 and at most 2160, and a colour from 0 to 0xFFFFFF. A NaN, zero,
// negative or larger size, or a colour outside that range, raises 380.
TEST(FontRecord, AWindowTakesOnlySizesAndColoursAFontCanHave) {
    vb::Surface s;
    struct Row { vb::Single size; vb::Long color; int err; };
    const Row rows[] = {
        {30, 65535, 0}, {2160, 0xFFFFFF, 0}, {0.5f, 0, 0},
        {0, 65535, 380}, {-3, 65535, 380}, {2161, 65535, 380}, {NAN, 65535, 380},
        {30, -1, 380}, {30, 0x1000000, 380},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.size);
        SCOPED_TRACE(r.color);
        // The font and colour are reset before every row, so a refused row can be checked against
        // the default name and the colour 123.
        s.Font() = vb::FontSpec{};
        s.ForeColor(123);
        // The flags are Bold -1, Italic 1, Underline -1 and Strikethrough 0. The later checks
        // therefore expect only Bold and Underline to be on.
        const MessageFont f{"Arial", r.size, -1, 1, -1, 0, r.color};
        EXPECT_EQ(errorOf([&] { message::ApplyFont(f, s); }), r.err);
        // When a row fails, the name and colour must still be the reset values. So ApplyFont must
        // validate before it changes anything.
        if (r.err) {
            EXPECT_EQ(s.Font().Name, "MS Sans Serif");
            EXPECT_EQ(s.ForeColor(), 123);
            continue;
        }
        EXPECT_EQ(s.Font().Name, "Arial");
        EXPECT_EQ(s.Font().Size, r.size);
        EXPECT_EQ(s.ForeColor(), r.color);
        // Only -1 turns an effect on.
        EXPECT_EQ(s.Font().Bold, vb::True);
        EXPECT_EQ(s.Font().Italic, vb::False);
        EXPECT_EQ(s.Font().Underline, vb::True);
        EXPECT_EQ(s.Font().Strikethrough, vb::False);
    }
}
