#pragma once
// The uniform random generator in [0, 1). Savers seed it from the clock;
// tests seed it or script the exact values it returns.
#include <cstdint>
#include <vector>

namespace vb {

// A draw has single precision, as the language's generator has: 24 random
// bits, so storing it in a Single changes nothing and can never round it up
// to 1. It is handed out as a double, so that n * Rnd() + b is computed
// exactly and Int(n * Rnd() + b) stays below n + b.
double Rnd();
// Seed from the clock. While values are scripted, seeding leaves them alone.
void Randomize();

// Random whole number below n: floor(n * u).
long long RndBelow(long long n);

// The draw that 64 bits of the generator give (its top 24 bits count).
double RndFromBits(std::uint64_t bits);

namespace hooks {
// Seeds the generator and pins the seed: a later Randomize seeds with it
// again instead of the clock, so a test that seeds gets the same draws on
// every run however the program seeds itself.
void SeedRandom(std::uint64_t seed);
// The next draws return these values in order, then the seeded generator goes on.
void ScriptRandom(std::vector<double> values);
void ClearRandomScript();
// The generator as a process starts with it: no pinned seed, no script.
void ResetRandom();
}  // namespace hooks

}  // namespace vb
