/*
 * The helpers share no state. EnvVar copies the variable's earlier value when it is built and puts
 * that value back when it is destroyed, so guards on one name in nested scopes unwind in reverse
 * and leave the first value in place.
 */
#pragma once
// Test helpers shared by every area: environment variables set for one test
// and put back after it, fresh temporary directories, whole-file reads and writes.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

class EnvVar {
public:
    // A null value unsets the variable. The old value is saved into old_ first so the destructor
    // has something to restore.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // A variable that did not exist before is removed again, not left set to an empty string.
    ~EnvVar() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    // Copying is deleted so that the restore runs exactly once.
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// mkdtemp fills in the XXXXXX in place and creates the directory. Removing it is left to the
// caller.
inline std::filesystem::path MakeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "savers-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

// Binary mode keeps CR LF pairs as they are stored.
inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Any existing file is truncated first.
inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}
