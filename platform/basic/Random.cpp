/*
 * Draws come first from a queue of scripted values and, once it is empty, from one 64-bit Mersenne
 * Twister that Rnd, Randomize and the hooks share through function-local statics. Randomize
 * reseeds that engine from the clock unless SeedRandom has pinned a seed; no reseeding touches the
 * script, and ResetRandom goes back to the starting seed.
 */
#include "platform/basic/Random.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <optional>
#include <random>

namespace vb {

namespace {
constexpr std::uint64_t kStartSeed = 0x5eed;
std::mt19937_64& engine() {
    static std::mt19937_64 e{kStartSeed};
    return e;
}
std::optional<std::uint64_t>& pinnedSeed() {
    static std::optional<std::uint64_t> s;
    return s;
}
std::deque<double>& script() {
    static std::deque<double> s;
    return s;
}
}  // namespace

double Rnd() {
    if (!script().empty()) {
        double v = script().front();
        script().pop_front();
        return v;
    }
    return RndFromBits(engine()());
}

// The shift keeps the top 24 bits and the factor is 2^-24, so all-ones bits give
// 16777215/16777216, just under 1, and zero bits give 0.
double RndFromBits(std::uint64_t bits) { return static_cast<double>(bits >> 40) * 0x1.0p-24; }

void Randomize() {
    if (pinnedSeed()) {
        engine().seed(*pinnedSeed());
        return;
    }
    engine().seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                  static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

// With n = 10 the largest draw gives floor(9.9999994) = 9.
long long RndBelow(long long n) { return static_cast<long long>(std::floor(static_cast<double>(n) * Rnd())); }

namespace hooks {
void SeedRandom(std::uint64_t seed) {
    pinnedSeed() = seed;
    engine().seed(seed);
}
void ScriptRandom(std::vector<double> values) { script().assign(values.begin(), values.end()); }
void ClearRandomScript() { script().clear(); }
void ResetRandom() {
    pinnedSeed().reset();
    script().clear();
    engine().seed(kStartSeed);
}
}  // namespace hooks

}  // namespace vb
