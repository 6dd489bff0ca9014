/*
 * Tests the basic-language runtime: the rounding and overflow rules of the 16- and 32-bit
 * conversions and arithmetic, a For loop over a 16-bit counter, the numeric reading of text, the
 * flag text, the code page 1252 text conversion and case mapping, the random generator, the date
 * text and the error descriptions. errorOf runs a callable and returns the error number it raised,
 * and rows that expect no error use 0. The random tests drive the generator through hooks that
 * script, seed or build its draws.
 */
#include <gtest/gtest.h>

#include "platform/basic/Basic.h"
#include "platform/basic/detail/QtText.h"
#include "tests/support/ErrorOf.h"

using namespace vb;

// Halves round to even: 2.5 gives 2 and 3.5 gives 4. 32767.5 rounds to 32768, one past the top,
// and raises 6, while -32768.5 rounds to the even -32768 and fits.
TEST(Arithmetic, RoundsHalfToEvenAndChecksWidth) {
    struct Row { double in; int out; int err; };
    const Row rows[] = {
        {2.5, 2, 0},    {3.5, 4, 0},        {-2.5, -2, 0},    {-3.5, -4, 0},   {0.5, 0, 0},
        {1.4999, 1, 0}, {32767.4, 32767, 0}, {32767.5, 0, 6}, {-32768.5, -32768, 0},
        {-32768.6, 0, 6}, {40000, 0, 6},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.in);
        int e = errorOf([&] { EXPECT_EQ(CInt(r.in), r.out); });
        EXPECT_EQ(e, r.err);
    }
    // 40000.5 rounds to the even 40000; 2147483648 is one past the 32-bit top.
    EXPECT_EQ(CLng(40000.5), 40000);
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    EXPECT_EQ(errorOf([] { CLng(2147483648.0); }), 6);
}

TEST(Arithmetic, SixteenAndThirtyTwoBitOverflowRaisesSix) {
    // 32000 + 767 is exactly 32767; one more overflows. 200 * 200 is 40000, and negating -32768
    // would give 32768; both raise 6.
    EXPECT_EQ(IAdd(32000, 767), 32767);
    EXPECT_EQ(errorOf([] { IAdd(32000, 768); }), 6);
    EXPECT_EQ(errorOf([] { ISub(-32768, 1); }), 6);
    EXPECT_EQ(errorOf([] { IMul(200, 200); }), 6);
    EXPECT_EQ(errorOf([] { INeg(-32768); }), 6);
    EXPECT_EQ(INeg(32767), -32767);
    // The 32-bit forms follow the same rule: 65535000 fits, while 3000000000 does not. Division by
    // zero raises 11, not 6.
    EXPECT_EQ(LMul(65535, 1000), 65535000);
    EXPECT_EQ(errorOf([] { LMul(3000000, 1000); }), 6);
    EXPECT_EQ(errorOf([] { LAdd(2147483647, 1); }), 6);
    EXPECT_EQ(errorOf([] { LDiv(1, 0); }), 11);
}

// The counter steps once past the last pass, so only a loop up to 32767
// raises, and that before its first pass.
TEST(Arithmetic, ForOverASixteenBitCounterRaisesOnlyWhenItWouldStepPastTheTop) {
    struct Row { Integer first, last; std::vector<Integer> passes; int err; };
    // A loop whose first value is above its last runs no passes and raises nothing, even when it
    // starts at 32767.
    const Row rows[] = {
        {32766, 32766, {32766}, 0},        {32765, 32766, {32765, 32766}, 0},
        {32767, 32767, {}, 6},             {32760, 32767, {}, 6},
        {-32768, -32767, {-32768, -32767}, 0}, {1, 3, {1, 2, 3}, 0},
        {1, 0, {}, 0},                     {32767, 32766, {}, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "For n = " << r.first << " To " << r.last);
        std::vector<Integer> passes;
        EXPECT_EQ(errorOf([&] { ForTo(r.first, r.last, [&](Integer n) { passes.push_back(n); }); }), r.err);
        EXPECT_EQ(passes, r.passes);
    }
}

TEST(Text, NumericValueOfText) {
    struct Row { const char* in; double out; };
    // Val reads the leading number only: spaces inside it are skipped ("1 2" gives 12), a dangling
    // exponent is dropped ("2e" gives 2), and text that does not start with a number gives 0.
    const Row rows[] = {
        {"250 abc", 250}, {"abc", 0}, {"  -3", -3}, {"1e3", 1000}, {"", 0}, {"3.25", 3.25},
        {"+7x", 7},       {"1 2", 12}, {"-", 0},    {".5", 0.5},  {"2e", 2}, {"False", 0},
        {"1E-2", 0.01},
    };
    for (const auto& r : rows) EXPECT_DOUBLE_EQ(Val(r.in), r.out) << r.in;
}

