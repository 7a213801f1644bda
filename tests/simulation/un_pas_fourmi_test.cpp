/*
 * Tests one ant's step on hand-built nests with scripted draws: which neighbours are explored and
 * in what order, how each is written into memory, which free one a draw chooses, that a blocked
 * ant draws nothing, and the pick-up and drop rule at the exact edge outputs. pas_avec counts the
 * outputs taken, so each case also pins how many draws a step makes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "hasard.h"
#include "nid_test_outils.h"
#include "simul.h"

namespace {

using Case = std::pair<int, int>;

class UnPasFourmi : public SansScript {
 protected:
  void SetUp() override {
    SansScript::SetUp();
    nid_vide();
  }

  // Runs ant 1's step on the scripted outputs; returns how many it took.
  static std::size_t pas_avec(std::vector<std::uint32_t> script) {
    script.push_back(0);  // a sentinel: drawing it means one draw too many
    ScriptRandom(script);
    un_pas_fourmi(1);
    // Outputs taken: the given script's length when the step drew exactly those, one more if it
    // reached the sentinel.
    return script.size() - ScriptedLeft();
  }
};

// The neighbours of a start, in the order they are explored.
const struct {
  // Up is y + 1, since row 1 is the bottom; starts on an edge or corner lose the neighbours that
  // would fall off the nest.
  Case depart;
  std::vector<Case> voisins;
} explorations[] = {
    {{1, 1}, {{2, 1}, {1, 2}}},
    {{32, 23}, {{31, 23}, {32, 22}}},
    {{32, 1}, {{32, 2}, {31, 1}}},
    {{1, 23}, {{2, 23}, {1, 22}}},
    {{1, 10}, {{2, 10}, {1, 11}, {1, 9}}},
    {{16, 23}, {{17, 23}, {15, 23}, {16, 22}}},
    {{10, 10}, {{11, 10}, {10, 11}, {9, 10}, {10, 9}}},
};

TEST_F(UnPasFourmi, ExploresNeighboursInOrderIntoMemoryAndWaitsWhenAllAreTaken) {
  for (const auto& [depart, voisins] : explorations) {
    for (std::size_t j = 0; j < voisins.size(); ++j) {
      nid_vide();
      pose_fourmi(1, depart.first, depart.second);
      for (std::size_t k = 0; k < voisins.size(); ++k) {
        pose_fourmi(static_cast<t_nf>(k + 2), voisins[k].first, voisins[k].second);
      }
      nid[voisins[j].first][voisins[j].second].e = bleu;  // the object under an ant is remembered

      EXPECT_EQ(pas_avec({}), 0u) << "an ant that cannot move takes no draw";

      const t_fourmi& a = fourmi[1];
      EXPECT_EQ(std::pair(int{a.x}, int{a.y}), depart);
      EXPECT_EQ(nid[depart.first][depart.second].f, 1);
      // Every neighbour is still written to memory, so pt moves one past the neighbour count, and
      // the object under the j-th neighbour lands at entry j + 1.
      EXPECT_EQ(a.pt, voisins.size() + 1);
      for (std::size_t m = 1; m <= voisins.size(); ++m) {
        EXPECT_EQ(a.mem[m], m == j + 1 ? bleu : vide) << "start " << depart.first << "," << depart.second;
      }
    }
  }
}

TEST_F(UnPasFourmi, DrawKMovesToTheKthFreeNeighbour) {
  for (const auto& [depart, voisins] : explorations) {
    const auto n = static_cast<std::uint32_t>(voisins.size());
    for (std::uint32_t k = 0; k < n; ++k) {
      nid_vide();
      pose_fourmi(1, depart.first, depart.second);

      // sortie_pour(k, n) makes Random(n) return k, which picks dest[k + 1]; for n 4 and k 2 the
      // output is 2^31, and (2^31 * 4) >> 32 is 2.
      EXPECT_EQ(pas_avec({sortie_pour(k, n)}), 1u);

      const Case arrivee = voisins[k];
      EXPECT_EQ(std::pair(int{fourmi[1].x}, int{fourmi[1].y}), arrivee);
      EXPECT_EQ(nid[depart.first][depart.second].f, 0);
      EXPECT_EQ(nid[arrivee.first][arrivee.second].f, 1);
    }
  }
}

TEST_F(UnPasFourmi, FreeNeighboursKeepExplorationOrder) {
  const struct {
    std::uint32_t sortie;
    Case arrivee;
  } cases[] = {
      {sortie_pour(0, 2), {9, 10}},  // left
      {sortie_pour(1, 2), {10, 9}},  // down
      {0xffffffffu, {10, 9}},
  };
  // Right and up hold ants, so the free list is left, then down, and the largest output picks its
  // last entry.
  for (const auto& c : cases) {
    nid_vide();
    pose_fourmi(1, 10, 10);
    pose_fourmi(2, 11, 10);
    pose_fourmi(3, 10, 11);
    EXPECT_EQ(pas_avec({c.sortie}), 1u);
    EXPECT_EQ(std::pair(int{fourmi[1].x}, int{fourmi[1].y}), c.arrivee);
  }
}

TEST_F(UnPasFourmi, OneFreeNeighbourStillTakesItsDraw) {
  pose_fourmi(1, 1, 1);
  pose_fourmi(2, 2, 1);
  // Random(1) is still called and takes an output, although every output gives 0.
  EXPECT_EQ(pas_avec({0xffffffffu}), 1u);
  EXPECT_EQ(fourmi[1].x, 1);
  EXPECT_EQ(fourmi[1].y, 2);
}

TEST_F(UnPasFourmi, MemoryWrapsAround) {
  pose_fourmi(1, 10, 10);
  pose_fourmi(2, 11, 10);
  pose_fourmi(3, 10, 11);
  pose_fourmi(4, 9, 10);
  pose_fourmi(5, 10, 9);
  nid[11][10].e = bleu;
  nid[10][11].e = rouge;
  nid[10][9].e = bleu;
  fourmi[1].mem[1] = rouge;
  fourmi[1].mem[3] = rouge;
  fourmi[1].pt = 44;

  // All four neighbours hold ants, so there is no draw; the writes land at entries 44, 45, 1 and 2
  // for right, up, left and down, overwriting the preset red at entry 1 and leaving entry 3 alone.
  pas_avec({});

  const t_fourmi& a = fourmi[1];
  EXPECT_EQ(a.mem[44], bleu);
  EXPECT_EQ(a.mem[45], rouge);
  EXPECT_EQ(a.mem[1], vide);
  EXPECT_EQ(a.mem[2], bleu);
  EXPECT_EQ(a.mem[3], rouge) << "entries beyond the four writes are untouched";
  EXPECT_EQ(a.pt, 3);
}

// Ant 1 at (10, 10) can only move right, onto (11, 10); its other
// neighbours hold ants standing on the given objects.
struct Scene {
  t_etat charge;
  t_etat entree;       // the object on (11, 10)
  t_etat sous_autres;  // the object under the other three neighbours
  int deja_vus;        // entries 5..45 of memory that hold souvenir
  t_etat souvenir;
};

void monte(const Scene& s) {
  nid_vide();
  pose_fourmi(1, 10, 10, s.charge);
  pose_fourmi(2, 10, 11);
  pose_fourmi(3, 9, 10);
  pose_fourmi(4, 10, 9);
  nid[11][10].e = s.entree;
  nid[10][11].e = nid[9][10].e = nid[10][9].e = s.sous_autres;
  // Entries from 5 on are out of reach of the four writes at 1..4, so the step adds the entered
  // cell and the other three to these; in the v=45 cases that is 41 + 1 + 3.
  for (int m = 5; m < 5 + s.deja_vus; ++m) fourmi[1].mem[m] = s.souvenir;
}

TEST_F(UnPasFourmi, PicksUpOrDropsOnlyOnTheEnteredCellByTheRule) {
  const struct {
    const char* cas;
    Scene scene;
    std::vector<std::uint32_t> reels;  // the real draw, when one is taken
    t_etat charge_apres, entree_apres;
  } cases[] = {
      {"unloaded onto an empty cell", {vide, vide, bleu, 41, bleu}, {}, vide, vide},
      {"loaded onto an object", {rouge, bleu, vide, 41, rouge}, {}, rouge, bleu},
      {"pick-up below p", {vide, bleu, vide, 0, vide}, {0}, bleu, vide},
      // v = 1: accepted exactly when u * 121 < 81 * 2^32.
      {"pick-up at v=1, last accepted", {vide, rouge, bleu, 41, bleu}, {2875143396u}, rouge, vide},
      {"pick-up at v=1, first refused", {vide, rouge, bleu, 41, bleu}, {2875143397u}, vide, rouge},
      // v = 45: accepted exactly when u * 99^2 < 81 * 2^32.
      {"pick-up at v=45, last accepted", {vide, bleu, bleu, 41, bleu}, {35495597u}, bleu, vide},
      {"pick-up at v=45, first refused", {vide, bleu, bleu, 41, bleu}, {35495598u}, vide, bleu},
      {"no drop without a memory of the load", {bleu, vide, rouge, 41, rouge}, {0}, bleu, vide},
      // v = 44: accepted exactly when u * 97^2 < 4 * 44^2 * 2^32.
      {"drop at v=44, last accepted", {rouge, vide, rouge, 41, rouge}, {3534937479u}, vide, rouge},
      {"drop at v=44, first refused", {rouge, vide, rouge, 41, rouge}, {3534937480u}, rouge, vide},
      // v = 1: accepted exactly when u * 11^2 < 4 * 2^32.
      {"drop at v=1, last accepted", {bleu, vide, vide, 1, bleu}, {141982389u}, vide, bleu},
      {"drop at v=1, first refused", {bleu, vide, vide, 1, bleu}, {141982390u}, bleu, vide},
  };
  for (const auto& c : cases) {
    monte(c.scene);
    // The first output feeds Random(1) for the one free neighbour; any real draw follows it.
    std::vector<std::uint32_t> script = {0};
    script.insert(script.end(), c.reels.begin(), c.reels.end());

    // Equal to the script's length: a real draw is taken exactly when the case lists one, even at
    // probability zero.
    EXPECT_EQ(pas_avec(script), script.size()) << c.cas;

    EXPECT_EQ(fourmi[1].x, 11) << c.cas;
    EXPECT_EQ(fourmi[1].e, c.charge_apres) << c.cas;
    EXPECT_EQ(nid[11][10].e, c.entree_apres) << c.cas;
    // The decision never touches the start cell.
    EXPECT_EQ(nid[10][10].e, vide) << c.cas;
  }
}

}  // namespace
