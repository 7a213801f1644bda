// The nest's size, its population and the geometry of the grid of cells on
// screen; decimal text of a 32-bit integer.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int n_col = 32;  // nest columns
inline constexpr int n_ln = 23;   // nest rows
inline constexpr int n_b = 30;    // blue objects
inline constexpr int n_r = 34;    // red objects
inline constexpr int n_f = 12;    // ants

inline constexpr int cote = 32;     // side of a cell on screen, in pixels
inline constexpr int poscol1 = 40;  // left edge of column 1, in pixels
inline constexpr int poslig1 = 10;  // top edge of the top row, in pixels
inline constexpr int ncell = 768;   // cells the nest page carries; 736 are shown

// Plain decimal text: digits, a leading '-' when negative, nothing else.
std::string LongIntStr(std::int32_t N);
