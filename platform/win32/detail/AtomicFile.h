#pragma once
// Whole-file reading and crash-safe replacement for the settings file.
#include <string>

namespace vb::detail {

enum class ReadStatus { Ok, Missing, Failed };

// Reads the whole file into `bytes`. A path that does not exist (or whose
// directory does not) is Missing; anything else that stops the read,
// a directory in its place included, is Failed.
ReadStatus ReadWholeFile(const std::string& path, std::string& bytes);

// Writes `bytes` to a temporary file next to `path`, flushes it to disk and
// renames it over `path`, so that readers see either the old or the new
// file, never a part. An existing file's permission bits are kept.
// Returns false (and leaves `path` untouched) on any failure.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace vb::detail
