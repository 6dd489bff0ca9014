#pragma once
// Run-time errors: the error number travels as a C++ exception, and the
// standard description of each number is what the error reports show.
#include <exception>
#include <string>

namespace vb {

class RuntimeError : public std::exception {
public:
    explicit RuntimeError(int number);
    int Number() const noexcept { return number_; }
    const char* what() const noexcept override { return description_.c_str(); }

private:
    int number_;
    std::string description_;
};

// Standard description of a run-time error number ("Overflow" for 6, ...).
std::string ErrorDescription(int number);

[[noreturn]] void Raise(int number);

namespace err {
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int FileNotFound = 53;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int InvalidPropertyArrayIndex = 381;
inline constexpr int CancelSelected = 32755;
}  // namespace err

}  // namespace vb
