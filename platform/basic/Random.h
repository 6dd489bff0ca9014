#pragma once
// The uniform random generator in [0, 1). Savers seed it from the clock;
// tests seed it or script the exact values it returns.
#include <cstdint>
#include <vector>

namespace vb {

double Rnd();
// Seed from the clock. While values are scripted, seeding leaves them alone.
void Randomize();

// Random whole number below n: floor(n * u).
long long RndBelow(long long n);

namespace hooks {
void SeedRandom(std::uint64_t seed);
// The next draws return these values in order, then the seeded generator goes on.
void ScriptRandom(std::vector<double> values);
void ClearRandomScript();
}  // namespace hooks

}  // namespace vb
