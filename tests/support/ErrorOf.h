#pragma once
// The run-time error number a piece of code raises, 0 when it raises none.
#include "platform/basic/Errors.h"

template <typename F>
int errorOf(F&& f) {
    try {
        f();
    } catch (const vb::RuntimeError& e) {
        return e.Number();
    }
    return 0;
}
