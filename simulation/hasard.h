// The process-wide random generator: the 32-bit Mersenne Twister (MT19937)
// with its standard seeding, so that a seed gives the stream that
// std::mt19937 gives. Every draw takes exactly one 32-bit output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Seeds the generator with the millisecond tick count (milliseconds since
// boot, as 32 bits).
void Randomize();

void SetRandSeed(std::uint32_t seed);

// An integer in 0..n-1 for n >= 1: the high 32 bits of u * n.
std::uint32_t Random(std::uint32_t n);

// A real in [0, 1): u / 2^32, exact in double precision.
double Random();

// For tests: the next draws take these outputs, in order, before the
// generator's own stream, which then goes on where it stood.
void ScriptRandom(std::span<const std::uint32_t> outputs);

// How many scripted outputs have not been drawn yet.
std::size_t ScriptedLeft();
