// Helpers for the model's tests: scripted draws, hand-made nests and the
// model's invariants.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "hasard.h"
#include "simul.h"

// The smallest generator output whose integer draw below n gives valeur.
std::uint32_t sortie_pour(std::uint32_t valeur, std::uint32_t n);

// The outputs that make a nest's placement draws name these cells.
std::vector<std::uint32_t> sorties_pour_cases(const std::vector<std::pair<int, int>>& cases);

// A nest with no object and no ant, every ant off the nest, perm zero.
void nid_vide();

// Puts ant i on (x, y) with the given load, an all-vide memory and pt 1.
void pose_fourmi(t_nf i, int x, int y, t_etat charge = vide);

// Every cell's object and ant, column by column.
std::vector<std::pair<t_etat, t_nf>> photo_du_nid();

testing::AssertionResult invariants_tenus();

// Clears any scripted output left over, before and after each test.
class SansScript : public testing::Test {
 protected:
  void SetUp() override { ScriptRandom({}); }
  void TearDown() override { ScriptRandom({}); }
};
