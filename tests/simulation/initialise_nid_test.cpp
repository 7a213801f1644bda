#include <gtest/gtest.h>

#include <vector>

#include "hasard.h"
#include "nid_test_outils.h"
#include "simul.h"

namespace {

using InitialiseNid = SansScript;
using Cases = std::vector<std::pair<int, int>>;

// n cells from the k-th on, counting the bottom row left to right, then up.
Cases premieres_cases(int premier, int n) {
  Cases cases;
  for (int k = premier; k < premier + n; ++k) cases.emplace_back(k % n_col + 1, k / n_col + 1);
  return cases;
}

Cases concat(std::initializer_list<Cases> parts) {
  Cases all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

void verifie_nid_neuf() {
  int bleus = 0, rouges = 0, fourmis = 0;
  for (int x = 1; x <= n_col; ++x) {
    for (int y = 1; y <= n_ln; ++y) {
      bleus += nid[x][y].e == bleu;
      rouges += nid[x][y].e == rouge;
      fourmis += nid[x][y].f != 0;
    }
  }
  EXPECT_EQ(bleus, n_b);
  EXPECT_EQ(rouges, n_r);
  EXPECT_EQ(fourmis, n_f);
  for (int i = 1; i <= n_f; ++i) {
    EXPECT_EQ(fourmi[i].e, vide);
    EXPECT_EQ(fourmi[i].pt, 1);
    for (int m = 1; m <= n_mem; ++m) EXPECT_EQ(fourmi[i].mem[m], vide);
    EXPECT_EQ(perm[i], i);
  }
  EXPECT_TRUE(invariants_tenus());
}

TEST_F(InitialiseNid, EveryNewNestIsFreshAndWhole) {
  SetRandSeed(2024);
  for (int n = 0; n < 50; ++n) {
    initialise_nid();
    verifie_nid_neuf();
  }
}

TEST_F(InitialiseNid, ANewNestAfterTimeStepsForgetsTheOldOne) {
  SetRandSeed(99);
  initialise_nid();
  for (int t = 0; t < 5000; ++t) un_temps();
  int charges = 0;
  for (int i = 1; i <= n_f; ++i) charges += fourmi[i].e != vide;
  ASSERT_GT(charges, 0) << "the run should leave some ant loaded";
  initialise_nid();
  verifie_nid_neuf();
}

TEST_F(InitialiseNid, TakesExactlyTwoDrawsPerPlacementWhenNoCellIsTaken) {
  // Blue objects first, then red, then ants 1..12 in order; ants on objects.
  const Cases objets = premieres_cases(0, n_b + n_r);
  const Cases fourmis = premieres_cases(0, n_f);
  auto script = sorties_pour_cases(concat({objets, fourmis}));
  ASSERT_EQ(script.size(), 152u);
  script.push_back(0);
  ScriptRandom(script);

  initialise_nid();

  EXPECT_EQ(ScriptedLeft(), 1u);
  for (int k = 0; k < n_b + n_r; ++k) {
    const auto [x, y] = objets[k];
    EXPECT_EQ(nid[x][y].e, k < n_b ? bleu : rouge) << x << "," << y;
  }
  for (int i = 1; i <= n_f; ++i) {
    const auto [x, y] = fourmis[i - 1];
    EXPECT_EQ(fourmi[i].x, x);
    EXPECT_EQ(fourmi[i].y, y);
    EXPECT_EQ(nid[x][y].f, i);
    EXPECT_EQ(fourmi[i].e, vide) << "an ant placed on an object carries nothing";
  }
}

TEST_F(InitialiseNid, PairsNamingATakenCellAreDrawnAgain) {
  const Cases script_cases = concat({
      {{1, 1}, {1, 1}, {5, 7}},      // the second blue's first pair repeats the first blue's
      premieres_cases(10, n_b - 2),  // the other blues
      {{1, 1}, {5, 7}, {3, 20}},     // a red object is kept off both blue cells
      {{3, 20}, {4, 20}},            // and off a red one
      premieres_cases(40, n_r - 2),  // the other reds
      {{3, 20}},                     // ant 1 on a red object: accepted
      {{3, 20}, {1, 1}},             // ant 2 drawn onto ant 1, then onto a blue object
      premieres_cases(40, n_f - 2),  // the other ants, on red objects
  });
  auto script = sorties_pour_cases(script_cases);
  script.push_back(0);
  ScriptRandom(script);

  initialise_nid();

  EXPECT_EQ(ScriptedLeft(), 1u);
  EXPECT_EQ(nid[1][1].e, bleu);
  EXPECT_EQ(nid[5][7].e, bleu);
  EXPECT_EQ(nid[3][20].e, rouge);
  EXPECT_EQ(nid[4][20].e, rouge);
  EXPECT_EQ(nid[3][20].f, 1);
  EXPECT_EQ(nid[1][1].f, 2);
  EXPECT_TRUE(invariants_tenus());
}

TEST_F(InitialiseNid, SuccessiveNestsContinueOneStream) {
  SetRandSeed(4242);
  initialise_nid();
  const auto premier = photo_du_nid();
  initialise_nid();
  const auto second = photo_du_nid();
  EXPECT_NE(premier, second) << "a reset is no replay of the nest before it";

  SetRandSeed(4242);
  initialise_nid();
  EXPECT_EQ(photo_du_nid(), premier) << "the same seed builds the same nest";
}

}  // namespace
