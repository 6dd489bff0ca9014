// The settings file calls. Errors never leave these functions: a caller in
// the savers sees only the result, as with the Windows calls they replace.
#include <algorithm>

#include "platform/win32/detail/AtomicFile.h"
#include "platform/win32/detail/FileLock.h"
#include "platform/win32/detail/IniCache.h"
#include "platform/win32/Win32.h"
#include "platform/win32/detail/WindowsDirectory.h"

namespace vb {

Long GetPrivateProfileStringA(const String& Section, const String& Key, const String& Default, String& Buffer,
                              Long Size, const String& FileName) {
    try {
        Buffer.clear();
        if (Size <= 0) return 0;
        String value = Default;
        // A file that cannot be read (a directory or a FIFO in its place, no
        // access) gives the defaults as a missing one does: an empty text in
        // their place would run a saver with nonsense settings.
        auto& cache = detail::IniCache::Instance();
        std::lock_guard guard(cache.Mutex());
        detail::IniDocument* doc = nullptr;
        if (cache.Current(IniPath(FileName), doc) == detail::ReadStatus::Ok)
            if (auto found = doc->Find(Section, Key)) value = *found;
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
        auto& cache = detail::IniCache::Instance();
        std::lock_guard guard(cache.Mutex());
        detail::IniDocument* doc = nullptr;
        if (cache.Current(*path, doc) == detail::ReadStatus::Failed) return 0;
        // The rename would replace a file the user may not write, as long as
        // the directory lets him; a read-only file stays as it is.
        if (!detail::MayReplace(*path)) return 0;
        // From here the cached document is changed ahead of the file: it
        // keeps the change only once the file holds it.
        try {
            if (!(Value ? doc->Set(Section, Key, *Value) : doc->Remove(Section, Key))) return 1;
            const std::string& bytes = doc->Bytes();
            std::optional<detail::FileIdentity> written;
            if (!detail::ReplaceFileAtomically(*path, bytes, &written)) {
                cache.Forget();
                return 0;
            }
            cache.Stored(written);
            return 1;
        } catch (...) {
            cache.Forget();
            return 0;
        }
    } catch (...) {
        return 0;
    }
}

}  // namespace vb
