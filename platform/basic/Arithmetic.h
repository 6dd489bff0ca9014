#pragma once
// Whole-number arithmetic with the language's overflow rule: a result that
// does not fit its width raises run-time error 6 instead of wrapping.
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/basic/Errors.h"
#include "platform/basic/Types.h"

namespace vb {

namespace detail {
template <typename T>
T checked(std::int64_t v) {
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) Raise(err::Overflow);
    return static_cast<T>(v);
}
// Round half to even, then check the width. NaN and infinities overflow.
template <typename T>
T roundTo(double x) {
    if (!std::isfinite(x)) Raise(err::Overflow);
    double r = std::nearbyint(x);  // default rounding mode is to nearest, ties to even
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        Raise(err::Overflow);
    return static_cast<T>(r);
}
}  // namespace detail

inline Integer CInt(double x) { return detail::roundTo<Integer>(x); }
inline Long CLng(double x) { return detail::roundTo<Long>(x); }

inline Integer IAdd(Integer a, Integer b) { return detail::checked<Integer>(std::int64_t{a} + b); }
inline Integer ISub(Integer a, Integer b) { return detail::checked<Integer>(std::int64_t{a} - b); }
inline Integer IMul(Integer a, Integer b) { return detail::checked<Integer>(std::int64_t{a} * b); }
inline Integer INeg(Integer a) { return detail::checked<Integer>(-std::int64_t{a}); }

inline Long LAdd(Long a, Long b) { return detail::checked<Long>(std::int64_t{a} + b); }
inline Long LSub(Long a, Long b) { return detail::checked<Long>(std::int64_t{a} - b); }
inline Long LMul(Long a, Long b) { return detail::checked<Long>(std::int64_t{a} * b); }
inline Long LNeg(Long a) { return detail::checked<Long>(-std::int64_t{a}); }

// The passes of the language's `For n = first To last` over a 16-bit
// counter. After its last pass the loop steps the counter once more, so a
// loop that runs up to 32767 can only end in error 6: it is raised before
// the first pass rather than after all of them, whose work it makes vain.
template <typename Pass>
void ForTo(Integer first, Integer last, Pass&& pass) {
    if (first <= last && last == std::numeric_limits<Integer>::max()) Raise(err::Overflow);
    for (Integer n = first; n <= last; n = IAdd(n, 1)) pass(n);
}

// Integer division and Mod as the language does them: operands rounded,
// division by zero is error 11.
inline Long LDiv(Long a, Long b) {
    if (b == 0) Raise(err::DivisionByZero);
    return detail::checked<Long>(std::int64_t{a} / b);
}
inline Long LMod(Long a, Long b) {
    if (b == 0) Raise(err::DivisionByZero);
    return static_cast<Long>(std::int64_t{a} % b);
}

// Int(): the largest whole number not above x.
inline double Int(double x) { return std::floor(x); }

}  // namespace vb
