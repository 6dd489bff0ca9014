#pragma once
// Whole-file reading and crash-safe replacement for the settings file.
#include <optional>
#include <string>

namespace vb::detail {

enum class ReadStatus { Ok, Missing, Failed };

// Reads the whole file into `bytes`. A path that does not exist (or whose
// directory does not) is Missing; anything else that stops the read,
// a directory in its place included, is Failed.
ReadStatus ReadWholeFile(const std::string& path, std::string& bytes);

// The file that `path` finally names once every symbolic link in its last
// component is followed (relative links from the link's own directory); the
// target need not exist. nullopt for a loop or a link that cannot be read.
std::optional<std::string> FollowLinks(const std::string& path);

// Writes `bytes` to a temporary file next to `path`, flushes it to disk and
// renames it over `path`, so that readers see either the old or the new
// file, never a part. An existing file's permission bits are kept. `path`
// must name the file itself, not a link to it (see FollowLinks).
// Returns false (and leaves `path` untouched) on any failure.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes);

// Removes the temporaries that ReplaceFileAtomically left beside `path` when
// its process died before the rename. A temporary that a live writer still
// holds is left alone.
void RemoveStaleTemporaries(const std::string& path);

}  // namespace vb::detail
