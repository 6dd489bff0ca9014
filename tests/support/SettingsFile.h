#pragma once
// control.ini of a test's settings directory (WINDIR): sections written as a
// user's file holds them, keys read back as the program reads them.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/Win32.h"

namespace saver_test {

using Keys = std::vector<std::pair<std::string, std::string>>;

// Appends a section with the keys, CR LF ended.
inline void StoreKeys(const std::filesystem::path& ini, const std::string& section, const Keys& keys) {
    std::ofstream out(ini, std::ios::binary | std::ios::app);
    out << "[" << section << "]\r\n";
    for (auto& [k, v] : keys) out << k << "=" << v << "\r\n";
}

// The key's value, or "<missing>".
inline std::string StoredKey(const std::string& section, const std::string& key) {
    vb::String buffer;
    vb::GetPrivateProfileStringA(section, key, "<missing>", buffer, 200, "control.ini");
    return buffer;
}

}  // namespace saver_test
