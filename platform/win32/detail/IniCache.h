#pragma once
// The settings file's parsed document, kept between calls while the file
// stays as it was: a run of key reads parses the file once, and a run of
// key writes neither reads back nor parses what it has just written. Every
// call still sees the file as it is at that moment: the copy is used on the
// file's identity alone only once its times can show any later change (see
// ChangesShowFrom), and until then each use reads the file and compares.
#include <mutex>
#include <optional>
#include <string>

#include "platform/win32/detail/AtomicFile.h"
#include "platform/win32/detail/IniDocument.h"

namespace vb::detail {

class IniCache {
public:
    // The one cache of the process. Its calls are made holding Mutex().
    static IniCache& Instance();
    std::mutex& Mutex() { return mutex_; }

    // The document of the file at `path` as it is now: Ok for a regular
    // file, Missing for none (an empty document, for a writer to fill),
    // Failed (nullptr) for anything else. The caller may change *doc, and
    // then calls Stored or Forget before the next call.
    ReadStatus Current(const std::string& path, IniDocument*& doc);
    // *doc was changed and its bytes replaced the file, now `written`.
    void Stored(const std::optional<FileIdentity>& written);
    // *doc was changed but could not be stored.
    void Forget() { entry_.reset(); }

private:
    struct Entry {
        IniDocument doc;
        // The file state the document was taken from. While it may still
        // change without a trace (see trusted), a use reads the file again
        // and compares its bytes with the document's.
        std::optional<FileIdentity> identity;
        bool trusted = false;
    };
    std::mutex mutex_;
    std::optional<Entry> entry_;
};

}  // namespace vb::detail
