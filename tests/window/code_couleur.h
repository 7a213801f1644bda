// The twelve states a cell can show, in the legend's order, for tests that
// lay them out on the nest.
#pragma once

#include <QRect>

#include "dessine_case.h"
#include "nid_test_outils.h"
#include "simul.h"

struct EtatCase {
  t_etat objet;
  bool fourmi;
  t_etat charge;
  TColor brush, pen;
};

inline constexpr EtatCase etatsCase[12] = {
    {vide, false, vide, clWhite, clWhite}, {bleu, false, vide, clBlue, clWhite},
    {rouge, false, vide, clRed, clWhite},  {vide, true, vide, clWhite, clLime},
    {bleu, true, vide, clBlue, clLime},    {rouge, true, vide, clRed, clLime},
    {vide, true, bleu, clWhite, clBlue},   {vide, true, rouge, clWhite, clRed},
    {bleu, true, rouge, clBlue, clRed},    {rouge, true, bleu, clRed, clBlue},
    {bleu, true, bleu, clBlue, clBlue},    {rouge, true, rouge, clRed, clRed},
};

// Empties the nest and puts state i (0..11) on cell (i + 1, 10), with ant i + 1
// standing there when the state has one.
inline void poseEtatsCase() {
  nid_vide();
  for (int i = 0; i < 12; ++i) {
    const EtatCase& etat = etatsCase[i];
    nid[i + 1][10].e = etat.objet;
    if (etat.fourmi) pose_fourmi(static_cast<t_nf>(i + 1), i + 1, 10, etat.charge);
  }
}

// Row 10 of the nest is screen row 14.
inline int formeEtatCase(int i) { return 32 * 13 + i + 1; }
