// The nest, the colony and the moving order, and the rules that change them:
// a new random nest, one ant's step and the time step of all ants.
#pragma once

#include <cstdint>

#include "defpixel.h"

inline constexpr int n_mem = 45;    // entries of an ant's memory
inline constexpr double k_p = 0.1;  // pick-up parameter
inline constexpr double k_m = 0.1;  // drop parameter

// What lies on a cell, what an ant carries or what it remembers of a cell.
enum t_etat : std::uint32_t { vide = 0, bleu = 1, rouge = 2 };

using t_col = std::uint8_t;  // 1..n_col, 1 the left column
using t_ln = std::uint8_t;   // 1..n_ln, 1 the bottom row
using t_nf = std::uint8_t;   // 0..n_f, 0 no ant
using t_mem = std::uint8_t;  // 1..n_mem

struct t_case {
  t_etat e;  // the object on the cell
  t_nf f;    // the ant standing on it
};

struct t_fourmi {
  t_col x;
  t_ln y;
  t_etat e;               // the load
  t_etat mem[n_mem + 1];  // entries 1..n_mem, written cyclically
  t_mem pt;               // the entry written next
};

// All indices are 1-based; entry 0 of each dimension is never used.
extern t_case nid[n_col + 1][n_ln + 1];  // nid[x][y]
extern t_fourmi fourmi[n_f + 1];
extern t_nf perm[n_f + 1];

// Clears the nest, scatters the objects and the ants at random, and resets
// the ants and the moving order.
void initialise_nid();

// Ant i explores its neighbours, moves to a free one and may pick up or drop
// an object on the cell that it enters.
void un_pas_fourmi(t_nf i);

// Every ant takes one step, in an order reshuffled as it goes.
void un_temps();

// The chance that an unloaded ant picks up an object whose kind has the
// given frequency in its memory, and that a loaded one drops its load.
double p_ramasse(double frequence);
double p_depose(double frequence);
