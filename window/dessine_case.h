// How one cell of the nest looks on screen: a square whose 6-pixel border
// has the outline colour around a fill in the fill colour. The nest view and
// the legend's symbols both draw their squares with DessineCase.
#pragma once

#include <QPainter>
#include <QRect>
#include <QRgb>
#include <cstdint>

enum TColor : std::uint8_t { clWhite, clBlue, clRed, clLime, clBlack };

inline constexpr QRgb colorTable[] = {
    0xffffff,  // clWhite
    0x0000ff,  // clBlue
    0xff0000,  // clRed
    0x00ff00,  // clLime
    0x000000,  // clBlack
};

inline constexpr int largeurBord = 6;

void DessineCase(QPainter& painter, const QRect& carre, TColor brush, TColor pen);
