/*
 * Keeps a fill and an outline colour, schedules a repaint when either is set, and paints its whole
 * rect with DessineCase.
 */
#include "symbole.h"

TSymbole::TSymbole(QWidget* parent) : QWidget(parent) {}

void TSymbole::setBrushColor(TColor couleur) {
  brush = couleur;
  update();
}

void TSymbole::setPenColor(TColor couleur) {
  pen = couleur;
  update();
}

void TSymbole::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DessineCase(painter, rect(), brush, pen);
}
