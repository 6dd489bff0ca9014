/*
 * Scrambles the stored password for the ini file and unscrambles it when it is read back. Each
 * byte is shifted by one digit of a key row chosen at random, and the digit position runs 1 to 6
 * and wraps round. Every shifted value is written as hex, and each hex digit becomes the character
 * 161 plus the digit. Two random digits and the key row's index are appended at the end.
 * ScrambledForWriting scrambles StoredPassword only for its own lifetime. PasswordEntryKnown
 * decides whether the entry is written back at all.
 */
#include <cstdio>

#include "framework/ErrorTraps.h"
#include "framework/ModuleVariants.h"
#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/win32/Win32.h"

namespace saver {

namespace {
// Digit of position p (1 to 6) of key row k; position 6, and every position
// of an empty slot, counts as 0.
Integer RowDigit(Integer k, Integer p) {
    // A key index outside ScrambleKeys raises an error here. In decryption this happens when the
    // last stored character is not a valid row index.
    if (k < 0 || k >= static_cast<Integer>(ScrambleKeys.size())) vb::Raise(vb::err::SubscriptOutOfRange);
    const String& row = ScrambleKeys[static_cast<size_t>(k)];
    // Only positions beyond the row's length reach this; for those and for empty rows the digit is
    // 0.
    if (p < 1 || p > static_cast<Integer>(row.size())) return 0;
    return vb::CInt(vb::Val(row.substr(static_cast<size_t>(p - 1), 1)));
}

Integer Code(const String& s, size_t i) {
    // An odd number of code characters runs past the end on the low digit and raises an error,
    // which sends PasswordDecrypt to its handler.
    if (i >= s.size()) vb::Raise(vb::err::InvalidProcedureCall);
    return static_cast<Integer>(static_cast<unsigned char>(s[i]));
}

char Chr(Integer v) {
    // A decrypted value below 0 or above 255 raises an error, since it cannot be stored as one
    // byte.
    if (v < 0 || v > 255) vb::Raise(vb::err::InvalidProcedureCall);
    return static_cast<char>(static_cast<unsigned char>(v));
}
}  // namespace

void PasswordEncrypt() {
    trapAbort("PasswordEncrypt", ModuleName(), [] {
        vb::Randomize();
        Integer k = vb::CInt(vb::Int(10 * vb::Rnd()));
        Integer p = 1;
        String hex;
        for (unsigned char c : StoredPassword) {
            // Worked example: 'a' (97) with a row digit of 3 gives 100, which is hex "64".
            Integer v = vb::IAdd(static_cast<Integer>(c), RowDigit(k, p));
            char buf[8];
            std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(v));
            hex += buf;
            p = vb::IAdd(p, 1);
            if (p > 6) p = 1;
        }
        String out;
        for (char h : hex) {
            // Maps '0'-'9' to 0-9 and 'A'-'F' to 10-15, because 'A' is 65 and 65 - 55 = 10. So
            // "64" becomes the characters 167 and 165.
            Integer value = (h >= '0' && h <= '9') ? static_cast<Integer>(h - '0') : static_cast<Integer>(h - 55);
            out += Chr(vb::IAdd(161, value));
        }
        out += vb::Str(static_cast<long long>(vb::Int(10 * vb::Rnd())));
        out += vb::Str(static_cast<long long>(vb::Int(10 * vb::Rnd())));
        // The key row index goes last, and PasswordDecrypt reads it back from the final character.
        out += vb::Str(k);
        StoredPassword = out;
    });
}

void PasswordDecrypt() {
    // A stored value that does not decode must not end the program: the
    // password counts as unknown, and the entry stays as it is in the file.
    trap(
        [] {
            if (StoredPassword.empty()) vb::Raise(vb::err::InvalidProcedureCall);
            Integer k = vb::CInt(vb::Val(StoredPassword.substr(StoredPassword.size() - 1)));
            if (StoredPassword.size() < 3) vb::Raise(vb::err::InvalidProcedureCall);
            // The last three characters, the two random digits and the key, are dropped; the rest
            // is read two codes at a time, high hex digit first.
            String codes = StoredPassword.substr(0, StoredPassword.size() - 3);
            Integer p = 1;
            String plain;
            for (size_t i = 0; i < codes.size(); i += 2) {
                Integer hi = vb::ISub(Code(codes, i), 161);
                Integer lo = vb::ISub(Code(codes, i + 1), 161);
                Integer v = vb::IAdd(vb::IMul(hi, 16), lo);
                plain += Chr(vb::ISub(v, RowDigit(k, p)));
                p = vb::IAdd(p, 1);
                if (p > 6) p = 1;
            }
            // The recovered password is stored in lower case.
            StoredPassword = vb::LCase(plain);
        },
        [](Integer n) {
            ReportError("PasswordDecrypt", ModuleName(), "Attempting to resume...", n);
            StoredPassword.clear();
            // With the entry marked unknown, WritePasswordEntry skips writing it.
            PasswordEntryKnown = false;
        });
}

ScrambledForWriting::ScrambledForWriting() : plain_(StoredPassword) {
    // An empty password stays empty, so an empty entry is written.
    if (!StoredPassword.empty()) PasswordEncrypt();
}

// Restores the plain text, so code after the write sees the unscrambled password again.
ScrambledForWriting::~ScrambledForWriting() { StoredPassword = plain_; }

void WritePasswordEntry() {
    if (PasswordEntryKnown) WriteIniKey(PasswordSection, PasswordKey, StoredPassword);
}

void ReadPasswordEntry() {
    StoredPassword = sGetIniString(PasswordSection, PasswordKey, "", 100, IniFile);
    // The entry is marked known before decrypting, so a failed decrypt can reset it to false.
    PasswordEntryKnown = true;
    if (!StoredPassword.empty()) PasswordDecrypt();
}

}  // namespace saver
