#include <gtest/gtest.h>

#include <vector>

#include "hasard.h"
#include "nid_test_outils.h"
#include "simul.h"

namespace {

// Twelve ants far apart on an empty nest: each takes exactly one draw, below
// 4, and the j-th ant to move goes in direction j mod 4 (right, up, left,
// down), so the ants' final cells tell in which order they moved.
class UnTemps : public SansScript {
 protected:
  void SetUp() override {
    SansScript::SetUp();
    nid_vide();
    for (int i = 1; i <= n_f; ++i) {
      pose_fourmi(static_cast<t_nf>(i), depart(i).first, depart(i).second);
      perm[i] = static_cast<t_nf>(i);
    }
  }

  static std::pair<int, int> depart(int i) { return {3 + 5 * ((i - 1) % 6), i <= 6 ? 5 : 15}; }

  static std::pair<int, int> arrivee(int i, int j) {
    static constexpr int dx[] = {1, 0, -1, 0};
    static constexpr int dy[] = {0, 1, 0, -1};
    return {depart(i).first + dx[j % 4], depart(i).second + dy[j % 4]};
  }

  // One time step whose eleven position draws all take the given output.
  static void un_temps_avec(std::uint32_t position) {
    std::vector<std::uint32_t> script;
    for (int j = 0; j < n_f - 1; ++j) {
      script.push_back(position);
      script.push_back(sortie_pour(j % 4, 4));
    }
    script.push_back(sortie_pour((n_f - 1) % 4, 4));
    ScriptRandom(script);
    un_temps();
    EXPECT_EQ(ScriptedLeft(), 0u);
  }

  void verifie(const std::vector<int>& ordre, const std::vector<int>& perm_attendue) {
    for (int j = 0; j < n_f; ++j) {
      const int i = ordre[j];
      EXPECT_EQ(std::pair(int{fourmi[i].x}, int{fourmi[i].y}), arrivee(i, j)) << "ant " << i;
    }
    EXPECT_EQ(std::vector<int>(perm + 1, perm + n_f + 1), perm_attendue);
  }
};

TEST_F(UnTemps, LargestPositionDrawsKeepTheOrder) {
  un_temps_avec(0xffffffffu);
  verifie({12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
}

TEST_F(UnTemps, ZeroPositionDrawsRotateTheOrderAndCarryOver) {
  un_temps_avec(0);
  verifie({1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1});

  for (int i = 1; i <= n_f; ++i) {
    nid[fourmi[i].x][fourmi[i].y].f = 0;
    pose_fourmi(static_cast<t_nf>(i), depart(i).first, depart(i).second);
  }
  un_temps_avec(0);
  verifie({2, 1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3}, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2});
}

}  // namespace