TEST(Text, FlagsWriteAbsoluteValueAndReadNegated) {
    EXPECT_EQ(FlagText(True), "1");
    EXPECT_EQ(FlagText(False), "0");
    struct Row { const char* in; Integer out; };
    // Reading negates the number: "1" gives -1 and "-1" gives 1. "-40000" negated is 40000, past
    // 16 bits, so it raises 6.
    const Row rows[] = {{"1", -1}, {"0", 0}, {"", 0}, {"False", 0}, {"-1", 1}, {"True", 0}};
    for (const auto& r : rows) EXPECT_EQ(FlagValue(r.in), r.out) << r.in;
    EXPECT_EQ(errorOf([] { FlagValue("-40000"); }), 6);
}

TEST(Text, CodePage1252RoundTripAndCase) {
    String all;
    // Every byte from 1 to 255 must come back unchanged, including the upper half that has no
    // ASCII meaning.
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    String back = FromQString(ToQString(all));
    EXPECT_EQ(back, all);
    EXPECT_EQ(ToQString("\x80").at(0).unicode(), 0x20AC);
    EXPECT_EQ(ToQString("\x99").at(0).unicode(), 0x2122);
    EXPECT_EQ(ToQString("\xA9").at(0).unicode(), 0xA9);
    // Case mapping covers the upper half too, not only ASCII letters.
    EXPECT_EQ(LCase("AbC\xC9\x8A"), "abc\xE9\x9A");
    EXPECT_EQ(UCase("abc\xE9\xFF"), "ABC\xC9\x9F");
    EXPECT_EQ(Trim("  a b  "), "a b");
}

TEST(Random, ScriptedSeededAndInRange) {
    // The scripted draws are taken in order: 0.999 times 10 truncates to 9, and 0.5 times 16 gives
    // 8.
    hooks::ScriptRandom({0.0, 0.999, 0.5});
    EXPECT_EQ(Rnd(), 0.0);
    EXPECT_EQ(RndBelow(10), 9);
    EXPECT_EQ(RndBelow(16), 8);
    hooks::SeedRandom(42);
    double a = Rnd();
    hooks::SeedRandom(42);
    EXPECT_EQ(Rnd(), a);
    // A program that seeds from the clock keeps a test's seed.
    Rnd();
    Randomize();
    EXPECT_EQ(Rnd(), a);
    for (int i = 0; i < 10000; ++i) {
        double u = Rnd();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

// A draw converted to a Single, as the language holds it, must stay below 1,
// and every Int(n * Rnd) below n, also for the generator's largest draw.
TEST(Random, DrawsHaveSinglePrecisionAndStayBelowN) {
    hooks::SeedRandom(7);
    for (int i = 0; i < 10000; ++i) {
        double u = Rnd();
        // Each draw must be exactly representable as a Single, so converting it loses nothing.
        ASSERT_EQ(static_cast<double>(static_cast<Single>(u)), u) << u;
    }
    // The three bit patterns are all ones (the generator's largest draw), a high run of 24 ones,
    // and zero.
    for (std::uint64_t bits : {~std::uint64_t{0}, std::uint64_t{0xFFFFFF} << 40, std::uint64_t{0}}) {
        const double u = RndFromBits(bits);
        const Single s = static_cast<Single>(u);
        ASSERT_LT(s, 1.0f);
        for (long long n : {2LL, 8LL, 10LL, 16LL, 81LL, 640LL, 1000LL, 1080LL, 32767LL, 65536LL, 16777216LL}) {
            EXPECT_LT(Int(static_cast<double>(n) * u), n) << n;
            EXPECT_LT(Int(static_cast<Single>(n) * s), n) << n;  // a Single product too
        }
        // Draws shifted by an offset, as the About box's colour and step are.
        EXPECT_LE(Int(8 * u + 8), 15);
        EXPECT_LE(Int(81 * u + 20), 100);
    }
    EXPECT_EQ(RndFromBits(0), 0.0);
}

TEST(Clock, DateTextIsMonthDayYear) {
    // Month and day are zero-padded to two digits and the year has four, ten characters in all;
    // once the fixed date is cleared, the clock's text keeps that length.
    hooks::SetDate(2026, 3, 7);
    EXPECT_EQ(DateText(), "03-07-2026");
    hooks::ClearDate();
    EXPECT_EQ(DateText().size(), 10u);
}

TEST(Errors, StandardDescriptions) {
    struct Row { int n; const char* text; };
    const Row rows[] = {{5, "Invalid procedure call or argument"}, {6, "Overflow"}, {7, "Out of memory"},
                        {9, "Subscript out of range"}, {11, "Division by zero"}, {13, "Type mismatch"},
                        {380, "Invalid property value"}, {32755, "Cancel was selected."}};
    // Each error number maps to a fixed text; 32755 is the one number here outside the language's
    // standard list.
    for (const auto& r : rows) EXPECT_EQ(ErrorDescription(r.n), r.text);
    EXPECT_EQ(errorOf([] { Raise(380); }), 380);
}
