/*
 * Keeps one process-wide line: SetCommandLine joins argv from index 1 with blanks or stores a
 * given line, and Command returns it.
 */
#include "platform/basic/CommandLine.h"

namespace vb {

namespace {
String& line() {
    static String l;
    return l;
}
}  // namespace

String Command() { return line(); }

void SetCommandLine(int argc, char** argv) {
    String l;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) l += ' ';
        l += argv[i];
    }
    line() = l;
}

void SetCommandLine(const String& l) { line() = l; }

}  // namespace vb
