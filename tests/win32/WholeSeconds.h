#pragma once
// The worst file system for a cache that goes by a file's identity, stood
// in for the one the tests run on while an object of this lives (and in
// the children forked meanwhile): it keeps whole seconds, every file seems
// changed within the current one, and a freed inode number goes to the
// next file made. No two states of a file of one size differ in identity.
#include <time.h>

#include "platform/win32/detail/FileIdentity.h"

class WholeSecondTimes {
public:
    WholeSecondTimes() { vb::detail::SetIdentityFilter(&coarsen); }
    ~WholeSecondTimes() { vb::detail::SetIdentityFilter(nullptr); }
    WholeSecondTimes(const WholeSecondTimes&) = delete;
    WholeSecondTimes& operator=(const WholeSecondTimes&) = delete;

private:
    static void coarsen(vb::detail::FileIdentity& id) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME_COARSE, &now);
        id.inode = 0;
        id.modifiedSeconds = id.changedSeconds = now.tv_sec;
        id.modifiedNanoseconds = id.changedNanoseconds = 0;
    }
};
