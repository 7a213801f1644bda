/*
 * Paints the whole square in the outline colour, then covers its inset with the fill colour.
 */
#include "dessine_case.h"

void DessineCase(QPainter& painter, const QRect& carre, TColor brush, TColor pen) {
  painter.fillRect(carre, QColor(colorTable[pen]));
  const int b = largeurBord;
  painter.fillRect(carre.adjusted(b, b, -b, -b), QColor(colorTable[brush]));
}
