// A legend symbol: one square drawn exactly like a cell of the nest view.
#pragma once

#include <QWidget>

#include "dessine_case.h"

class TSymbole : public QWidget {
  Q_OBJECT

 public:
  using enum TColor;

  explicit TSymbole(QWidget* parent = nullptr);

  TColor brushColor() const { return brush; }
  TColor penColor() const { return pen; }
  void setBrushColor(TColor couleur);
  void setPenColor(TColor couleur);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TColor brush = clWhite;
  TColor pen = clBlack;
};
