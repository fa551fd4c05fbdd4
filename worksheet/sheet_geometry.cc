#include "worksheet/sheet_geometry.h"

#include "worksheet/int32.h"

namespace quorrin {

// Every formula keeps its order of operations: a division written before a
// multiplication truncates first, and moving it would move pixels.
SheetGeometry ComputeSheetGeometry(int32_t page_width, int32_t page_height, int32_t rows,
                                   int32_t cols) {
  const I32 w = page_width;
  const I32 h = (I32(page_height) * 10) / 11;
  const I32 t = h / 10;
  const I32 m = w / 20;
  const I32 row_share = h / rows;
  const I32 s = (7 * row_share) / 25;
  const I32 a = (row_share - s) / 2;
  const I32 b = ((w - (I32(cols) + 1) * m) / cols) / 2;
  const I32 r = Min(a, b);
  return {
      .w = w.value(),
      .h = h.value(),
      .t = t.value(),
      .m = m.value(),
      .s = s.value(),
      .a = a.value(),
      .b = b.value(),
      .r = r.value(),
      .u = (r / 20).value(),
      .n = (r / 6).value(),
      // Only the two outer margins come off the pitch; b kept cols + 1.
      .p = ((w - 2 * m) / cols).value(),
      .q = ((h - m) / rows).value(),
  };
}

Point CellCentre(const SheetGeometry& g, int32_t row, int32_t column) {
  const I32 p = g.p;
  const I32 q = g.q;
  return {
      .x = (p * (I32(column) - 1) + p / 2 + g.m).value(),
      .y = (q * (I32(row) - 1) + g.t + g.r + (7 * I32(g.s)) / 25).value(),
  };
}

}  // namespace quorrin
