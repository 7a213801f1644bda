// The nest page's grid: 32 x 23 cells drawn by one widget, which keeps for
// each cell the fill and outline colours last written. Writing a cell the
// colour it already has does nothing; writing another marks the cell, and
// Update paints a marked cell at once, without the event loop.
#pragma once

#include <QRect>
#include <QWidget>
#include <array>

#include "defpixel.h"
#include "dessine_case.h"

class TVueNid : public QWidget {
  Q_OBJECT

 public:
  static constexpr int nformes = n_col * n_ln;

  // The cells and the margins above and to the left of them, in the page's
  // coordinates; the view covers it, so both coordinates agree.
  static constexpr QRect grille{0, 0, poscol1 + n_col* cote, poslig1 + n_ln* cote};

  // Shape k (1..nformes) stands in screen column (k-1) mod 32 + 1 and screen
  // row (k-1) div 32 + 1, counted from the top left.
  static QRect shapeRect(int k);
  static int shapeAt(int colonne, int ligne);

  explicit TVueNid(QWidget* parent = nullptr);

  TColor brushColor(int k) const { return formes[k].brush; }
  TColor penColor(int k) const { return formes[k].pen; }
  void setBrushColor(int k, TColor couleur);
  void setPenColor(int k, TColor couleur);
  void Update(int k);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Forme {
    TColor brush = clWhite;
    TColor pen = clBlack;
    bool marquee = false;
  };

  void marque(int k);

  std::array<Forme, nformes + 1> formes{};  // entry 0 unused
};
