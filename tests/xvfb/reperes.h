// Where the main window's parts lie, in the window's own coordinates. They
// are read from a TForm1 laid out on the test's display without being
// mapped: same display, font and style as the real program, so the same
// geometry.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

#include "vue_nid.h"

inline constexpr int nsymboles = 12;

struct Reperes {
  QSize fenetre;
  QPoint menuUnTemps;  // centres of the menu items and of the tabs
  QPoint menuUnMillion;
  QPoint ongletNid;
  QPoint ongletSymboles;
  std::array<QRect, TVueNid::nformes + 1> formes;  // shape k's square; entry 0 unused
  std::array<QRect, nsymboles + 1> symboles;       // Symb1..Symb12; entry 0 unused
};

Reperes lit_reperes();
