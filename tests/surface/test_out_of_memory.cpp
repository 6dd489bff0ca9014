// An image that cannot be made is the runtime's out-of-memory error, and
// the surface that asked for it stays as it was. Each case runs in a child
// process whose address space is capped a little above what it holds, so
// that a large image cannot be had there, as on a machine without the room.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/detail/SharedImage.h"
#include "platform/drawing/Picture.h"
#include "platform/drawing/detail/PictureImage.h"
#include "platform/drawing/detail/ShownImage.h"
#include "surface_test_util.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SAVERS_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(SAVERS_UNDER_ASAN)
// The sanitizer's allocator reports an allocation it cannot make as an error
// of its own; here not making it is the point, as with the plain allocator.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
#endif

using namespace vb;
using surface_test::at;
using surface_test::persistent;
using surface_test::shown;

namespace {
constexpr Long R = 0x0000FF, G = 0x00FF00, B = 0xFF0000;
// 1 GB of pixels: more than the room a capped child has.
constexpr int kHuge = 16384;
// What a capped child may still map: exceptions, messages, small images.
constexpr rlim_t kRoom = rlim_t{32} << 20;

// Caps the address space at what the process maps now and a little more.
void LeaveLittleRoom() {
    unsigned long pages = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    const rlim_t now = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
    const rlimit cap{now + kRoom, now + kRoom};
    if (now == 0 || ::setrlimit(RLIMIT_AS, &cap) != 0) {
        std::fputs("cannot cap the address space\n", stderr);
        ::_exit(3);
    }
}

// What a case found wrong, one line each; empty when all held.
struct Findings {
    std::string text;
    void expect(bool ok, const char* what) {
        if (!ok) text += std::string(what) + "\n";
    }
};

// Runs a case in a child process and gives back what it found wrong there.
std::string InChild(const std::function<void(Findings&)>& body) {
    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        ::close(out[0]);
        Findings found;
        try {
            body(found);
        } catch (const std::exception& e) {
            found.expect(false, e.what());
        }
        const std::string& t = found.text;
        if (::write(out[1], t.data(), t.size()) != static_cast<ssize_t>(t.size())) ::_exit(4);
        // No exit handlers: they belong to the parent.
        ::_exit(0);
    }
    ::close(out[1]);
    std::string found;
    char buf[256];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) found.append(buf, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status)) return found + "the child died of signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0) return found + "the child ended with " + std::to_string(WEXITSTATUS(status));
    return found;
}

// A 40 x 30 green surface with a red pixel on what the window shows.
void Drawn(Surface& s) {
    surface_test::pixels(s, 40, 30, G);
    s.PSet(3, 3, R);
}

bool Unchanged(Surface& s) {
    return s.ClientWidthPixels() == 40 && s.ClientHeightPixels() == 30 && shown(s).size() == QSize(40, 30) &&
           s.Point(3, 3) == R && s.Point(39, 29) == G;
}
}  // namespace

TEST(OutOfMemory, AnImageThatCannotBeMadeIsErrorSevenAndChangesNothing) {
    const std::vector<std::pair<const char*, std::function<void(Findings&)>>> cases = {
        {"the shown image grown",
         [](Findings& f) {
             Surface s;
             Drawn(s);
             LeaveLittleRoom();
             f.expect(errorOf([&] { s.SetClientSizePixels(kHuge, kHuge); }) == err::OutOfMemory, "error 7");
             f.expect(Unchanged(s), "the surface unchanged");
             f.expect(vb::detail::ImagesOf(s).persistent.size() == QSize(40, 30), "the backing image's size kept");
         }},
        {"the backing image made for a kept drawing",
         [](Findings& f) {
             Surface s;
             s.ScaleMode(vbPixels);
             s.ReserveSizePixels(kHuge, kHuge);  // one colour: nothing made yet
             Drawn(s);
             LeaveLittleRoom();
             s.AutoRedraw(True);
             f.expect(errorOf([&] { s.PSet(5, 5, B); }) == err::OutOfMemory, "error 7");
             s.AutoRedraw(False);
             f.expect(!vb::detail::ImagesOf(s).persistent.made(), "no backing pixels");
             f.expect(Unchanged(s), "the surface unchanged");
             s.Cls();
             f.expect(at(shown(s), 3, 3) == G, "Cls shows the backing image's colour");
         }},
        {"the backing image grown",
         [](Findings& f) {
             Surface s;
             Drawn(s);
             s.AutoRedraw(True);
             s.PSet(5, 5, B);
             LeaveLittleRoom();
             f.expect(errorOf([&] { s.ReserveSizePixels(kHuge, kHuge); }) == err::OutOfMemory, "error 7");
             f.expect(vb::detail::ImagesOf(s).persistent.size() == QSize(40, 30), "the backing image's size kept");
             f.expect(at(persistent(s), 5, 5) == B, "the kept drawing kept");
             s.AutoRedraw(False);
             f.expect(Unchanged(s), "the surface unchanged");
         }},
        {"a window's shared image grown",
         [](Findings& f) {
             vb::detail::SetShownImageMaker(&vb::detail::NewSharedImage);
             Surface s;
             Drawn(s);
             vb::detail::ShowOnScreen(s);
             LeaveLittleRoom();
             f.expect(errorOf([&] { s.SetClientSizePixels(kHuge, kHuge); }) == err::OutOfMemory, "error 7");
             f.expect(vb::detail::SharedImageSerial(shown(s)) != 0, "still shared");
             f.expect(Unchanged(s), "the surface unchanged");
         }},
        {"a window's image moved to shared memory",
         [](Findings& f) {
             vb::detail::SetShownImageMaker(&vb::detail::NewSharedImage);
             Surface s;
             surface_test::pixels(s, 4096, 4096, G);  // 64 MB
             LeaveLittleRoom();
             f.expect(errorOf([&] { vb::detail::ShowOnScreen(s); }) == err::OutOfMemory, "error 7");
             s.SetClientSizePixels(40, 30);
             f.expect(vb::detail::SharedImageSerial(shown(s)) == 0, "not taken for on the screen");
         }},
        {"a picture",
         [](Findings& f) {
             LeaveLittleRoom();
             f.expect(errorOf([] { Picture p(kHuge, kHuge, G); }) == err::OutOfMemory, "error 7");
         }},
        {"a picture of an image",
         [](Findings& f) {
             QImage image(4096, 4096, QImage::Format_ARGB32);
             image.fill(0xFF00FF00u);
             LeaveLittleRoom();
             f.expect(errorOf([&] { (void)vb::detail::PictureOf(image); }) == err::OutOfMemory, "error 7");
         }},
        {"the kept drawing as a picture",
         [](Findings& f) {
             Surface s;
             surface_test::pixels(s, 4096, 4096, G);
             (void)persistent(s);
             LeaveLittleRoom();
             f.expect(errorOf([&] { (void)s.PersistentImage(); }) == err::OutOfMemory, "error 7");
         }},
    };
    for (const auto& [name, body] : cases) EXPECT_EQ(InChild(body), "") << name;
}

// Rows longer than an image may hold are refused before any memory is
// written, and what was set aside for them is given back.
TEST(OutOfMemory, RowsTooLongForAnImageAreErrorSeven) {
    Surface s;
    Drawn(s);
    EXPECT_EQ(errorOf([&] { s.SetClientSizePixels(70'000'000, 1); }), err::OutOfMemory);
    EXPECT_TRUE(Unchanged(s));
    EXPECT_EQ(errorOf([] { Picture p(70'000'000, 1, G); }), err::OutOfMemory);
}
