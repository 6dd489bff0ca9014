// Where "control.ini" lives: $WINDIR when set, else the XDG configuration
// directory of the project.
#include "platform/win32/detail/WindowsDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/win32/Win32.h"

namespace vb {
namespace {
const char* nonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

std::string homeDirectory() {
    if (const char* home = nonEmptyEnv("HOME")) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

std::string configDirectory() {
    // A relative XDG_CONFIG_HOME is invalid and must be ignored.
    if (const char* xdg = nonEmptyEnv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') return std::string(xdg) + "/qlm-savers";
    return homeDirectory() + "/.config/qlm-savers";
}
}  // namespace

std::string WindowsDirectory() {
    if (const char* windir = nonEmptyEnv("WINDIR")) return windir;
    return configDirectory();
}

std::string IniPath(const String& FileName) {
    if (FileName.find('/') != String::npos) return FileName;
    return WindowsDirectory() + "/" + FileName;
}

namespace detail {
bool CreateWindowsDirectory() {
    if (nonEmptyEnv("WINDIR")) return true;
    std::error_code ec;
    const std::filesystem::path dir = configDirectory();
    std::filesystem::create_directories(dir, ec);
    return !ec && std::filesystem::is_directory(dir, ec);
}
}  // namespace detail

}  // namespace vb
