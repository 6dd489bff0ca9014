#include "platform/display/detail/DirectPutSwitch.h"

namespace vb::detail {

namespace {
// Set before main by the test builds, so read without a lock.
constinit DirectPutRefusal installed = nullptr;
}  // namespace

void SetDirectPutRefusal(DirectPutRefusal refused) { installed = refused; }

bool DirectPutRefused() { return installed && installed(); }

}  // namespace vb::detail
