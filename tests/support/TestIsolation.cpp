// Linked into every test executable: what one test sets in the process's
// shared state for itself does not reach the next, whatever order they run in.
#include <gtest/gtest.h>

#include "platform/basic/Random.h"

namespace {

class ResetAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { vb::hooks::ResetRandom(); }
};

// Registered before main runs the tests (GoogleTest's main is the library's).
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEachTest);
    return true;
}();

}  // namespace
