// Writes each "key=value" of its command line to section "S" of
// control.ini in $WINDIR, one call per key; exits 0 when every write
// succeeded. The kill tests run it under strace.
#include <cstdio>
#include <string>

#include "platform/win32/Win32.h"

int main(int argc, char** argv) {
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t eq = arg.find('=');
        if (eq == std::string::npos ||
            vb::WritePrivateProfileStringA("S", arg.substr(0, eq), arg.substr(eq + 1), "control.ini") == 0)
            ++failed;
    }
    if (failed) std::fprintf(stderr, "%d writes failed\n", failed);
    return failed ? 1 : 0;
}
