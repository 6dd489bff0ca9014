// The settings file calls. Errors never leave these functions: a caller in
// the savers sees only the result, as with the Windows calls they replace.
#include <algorithm>

#include "platform/win32/detail/AtomicFile.h"
#include "platform/win32/detail/FileLock.h"
#include "platform/win32/detail/IniDocument.h"
#include "platform/win32/Win32.h"
#include "platform/win32/detail/WindowsDirectory.h"

namespace vb {

Long GetPrivateProfileStringA(const String& Section, const String& Key, const String& Default, String& Buffer,
                              Long Size, const String& FileName) {
    try {
        Buffer.clear();
        if (Size <= 0) return 0;
        std::string bytes;
        String value = Default;
        // A file that cannot be read (a directory in its place, no access)
        // gives the defaults as a missing one does: an empty text in their
        // place would run a saver with nonsense settings.
        if (detail::ReadWholeFile(IniPath(FileName), bytes) == detail::ReadStatus::Ok)
            if (auto found = detail::IniDocument(bytes).Find(Section, Key)) value = *found;
        Buffer = value.substr(0, std::min<size_t>(value.size(), static_cast<size_t>(Size) - 1));
        return static_cast<Long>(Buffer.size());
    } catch (...) {
        Buffer.clear();
        return 0;
    }
}

Long WritePrivateProfileStringA(const String& Section, const String& Key, const std::optional<String>& Value,
                                const String& FileName) {
    try {
        if (!detail::IniDocument::Storable(Section, Key, Value ? &*Value : nullptr)) return 0;
        if (FileName.find('/') == String::npos && !detail::CreateWindowsDirectory()) return 0;
        // A linked file is written where it lives, so the link stays a link.
        const auto path = detail::FollowLinks(IniPath(FileName));
        if (!path) return 0;
        // Another process may be writing the same file; without the lock one
        // of two overlapping read-modify-replace cycles would undo the other.
        detail::FileLock lock(*path);
        if (!lock.Held()) return 0;
        detail::RemoveStaleTemporaries(*path);
        std::string bytes;
        if (detail::ReadWholeFile(*path, bytes) == detail::ReadStatus::Failed) return 0;
        detail::IniDocument doc(bytes);
        const bool changed = Value ? doc.Set(Section, Key, *Value) : doc.Remove(Section, Key);
        if (!changed) return 1;
        return detail::ReplaceFileAtomically(*path, doc.Bytes()) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

}  // namespace vb
