#pragma once
// Whole-file reading and crash-safe replacement for the settings file.
#include <optional>
#include <string>

#include "platform/win32/detail/FileIdentity.h"

namespace vb::detail {

// Same: Ok, and the file holds exactly the bytes the caller knew.
enum class ReadStatus { Ok, Same, Missing, Failed };

// Reads the whole file into `bytes`. A path that does not exist (or whose
// directory does not) is Missing; anything else that stops the read is
// Failed, and so is anything but a regular file in its place (a directory,
// a FIFO, a device), which is opened without blocking and never read.
// `identity`, when given, is set to the file's identity when it did not
// change while it was read, else to nullopt. When the file holds exactly
// `*known`, its bytes are only compared, `bytes` stays empty and the
// result is Same.
ReadStatus ReadWholeFile(const std::string& path, std::string& bytes,
                         std::optional<FileIdentity>* identity = nullptr, const std::string* known = nullptr);

// Whether this process may replace the regular file at `path` (true when
// there is none): its mode must grant a write to someone, and the caller
// must be allowed to write it. The first rule holds for root too, whom the
// second never stops: a file that nobody may write is read-only.
bool MayReplace(const std::string& path);

// The file that `path` finally names once every symbolic link in its last
// component is followed (relative links from the link's own directory); the
// target need not exist. nullopt for a loop or a link that cannot be read.
std::optional<std::string> FollowLinks(const std::string& path);

// Writes `bytes` to a temporary file next to `path`, flushes it to disk and
// renames it over `path`, so that readers see either the old or the new
// file, never a part. An existing file's permission bits are kept. `path`
// must name the file itself, not a link to it (see FollowLinks).
// Returns false (and leaves `path` untouched) on any failure; on success
// `written`, when given, is the identity of the new file (nullopt when it
// could not be taken).
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes,
                           std::optional<FileIdentity>* written = nullptr);

// Removes the temporaries that ReplaceFileAtomically left beside `path` when
// its process died before the rename, and nothing else: only a plain file
// of the temporaries' own naming, with no other link, of this user, that no
// live writer holds.
void RemoveStaleTemporaries(const std::string& path);

}  // namespace vb::detail
