#pragma once
// Waits until a file's times can show any later change, after which the
// settings cache trusts a copy of it while its identity stays the same:
// the state in which a stale copy would be used without a look at the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>

#include "platform/win32/detail/FileIdentity.h"

inline void WaitUntilChangesShow(const std::filesystem::path& p) {
    struct stat st {};
    ASSERT_EQ(stat(p.c_str(), &st), 0);
    const timespec from = vb::detail::ChangesShowFrom(vb::detail::IdentityOf(st));
    for (;;) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (now.tv_sec > from.tv_sec || (now.tv_sec == from.tv_sec && now.tv_nsec >= from.tv_nsec)) return;
        usleep(1000);
    }
}
