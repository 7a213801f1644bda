/*
 * Builds test inputs for the model: generator outputs that steer integer draws and tire_case to
 * chosen values, hand-built nests and a column-major snapshot. invariants_tenus checks that cells
 * and ants name each other, that every index is in range, that perm is a permutation, and that the
 * object counts, on cells plus loads, stay n_b and n_r.
 */
#include "nid_test_outils.h"

#include "hasard.h"

std::uint32_t sortie_pour(std::uint32_t valeur, std::uint32_t n) {
  // Ceiling of valeur * 2^32 / n: for valeur 1 and n 2 this is 2^31, whose draw (2^31 * 2) >> 32
  // gives 1; valeur 0 gives output 0.
  return static_cast<std::uint32_t>(((std::uint64_t{valeur} << 32) + n - 1) / n);
}

std::vector<std::uint32_t> sorties_pour_cases(const std::vector<std::pair<int, int>>& cases) {
  std::vector<std::uint32_t> sorties;
  for (const auto& [x, y] : cases) {
    // x before y, and minus one, to mirror tire_case's two draws and its plus one.
    sorties.push_back(sortie_pour(x - 1, n_col));
    sorties.push_back(sortie_pour(y - 1, n_ln));
  }
  return sorties;
}

void nid_vide() {
  for (auto& colonne : nid) {
    for (auto& c : colonne) c = {vide, 0};
  }
  for (auto& a : fourmi) a = {};
  for (auto& p : perm) p = 0;
}

void pose_fourmi(t_nf i, int x, int y, t_etat charge) {
  // The cell the ant stood on before keeps its mark, and perm is not set.
  fourmi[i] = {};
  fourmi[i].x = static_cast<t_col>(x);
  fourmi[i].y = static_cast<t_ln>(y);
  fourmi[i].e = charge;
  fourmi[i].pt = 1;
  nid[x][y].f = i;
}

std::vector<std::pair<t_etat, t_nf>> photo_du_nid() {
  std::vector<std::pair<t_etat, t_nf>> photo;
  for (int x = 1; x <= n_col; ++x) {
    for (int y = 1; y <= n_ln; ++y) photo.emplace_back(nid[x][y].e, nid[x][y].f);
  }
  return photo;
}

testing::AssertionResult invariants_tenus() {
  int ants_on_cells = 0;
  int objets[3] = {};
  for (int x = 1; x <= n_col; ++x) {
    for (int y = 1; y <= n_ln; ++y) {
      const t_case& c = nid[x][y];
      // Each value is range-checked before it indexes objets, fourmi or nid, here and below.
      if (c.e > rouge) return testing::AssertionFailure() << "cell " << x << "," << y << " holds " << c.e;
      ++objets[c.e];
      if (c.f == 0) continue;
      ++ants_on_cells;
      if (c.f > n_f || fourmi[c.f].x != x || fourmi[c.f].y != y) {
        return testing::AssertionFailure() << "cell " << x << "," << y << " names ant " << int{c.f};
      }
    }
  }
  if (ants_on_cells != n_f) return testing::AssertionFailure() << ants_on_cells << " cells carry an ant";
  bool in_perm[n_f + 1] = {};
  for (int i = 1; i <= n_f; ++i) {
    const t_fourmi& a = fourmi[i];
    if (a.x < 1 || a.x > n_col || a.y < 1 || a.y > n_ln || a.pt < 1 || a.pt > n_mem) {
      return testing::AssertionFailure() << "ant " << i << " out of range";
    }
    if (nid[a.x][a.y].f != i) return testing::AssertionFailure() << "ant " << i << " is not on its cell";
    if (a.e > rouge) return testing::AssertionFailure() << "ant " << i << " carries " << a.e;
    ++objets[a.e];
    for (int m = 1; m <= n_mem; ++m) {
      if (a.mem[m] > rouge) return testing::AssertionFailure() << "ant " << i << " remembers " << a.mem[m];
    }
    if (perm[i] < 1 || perm[i] > n_f || in_perm[perm[i]]) {
      return testing::AssertionFailure() << "perm is no permutation at " << i;
    }
    in_perm[perm[i]] = true;
  }
  if (objets[bleu] != n_b || objets[rouge] != n_r) {
    return testing::AssertionFailure() << objets[bleu] << " blue and " << objets[rouge] << " red objects";
  }
  return testing::AssertionSuccess();
}
