#pragma once
// What tells one state of a file from another without reading it, and from
// when on it can be trusted to.
#include <time.h>

#include <cstdint>

struct stat;

namespace vb::detail {

// A replacement changes the inode, an edit in place the size or the times.
// The change time is the one a program cannot set back (a copy that keeps
// times, or an inode number used again, can match all the rest); but the
// file system stamps it with the kernel's coarse clock cut down to its own
// resolution, so edits closer together than that can leave it the same.
struct FileIdentity {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0, changedSeconds = 0, changedNanoseconds = 0;
    std::uint32_t mode = 0;
    bool operator==(const FileIdentity&) const = default;
};
FileIdentity IdentityOf(const struct stat& st);

// The moment of the coarse clock (CLOCK_REALTIME_COARSE) from which on any
// change to the file gives it another identity: a copy of its bytes taken
// no earlier than that stays true while the identity does.
timespec ChangesShowFrom(const FileIdentity& id);

// Tests stand in a file system with coarser times than the one they run on
// (one that keeps whole seconds and gives a freed inode number to the next
// file): every identity taken passes through `filter`; nullptr for none.
using IdentityFilter = void (*)(FileIdentity&);
void SetIdentityFilter(IdentityFilter filter);

}  // namespace vb::detail
