// Reading a screenshot of the main window: the fill and outline colours of
// the squares drawn like cells, the nest's grid and the legend.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <array>
#include <ostream>
#include <string>

#include "reperes.h"
#include "vue_nid.h"

enum class Teinte { blanc, bleu, rouge, vert };

std::ostream& operator<<(std::ostream& os, Teinte t);

struct Carre {
  Teinte fond;
  Teinte bord;
  bool operator==(const Carre&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Carre& c);

// A square reads when its 6-pixel border is all of one of the four colours
// and so is everything inside it; otherwise defaut tells which pixel broke
// the rule.
struct LectureCarre {
  Carre carre{};
  std::string defaut;
};

LectureCarre lit_carre(const QImage& image, const QRect& carre);

struct Grille {
  std::array<Carre, TVueNid::nformes + 1> formes{};  // entry 0 unused
  std::string defaut;                                // the first shape that did not read
};

Grille lit_grille(const QImage& image, const Reperes& reperes);

// The grid read and shows a state of the nest: no lime fill, one ant per
// outline that is not white, and every object either lying on a cell or
// carried (so on screen, blue fills and blue outlines make 30, red 34).
testing::AssertionResult grille_coherente(const Grille& grille);

int fonds(const Grille& grille, Teinte t);
int bords(const Grille& grille, Teinte t);

// Neighbour shapes, side by side or one above the other, whose fills are
// both blue or both red.
int paires_semblables(const Grille& grille);

// The grid after can follow the one before by a single time step: each
// ant moved at most one shape, and only the shapes that ants stepped onto
// changed their fill.
testing::AssertionResult un_temps_apres(const Grille& avant, const Grille& apres);

// Every legend symbol shows its own fill and outline.
testing::AssertionResult legende_visible(const QImage& image, const Reperes& reperes);
