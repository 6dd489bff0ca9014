#pragma once
// Our stand-ins for the Windows functions the savers call: the pointer's
// display counter, the system's screen-saver activation, and the INI file.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/basic/Types.h"

namespace vb {

// user32 ShowCursor: raises (true) or lowers (false) the display counter,
// which starts at 0, and returns the new count; the pointer is hidden while
// the count is below 0.
Long ShowCursor(Long bShow);

inline constexpr Long SPI_SETSCREENSAVEACTIVE = 17;
// user32 SystemParametersInfoA: only SPI_SETSCREENSAVEACTIVE is supported:
// 0 switches the system's own screen saver off, any other value on again.
// The forms layer applies it to the display (hooks::OnScreenSaveActiveChange);
// every call is recorded so that tests can observe it. Returns nonzero, or 0
// for an action it does not support.
Long SystemParametersInfoA(Long uAction, Long uParam, void* lpvParam, Long fuWinIni);

// kernel32 GetPrivateProfileStringA: copies the value of Key in Section (or
// Default when the file, section or key is missing) into Buffer, at most
// Size - 1 characters, and returns how many it copied; Buffer holds exactly
// the copied characters afterwards. Sections and keys match without regard
// to case; blanks (spaces, tabs) around the value are dropped, the default
// is taken as given. A file that cannot be read, or anything but a regular
// file in its place (a directory, a FIFO), counts as missing. CR LF, LF
// and a lone CR each end a line; a UTF-8 byte-order mark is skipped. The
// file is parsed again only when it changed since the last call.
Long GetPrivateProfileStringA(const String& Section, const String& Key, const String& Default, String& Buffer,
                              Long Size, const String& FileName);

// kernel32 WritePrivateProfileStringA: stores Key=Value in Section; a null
// value (nullopt) deletes the key. Every other line is kept as it was; a new
// key goes at the end of its section, a new section at the end of the file.
// New lines take the file's line end; a byte-order mark is kept. The file
// (the target, when it is a symbolic link) is replaced atomically, under a
// lock that writers in other processes wait for. Returns 0 on failure (unreadable or
// unwritable file, anything but a regular file in its place or in the lock
// file's, a file whose mode lets nobody write it, a section, key or value
// holding CR or LF, an empty key, a
// key holding '=' or starting with ';' or '[', a section holding ']'),
// nonzero on success; on failure the file is left as it was.
Long WritePrivateProfileStringA(const String& Section, const String& Key, const std::optional<String>& Value,
                                const String& FileName);

// The stand-in for the Windows directory: $WINDIR when set, else the
// project's XDG configuration directory (created on first write).
std::string WindowsDirectory();
// Full path of an INI file name given without a path; a name holding a '/'
// is used as it stands.
std::string IniPath(const String& FileName);

namespace hooks {
Long CursorCount();
// Sets the count (and tells the listener, as ShowCursor does).
void ResetCursor(Long count = 0);
// Called with the new count after every ShowCursor and ResetCursor; an
// empty function removes the listener.
void OnCursorChange(std::function<void(Long)> f);

struct SpiCall {
    Long action, param;
};
std::vector<SpiCall>& SpiCalls();
// The last SPI_SETSCREENSAVEACTIVE value set (starts at -1: on).
Long ScreenSaveActive();
// Forgets the recorded calls and switches the state back on (telling the
// listener when it was off).
void ResetSpi();
// Called with the new activation (false: off) whenever SPI_SETSCREENSAVEACTIVE
// changes it; an empty function removes the listener.
void OnScreenSaveActiveChange(std::function<void(bool)> f);
}  // namespace hooks

}  // namespace vb
