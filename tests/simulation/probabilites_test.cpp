#include <gtest/gtest.h>

#include <cstdint>

#include "simul.h"

namespace {

constexpr std::uint64_t deux_32 = std::uint64_t{1} << 32;

// A real draw u / 2^32 is accepted when strictly below p.
bool accepte(std::uint64_t u, double p) { return u * 0x1p-32 < p; }

// The exact rule in integers: accepted when u * d < num * 2^32, so the
// last accepted output is ceil(num * 2^32 / d) - 1 (none when num is 0).
void verifie_seuil(double p, std::uint64_t num, std::uint64_t d, int v) {
  if (num == 0) {
    EXPECT_FALSE(accepte(0, p)) << "v=" << v;
    return;
  }
  const std::uint64_t dernier = (num * deux_32 + d - 1) / d - 1;
  if (dernier >= deux_32 - 1) {
    EXPECT_TRUE(accepte(deux_32 - 1, p)) << "v=" << v;
    return;
  }
  EXPECT_TRUE(accepte(dernier, p)) << "v=" << v;
  EXPECT_FALSE(accepte(dernier + 1, p)) << "v=" << v;
}

TEST(Probabilites, DecisionsMatchTheExactRuleForEveryCount) {
  for (int v = 0; v <= n_mem; ++v) {
    const double frequence = v / double{n_mem};
    const std::uint64_t d = (9 + 2 * v) * (9 + 2 * v);
    verifie_seuil(p_ramasse(frequence), 81, d, v);
    verifie_seuil(p_depose(frequence), 4 * v * v, d, v);
  }
}

}  // namespace
