#pragma once
// Whether the X display the toolkit is about to open can be served at all:
// the toolkit itself aborts when no display answers, and on a display whose
// default visual is not true colour of 15 bits or more it draws nothing and
// its group boxes crash. Asked once, before the application object exists.
#include <string>

namespace vb::detail {

class DisplayCheck {
public:
    // argc and argv are the program's own, where the toolkit's -platform
    // and -display options may be.
    DisplayCheck(int argc, char** argv);
    // The check's connection stays open until then: a server whose last
    // client leaves resets, and would turn the toolkit's connection away
    // while it does.
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // What is wrong with the display the toolkit would open, as one line
    // for the user naming the display: "" when nothing is, or when the
    // toolkit would not go to X at all.
    const std::string& Fault() const { return fault_; }
    // Whether the user named a platform (-platform, QT_QPA_PLATFORM). When
    // not, the toolkit must be told X, or in a Wayland session it would go
    // there, or abort when it finds no Wayland server.
    bool PlatformNamed() const { return platformNamed_; }

private:
    bool platformNamed_;
    void* connection_ = nullptr;
    std::string fault_;
};

}  // namespace vb::detail
