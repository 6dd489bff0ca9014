/*
 * Val gathers the accepted characters of a leading number into a string and converts it in the C
 * locale; the flag functions go through Str and Val, and case mapping works byte by byte.
 * ToQString maps bytes 0x80..0x9F through kHigh and every other byte to the character of its own
 * number; FromQString reverses that for every byte. InCodePage rejects the C1 controls even though
 * FromQString would keep them.
 */
#include "platform/basic/Text.h"
#include "platform/basic/detail/QtText.h"

#include <locale.h>  // newlocale
#include <stdlib.h>  // strtod_l

#include <cstdlib>

#include "platform/basic/Arithmetic.h"

namespace vb {

static bool isDigit(char c) { return c >= '0' && c <= '9'; }

double Val(const String& s) {
    // Blanks, tabs and line feeds are skipped anywhere in the number, as the
    // language does; collect the accepted characters and convert them.
    std::string num;
    size_t i = 0;
    auto skip = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    };
    skip();
    // One sign, before the first digit only; the loop skips blanks after it, so " - 12" reads as
    // -12.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
    bool digits = false, point = false;
    // Digits and one point, blanks allowed among them: "1 2.5.3" gives 12.5, stopping at the
    // second point.
    for (;; ++i) {
        skip();
        if (i >= s.size()) break;
        char c = s[i];
        if (isDigit(c)) {
            num += c;
            digits = true;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
        } else {
            break;
        }
    }
    // A sign or point alone, as in "-" or ".", gives 0.
    if (!digits) return 0.0;
    // The exponent is taken only when it has a digit and no blanks inside it: "2E3" gives 2000,
    // "2E" and "2E x" give 2.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::string exp = "e";
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        size_t start = j;
        while (j < s.size() && isDigit(s[j])) exp += s[j++];
        if (j > start) num += exp;
    }
    // The toolkit puts the user's locale in force, whose decimal point may
    // be a comma; the text here always has a point.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(num.c_str(), nullptr, plain);
}

// True (-1) is written as "1", False as "0".
String FlagText(Boolean b) { return Str(std::abs(static_cast<long long>(b))); }

// Negating turns "1" back into -1, the value of True, and "0" into 0.
Integer FlagValue(const String& s) { return CInt(-Val(s)); }

String Str(long long n) { return std::to_string(n); }

static unsigned char lowerByte(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    // Bytes 0xC0..0xDE other than 0xD7 lie 32 below their partners, as ASCII letters do; the
    // switch pairs four more bytes, and upperByte holds the same pairs reversed.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

static unsigned char upperByte(unsigned char c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
    }
}

String LCase(const String& s) {
    String r = s;
    for (auto& c : r) c = static_cast<char>(lowerByte(static_cast<unsigned char>(c)));
    return r;
}

String UCase(const String& s) {
    String r = s;
    for (auto& c : r) c = static_cast<char>(upperByte(static_cast<unsigned char>(c)));
    return r;
}

String Trim(const String& s) {
    size_t b = s.find_first_not_of(' ');
    if (b == String::npos) return {};
    size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

bool Contains(const String& haystack, const String& needle) { return haystack.find(needle) != String::npos; }

// The 32 code points of 0x80..0x9F where code page 1252 differs from Latin-1;
// 0 marks the five bytes the code page leaves undefined (kept as C1 controls).
static const char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QString ToQString(const String& s) {
    QString q;
    q.reserve(static_cast<qsizetype>(s.size()));
    for (unsigned char c : s) {
        // Entries of 0 leave the byte as the control character of the same number.
        if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] != 0)
            q.append(QChar(kHigh[c - 0x80]));
        else
            q.append(QChar(static_cast<char16_t>(c)));
    }
    return q;
}

bool InCodePage(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 0x80 && u <= 0x9F) return false;  // C1 controls: the code page puts letters there
    if (u < 0x100) return true;
    for (char16_t h : kHigh)
        if (h != 0 && h == u) return true;
    return false;
}

bool InCodePage(const QString& s) {
    for (QChar c : s)
        if (!InCodePage(c)) return false;
    return true;
}

String FromQString(const QString& q) {
    String s;
    s.reserve(static_cast<size_t>(q.size()));
    for (QChar ch : q) {
        char16_t u = ch.unicode();
        // Every character below 0x100, the C1 controls included, stays its own byte, so bytes
        // ToQString passed through unchanged come back unchanged.
        if (u < 0x100) {
            s += static_cast<char>(u);
            continue;
        }
        char out = '?';
        // Anything else is looked up in kHigh; a character absent there becomes '?'.
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] == u) out = static_cast<char>(0x80 + i);
        s += out;
    }
    return s;
}

}  // namespace vb
