/*
 * The one-based text functions refuse starts below 1 with error 5 before turning a Long position
 * into a zero-based index, so the unsigned index never wraps. SingleText finds the shortest
 * scientific text that reads back as the same single, splits it into sign, significant digits and
 * exponent, and lays those digits out in plain or exponent form.
 */
#include "platform/basic/Strings.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/basic/Errors.h"

namespace vb {

String RTrim(const String& s) {
    const size_t e = s.find_last_not_of(' ');
    return e == String::npos ? String() : s.substr(0, e + 1);
}

Long InStr(Long start, const String& s, const String& find) {
    if (start < 1) Raise(err::InvalidProcedureCall);
    const size_t from = static_cast<size_t>(start) - 1;
    // from may equal s.size(): InStr(4, "abc", "") gives 4, while InStr(5, "abc", "") gives 0.
    if (from > s.size()) return 0;
    if (find.empty()) return start;
    const size_t at = s.find(find, from);
    return at == String::npos ? 0 : static_cast<Long>(at + 1);
}

String Mid(const String& s, Long start) {
    if (start < 1) Raise(err::InvalidProcedureCall);
    const size_t from = static_cast<size_t>(start) - 1;
    return from >= s.size() ? String() : s.substr(from);
}

String Mid(const String& s, Long start, Long length) {
    if (length < 0) Raise(err::InvalidProcedureCall);
    // substr clips a length past the end, so Mid("abc", 2, 10) is "bc".
    return Mid(s, start).substr(0, static_cast<size_t>(length));
}

namespace {
// "E+07", "E-05": the exponent with its sign and at least two digits.
String exponentPart(int e) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    return buf;
}
}  // namespace

String SingleText(Single v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    if (v == 0) return "0";
    // The fewest significant digits (up to seven) that read back as v. The
    // conversions are the locale-free ones: the toolkit puts the user's
    // locale in force, and a comma there must not reach the settings file.
    char digits[32];
    auto scientific = [&](int precision) {
        return std::to_chars(digits, digits + sizeof digits, static_cast<double>(v), std::chars_format::scientific,
                             precision - 1).ptr;
    };
    int precision = 1;
    // Tries 1 to 6 digits and stops at the first that reads back; 0.1f already reads back from
    // "1e-01". If none does, precision ends at 7 untested.
    for (; precision < 7; ++precision) {
        const char* end = scientific(precision);
        double back = 0;
        std::from_chars(digits, end, back);
        if (static_cast<Single>(back) == v) break;
    }
    // Written again because, when the loop runs out, the buffer still holds the six-digit attempt.
    const char* end = scientific(precision);
    // digits: [-]d[.ddd]e[+-]xx
    String text(digits, static_cast<size_t>(end - digits));
    const size_t ePos = text.find('e');
    int exponent = 0;
    // to_chars always writes the exponent's sign, so its digits start two past the 'e'; the sign
    // is applied on the next line.
    std::from_chars(digits + ePos + 2, end, exponent);
    if (text[ePos + 1] == '-') exponent = -exponent;
    String mantissa = text.substr(0, ePos);
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    String sig;
    for (char c : mantissa)
        if (c != '.') sig += c;
    while (sig.size() > 1 && sig.back() == '0') sig.pop_back();

    String out;
    // Exponent form from exponent 7 and below -4: 12345678 gives "1.234568E+07", while 0.0001
    // (exponent -4) stays plain.
    if (exponent >= 7 || exponent < -4) {
        out = sig.substr(0, 1);
        if (sig.size() > 1) out += "." + sig.substr(1);
        out += exponentPart(exponent);
    } else if (exponent >= 0) {
        const size_t intDigits = static_cast<size_t>(exponent) + 1;
        // Too few digits are padded with zeros (sig "1", exponent 3 gives "1000"); otherwise the
        // point goes after exponent + 1 digits (1.5e+00 gives "1.5").
        if (sig.size() <= intDigits) {
            out = sig + String(intDigits - sig.size(), '0');
        } else {
            out = sig.substr(0, intDigits) + "." + sig.substr(intDigits);
        }
    } else {
        // -exponent - 1 zeros follow the point: 0.025 is sig "25" with exponent -2, giving
        // "0.025".
        out = "0." + String(static_cast<size_t>(-exponent - 1), '0') + sig;
    }
    return negative ? "-" + out : out;
}

}  // namespace vb
