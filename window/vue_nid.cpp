/*
 * Keeps a fill and outline colour for each shape, and marks a shape when either colour changes.
 * Update repaints a marked shape at once, and painting clears the mark.
 */
#include "vue_nid.h"

#include <QPaintEvent>

QRect TVueNid::shapeRect(int k) {
  // k counts from 1 along each row: k = n_col + 2 gives column 2, row 2.
  const int colonne = (k - 1) % n_col + 1;
  const int ligne = (k - 1) / n_col + 1;
  return {poscol1 + cote * (colonne - 1), poslig1 + cote * (ligne - 1), cote, cote};
}

int TVueNid::shapeAt(int colonne, int ligne) { return n_col * (ligne - 1) + colonne; }

TVueNid::TVueNid(QWidget* parent) : QWidget(parent) {}

void TVueNid::setBrushColor(int k, TColor couleur) {
  // An unchanged colour marks nothing, so a later Update does not repaint this shape.
  if (formes[k].brush == couleur) return;
  formes[k].brush = couleur;
  marque(k);
}

void TVueNid::setPenColor(int k, TColor couleur) {
  if (formes[k].pen == couleur) return;
  formes[k].pen = couleur;
  marque(k);
}

void TVueNid::marque(int k) {
  formes[k].marquee = true;
  update(shapeRect(k));
}

void TVueNid::Update(int k) {
  if (formes[k].marquee) repaint(shapeRect(k));
}

// Paints the stored colours of the cells that the event's rectangle meets.
void TVueNid::paintEvent(QPaintEvent* event) {
  // Clipping to the grid keeps every column and row index computed below inside it.
  const QRect cases = event->rect() & QRect(poscol1, poslig1, n_col * cote, n_ln * cote);
  if (cases.isEmpty()) return;
  // Integer division turns a pixel into a cell: any pixel from poscol1 to poscol1 + cote - 1 lies
  // in column 1.
  const int c1 = (cases.left() - poscol1) / cote + 1;
  const int c2 = (cases.right() - poscol1) / cote + 1;
  const int l1 = (cases.top() - poslig1) / cote + 1;
  const int l2 = (cases.bottom() - poslig1) / cote + 1;

  QPainter painter(this);
  for (int ligne = l1; ligne <= l2; ++ligne) {
    for (int colonne = c1; colonne <= c2; ++colonne) {
      const int k = shapeAt(colonne, ligne);
      DessineCase(painter, shapeRect(k), formes[k].brush, formes[k].pen);
      formes[k].marquee = false;
    }
  }
}
