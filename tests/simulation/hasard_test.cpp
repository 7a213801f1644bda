/*
 * Checks the generator against std::mt19937 and fixed outputs, the mapping of one output to an
 * integer or a real draw, the script mechanism and Randomize's seed. The Hasard fixture clears any
 * script around each test, so each stream starts from the seed set here.
 */
#include "hasard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <vector>

#include "nid_test_outils.h"

namespace {

using Hasard = SansScript;

// Recovers the raw output from a real draw, exact because u * 2^-32 loses no bits in a double.
std::uint32_t sortie() { return static_cast<std::uint32_t>(Random() * 0x1p32); }

TEST_F(Hasard, KnownDrawsOfSeededStreams) {
  SetRandSeed(12345);
  std::vector<std::uint32_t> draws;
  for (int i = 0; i < 5; ++i) draws.push_back(Random(32));
  EXPECT_THAT(draws, testing::ElementsAre(29, 28, 10, 4, 5));

  SetRandSeed(12345);
  EXPECT_EQ(Random(), 3992670690.0 / 4294967296.0);

  SetRandSeed(5489);
  // Integer draws take one output each, so this reads the 10000th output of seed 5489.
  for (int i = 1; i < 10000; ++i) Random(2);
  EXPECT_EQ(sortie(), 4123659995u);
}

TEST_F(Hasard, StreamIsThatOfStdMt19937) {
  for (const std::uint32_t seed : {0u, 1u, 5489u, 12345u, 0xffffffffu}) {
    SetRandSeed(seed);
    std::mt19937 reference(seed);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(sortie(), reference()) << "seed " << seed << ", output " << i;
  }
}

TEST_F(Hasard, IntegerDrawIsHighHalfOfProductAndTakesOneOutput) {
  const struct {
    std::uint32_t u, n, draw;
  } cases[] = {
      {0, 1, 0},           {0xffffffffu, 1, 0}, {0xffffffffu, 12, 11}, {0x80000000u, 3, 1},
      {0x7fffffffu, 2, 0}, {0x80000000u, 2, 1}, {0x0fffffffu, 32, 1},  {0x10000000u, 32, 2},
  };
  for (const auto& c : cases) {
    const std::uint32_t script[] = {c.u, 7};
    ScriptRandom(script);
    // For 0x80000000 below 3, u * n is 3 * 2^31, and its high half is 1.
    EXPECT_EQ(Random(c.n), c.draw) << c.u << " below " << c.n;
    // The trailing 7 is left, so the draw took exactly one output.
    EXPECT_EQ(ScriptedLeft(), 1u);
  }
}

TEST_F(Hasard, RealDrawCanBeZeroAndNeverOne) {
  const std::uint32_t script[] = {0, 0xffffffffu};
  ScriptRandom(script);
  EXPECT_EQ(Random(), 0.0);
  EXPECT_EQ(Random(), 1.0 - 0x1p-32);
}

TEST_F(Hasard, ScriptedOutputsComeFirstThenTheStreamGoesOn) {
  SetRandSeed(7);
  std::mt19937 reference(7);
  EXPECT_EQ(sortie(), reference());
  const std::uint32_t script[] = {42, 43};
  ScriptRandom(script);
  EXPECT_EQ(sortie(), 42u);
  EXPECT_EQ(sortie(), 43u);
  EXPECT_EQ(ScriptedLeft(), 0u);
  EXPECT_EQ(sortie(), reference());
}

TEST_F(Hasard, RandomizeSeedsWithTheMillisecondTickCount) {
  using namespace std::chrono;
  const auto ms = [] { return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count(); };
  const auto before = ms();
  Randomize();
  const auto after = ms();
  std::vector<std::uint32_t> drawn;
  for (int i = 0; i < 4; ++i) drawn.push_back(sortie());

  bool found = false;
  // The exact tick that Randomize read is unknown, so every millisecond between the two readings
  // is tried as a seed.
  for (auto t = before; t <= after && !found; ++t) {
    std::mt19937 reference(static_cast<std::uint32_t>(t));
    std::vector<std::uint32_t> expected;
    for (int i = 0; i < 4; ++i) expected.push_back(static_cast<std::uint32_t>(reference()));
    found = expected == drawn;
  }
  EXPECT_TRUE(found);
}

}  // namespace
