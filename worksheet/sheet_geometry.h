// The lengths one sheet is drawn with, in device pixels of the printable
// area, and where each clock stands.
#ifndef QUORRIN_WORKSHEET_SHEET_GEOMETRY_H_
#define QUORRIN_WORKSHEET_SHEET_GEOMETRY_H_

#include <cstdint>

#include "platform/canvas.h"

namespace quorrin {

struct SheetGeometry {
  int32_t w = 0;  // layout width: the page width
  int32_t h = 0;  // layout height: ten elevenths of the page height
  int32_t t = 0;  // top band above the first row
  int32_t m = 0;  // side margin, also kept between neighbouring dials
  int32_t s = 0;  // answer band: what a row's share of h leaves the dial
  int32_t a = 0;  // largest radius a row's height allows
  int32_t b = 0;  // largest radius a column's width allows
  int32_t r = 0;  // clock radius, the same for every clock
  int32_t u = 0;  // minute-tick length and unit of the hand lengths
  int32_t n = 0;  // side of a numeral square
  int32_t p = 0;  // column pitch
  int32_t q = 0;  // row pitch
  friend bool operator==(const SheetGeometry&, const SheetGeometry&) = default;
};

// Throws DivisionByZeroError when rows or cols is 0. Negative counts are
// computed with as they are; the lengths then come out zero or negative.
SheetGeometry ComputeSheetGeometry(int32_t page_width, int32_t page_height, int32_t rows,
                                   int32_t cols);

// The centre of the clock in row and column, both counted from 1.
Point CellCentre(const SheetGeometry& g, int32_t row, int32_t column);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_SHEET_GEOMETRY_H_
