#include "simul.h"

#include "hasard.h"

t_case nid[n_col + 1][n_ln + 1];
t_fourmi fourmi[n_f + 1];
t_nf perm[n_f + 1];

namespace {

struct t_pos {
  t_col x;
  t_ln y;
};

// Working state of one ant's step: the memory's write index, kept here
// while the ant explores and stored back once, and the free neighbours.
struct t_pas {
  t_etat* mem;
  t_mem pt;
  std::uint8_t n_d;
  t_pos dest[4 + 1] = {};  // entries 1..n_d
};

t_pos tire_case() {
  const auto x = static_cast<t_col>(Random(n_col) + 1);
  const auto y = static_cast<t_ln>(Random(n_ln) + 1);
  return {x, y};
}

void vide_nid() {
  for (int x = 1; x <= n_col; ++x) {
    for (int y = 1; y <= n_ln; ++y) {
      nid[x][y].e = vide;
      nid[x][y].f = 0;
    }
  }
}

// A pair that names a cell holding an object is drawn again.
void place_objets(t_etat sorte, int nombre) {
  for (int n = 0; n < nombre; ++n) {
    t_pos c = tire_case();
    while (nid[c.x][c.y].e != vide) c = tire_case();
    nid[c.x][c.y].e = sorte;
  }
}

// A pair that names a cell holding an ant is drawn again; objects don't matter.
void place_fourmis() {
  for (t_nf i = 1; i <= n_f; ++i) {
    t_pos c = tire_case();
    while (nid[c.x][c.y].f != 0) c = tire_case();
    nid[c.x][c.y].f = i;
    t_fourmi& a = fourmi[i];
    a.x = c.x;
    a.y = c.y;
    a.e = vide;
    for (int m = 1; m <= n_mem; ++m) a.mem[m] = vide;
    a.pt = 1;
    perm[i] = i;
  }
}

void memorise(t_pas& pas, int x, int y) {
  pas.mem[pas.pt] = nid[x][y].e;
  pas.pt = pas.pt == n_mem ? 1 : pas.pt + 1;
}

void explore_case(t_pas& pas, int x, int y) {
  memorise(pas, x, y);
  if (nid[x][y].f == 0) pas.dest[++pas.n_d] = {static_cast<t_col>(x), static_cast<t_ln>(y)};
}

double frequence(const t_etat* mem, t_etat sorte) {
  int v = 0;
  for (int m = 1; m <= n_mem; ++m) v += mem[m] == sorte;
  return v / double{n_mem};
}

double carre(double p) { return p * p; }

// The draw is taken whatever the probability, zero included.
void decide(t_fourmi& a, t_case& c) {
  if (c.e != vide && a.e == vide) {
    const double p = p_ramasse(frequence(a.mem, c.e));
    if (Random() < p) {
      a.e = c.e;
      c.e = vide;
    }
  } else if (c.e == vide && a.e != vide) {
    const double p = p_depose(frequence(a.mem, a.e));
    if (Random() < p) {
      c.e = a.e;
      a.e = vide;
    }
  }
}

}  // namespace

double p_ramasse(double frequence) { return carre(k_p / (k_p + frequence)); }

double p_depose(double frequence) { return carre(frequence / (frequence + k_m)); }

void initialise_nid() {
  vide_nid();
  place_objets(bleu, n_b);
  place_objets(rouge, n_r);
  place_fourmis();
}

void un_pas_fourmi(t_nf i) {
  t_fourmi& a = fourmi[i];
  const int x0 = a.x;
  const int y0 = a.y;
  t_pas pas{.mem = a.mem, .pt = a.pt, .n_d = 0};
  // Right, up, left, down on screen; the nest does not wrap around.
  if (x0 < n_col) explore_case(pas, x0 + 1, y0);
  if (y0 < n_ln) explore_case(pas, x0, y0 + 1);
  if (x0 > 1) explore_case(pas, x0 - 1, y0);
  if (y0 > 1) explore_case(pas, x0, y0 - 1);
  a.pt = pas.pt;
  if (pas.n_d == 0) return;

  const auto q = Random(pas.n_d) + 1;
  const auto [x, y] = pas.dest[q];
  a.x = x;
  a.y = y;
  nid[x0][y0].f = 0;
  nid[x][y].f = i;
  decide(a, nid[x][y]);
}

// Fisher-Yates from the top; each ant steps as soon as its place is drawn.
void un_temps() {
  for (std::uint16_t i = n_f; i >= 2; --i) {
    const auto va = Random(i) + 1;
    const t_nf ech = perm[va];
    perm[va] = perm[i];
    perm[i] = ech;
    un_pas_fourmi(ech);
  }
  un_pas_fourmi(perm[1]);
}
