/*
 * Runs the model for long stretches from several seeds and checks invariants_tenus after every
 * time step; it also steps each ant in turn by number, so that a broken single step is reported
 * with its ant.
 */
#include <gtest/gtest.h>

#include "hasard.h"
#include "nid_test_outils.h"
#include "simul.h"

namespace {

using Invariants = SansScript;

TEST_F(Invariants, HoldAfterEveryTimeStepOfLongRuns) {
  for (const std::uint32_t seed : {1u, 777u, 31415u}) {
    SetRandSeed(seed);
    initialise_nid();
    for (int t = 1; t <= 20000; ++t) {
      un_temps();
      ASSERT_TRUE(invariants_tenus()) << "seed " << seed << ", step " << t;
    }
  }
}

TEST_F(Invariants, HoldAfterEveryAntStep) {
  SetRandSeed(2);
  initialise_nid();
  for (int t = 0; t < 2000; ++t) {
    for (t_nf i = 1; i <= n_f; ++i) {
      un_pas_fourmi(i);
      ASSERT_TRUE(invariants_tenus()) << "step " << t << ", ant " << int{i};
    }
  }
}

}  // namespace
