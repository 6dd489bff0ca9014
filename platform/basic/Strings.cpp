#include "platform/basic/Strings.h"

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
    // The fewest significant digits (up to seven) that read back as v.
    char digits[32];
    int precision = 1;
    for (; precision < 7; ++precision) {
        std::snprintf(digits, sizeof digits, "%.*e", precision - 1, static_cast<double>(v));
        if (static_cast<Single>(std::strtod(digits, nullptr)) == v) break;
    }
    std::snprintf(digits, sizeof digits, "%.*e", precision - 1, static_cast<double>(v));
    // digits: [-]d[.ddd]e[+-]xx
    String text = digits;
    const size_t ePos = text.find('e');
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    String mantissa = text.substr(0, ePos);
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    String sig;
    for (char c : mantissa)
        if (c != '.') sig += c;
    while (sig.size() > 1 && sig.back() == '0') sig.pop_back();

    String out;
    if (exponent >= 7 || exponent < -4) {
        out = sig.substr(0, 1);
        if (sig.size() > 1) out += "." + sig.substr(1);
        out += exponentPart(exponent);
    } else if (exponent >= 0) {
        const size_t intDigits = static_cast<size_t>(exponent) + 1;
        if (sig.size() <= intDigits) {
            out = sig + String(intDigits - sig.size(), '0');
        } else {
            out = sig.substr(0, intDigits) + "." + sig.substr(intDigits);
        }
    } else {
        out = "0." + String(static_cast<size_t>(-exponent - 1), '0') + sig;
    }
    return negative ? "-" + out : out;
}

}  // namespace vb
