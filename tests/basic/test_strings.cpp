#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/basic/Basic.h"
#include "tests/support/ErrorOf.h"

using namespace vb;

TEST(Strings, RTrimDropsOnlyTrailingBlanks) {
    EXPECT_EQ(RTrim("  a b  "), "  a b");
    EXPECT_EQ(RTrim("     "), "");
    EXPECT_EQ(RTrim(""), "");
    EXPECT_EQ(RTrim("x\t"), "x\t");  // only blanks count
}

TEST(Strings, InStrCountsFromOneAndSearchesFromStart) {
    struct Row { Long start; const char* s; const char* find; Long out; };
    const Row rows[] = {
        {1, "abcabc", "c", 3}, {4, "abcabc", "c", 6}, {7, "abcabc", "c", 0}, {1, "abc", "x", 0},
        {1, "abc", "", 1},     {3, "abc", "", 3},     {4, "abc", "", 4},     {5, "abc", "", 0},
        {1, "", "", 1},        {1, "", "a", 0},       {2, "a\xAA" "b\xAA", "\xAA", 2},
    };
    for (const auto& r : rows) EXPECT_EQ(InStr(r.start, r.s, r.find), r.out) << r.s << " from " << r.start;
    EXPECT_EQ(InStr("x\xAAy", "\xAA"), 2);
    EXPECT_EQ(errorOf([] { InStr(0, "abc", "a"); }), 5);
}

TEST(Strings, MidTakesFromAOneBasedStart) {
    EXPECT_EQ(Mid("abcdef", 3), "cdef");
    EXPECT_EQ(Mid("abcdef", 3, 2), "cd");
    EXPECT_EQ(Mid("abcdef", 5, 10), "ef");
    EXPECT_EQ(Mid("abcdef", 7), "");
    EXPECT_EQ(Mid("abcdef", 99, 1), "");
    EXPECT_EQ(Mid("abc", 1, 0), "");
    EXPECT_EQ(errorOf([] { Mid("abc", 0); }), 5);
    EXPECT_EQ(errorOf([] { Mid("abc", 1, -1); }), 5);
}

TEST(Strings, SingleTextIsShortestWithAPointAndAtMostSevenDigits) {
    struct Row { Single v; const char* out; };
    const Row rows[] = {
        {60, "60"},          {31.5f, "31.5"},       {8.25f, "8.25"},      {0, "0"},
        {-2.5f, "-2.5"},     {0.1f, "0.1"},         {1.0f / 3, "0.3333333"}, {100, "100"},
        {1234567, "1234567"}, {12345678, "1.234568E+07"}, {1e8f, "1E+08"}, {0.0001f, "0.0001"},
        {0.00001f, "1E-05"}, {65535, "65535"},      {3.4028235e38f, "3.402823E+38"},
        {0.000976565f, "0.000976565"},  // the double's seven digits are 9.765649E-04
    };
    for (const auto& r : rows) EXPECT_EQ(SingleText(r.v), r.out) << r.out;
    // What it writes reads back as the same single wherever it stays within seven digits.
    for (Single v : {31.5f, 8.25f, 0.1f, 72.f, 19.5f, 1e-3f}) EXPECT_EQ(static_cast<Single>(Val(SingleText(v))), v);
}

namespace {
// The C library's locale set to one whose decimal separator is a comma, as
// the toolkit sets it from the environment, and the one before put back.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale is not generated";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_ALL, before_.c_str()); }

private:
    std::string before_ = std::setlocale(LC_ALL, nullptr);
};
}  // namespace

// What the settings file holds is written and read with a point whatever
// the locale; a comma in a stored number ends it, as it always has.
TEST_F(CommaLocale, NumbersAsTextKeepThePoint) {
    struct Written { Single v; const char* out; };
    const Written written[] = {
        {36, "36"},          {12, "12"}, {31.5f, "31.5"}, {94.5f, "94.5"}, {-2.5f, "-2.5"},
        {1.0f / 3, "0.3333333"}, {12345678, "1.234568E+07"}, {0.00001f, "1E-05"}, {0.000976565f, "0.000976565"},
    };
    for (const auto& r : written) EXPECT_EQ(SingleText(r.v), r.out) << r.out;
    struct Read { const char* in; double out; };
    const Read read[] = {
        {"31.5", 31.5}, {"3,5", 3}, {" 1 234.75", 1234.75}, {"1.5E+02", 150}, {"-0.25", -0.25}, {"1234567", 1234567},
    };
    for (const auto& r : read) EXPECT_DOUBLE_EQ(Val(r.in), r.out) << r.in;
    for (int quarters = 1; quarters <= 4 * 2160; ++quarters) {
        const Single size = static_cast<Single>(quarters) / 4;
        ASSERT_EQ(static_cast<Single>(Val(SingleText(size))), size) << SingleText(size);
    }
    EXPECT_EQ(FlagValue("-1"), 1);
    EXPECT_EQ(Str(1234567), "1234567") << "no thousands separator";
}
