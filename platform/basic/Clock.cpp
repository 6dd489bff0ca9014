/*
 * Gives the date as mm-dd-yyyy text, taken from the local clock or from a date fixed through
 * hooks::SetDate until ClearDate resets it.
 */
#include "platform/basic/Clock.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace vb {

namespace {
struct Ymd {
    int y, m, d;
};
std::optional<Ymd>& fixedDate() {
    static std::optional<Ymd> d;
    return d;
}
}  // namespace

String DateText() {
    Ymd ymd{};
    if (fixedDate()) {
        ymd = *fixedDate();
    } else {
        std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        ymd = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
    }
    char buf[16];
    // Modulo cuts each field to its printed width, so the text always fits the 16-byte buffer.
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", ymd.m % 100, ymd.d % 100, ymd.y % 10000);
    return buf;
}

namespace hooks {
void SetDate(int year, int month, int day) { fixedDate() = Ymd{year, month, day}; }
void ClearDate() { fixedDate().reset(); }
}  // namespace hooks

}  // namespace vb
