// A short code that holds everything one sheet of a class set is drawn
// from, so that a teacher can print that sheet and its key again from what
// the key says: a few characters a child's parent can read aloud over the
// phone, with two check characters that catch every mistyped character and
// every swap of two neighbours.
#ifndef QUORRIN_WORKSHEET_REPRINT_CODE_H_
#define QUORRIN_WORKSHEET_REPRINT_CODE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/paper.h"
#include "worksheet/lesson_plan.h"

namespace quorrin {

// One sheet as a class set prints it. The sheet's times follow from `seed`
// alone, with fresh recent times, so a sheet never depends on the sheets
// printed before it (worksheet/class_set.h).
struct SheetRecipe {
  uint32_t seed = 0;
  int32_t rows = 4;  // 1 or more
  int32_t cols = 3;
  int32_t mode = 5;  // 0 to 5, or -1 for no item chosen
  PaperSize paper = PaperSize::kA4;
  bool landscape = false;
  int32_t dpi = 600;
  // The printable area in device pixels, when given outright.
  std::optional<int32_t> page_width;
  std::optional<int32_t> page_height;
  LessonPlan lesson;
  friend bool operator==(const SheetRecipe&, const SheetRecipe&) = default;
};

// The 32 characters a code is written in: digits and capitals without
// 0, 1, I and O, which read alike.
inline constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";

// The recipe's code, in groups of four joined by "-": "K7QM-2XPA-9DRT".
// Every lesson choice is carried, each in as many bits as its values need,
// in the order LessonOptions() lists them. Throws Error for a recipe no
// code can hold (a count or mode out of range).
std::string EncodeReprintCode(const SheetRecipe& recipe);

// The recipe of a code as EncodeReprintCode wrote it. Spaces and "-" are
// ignored and small letters read as capitals. Throws Error, saying what is
// wrong, for a code that is not one: a character outside the alphabet, a
// failed check (a mistyped or swapped character), a wrong length.
SheetRecipe DecodeReprintCode(std::string_view code);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_REPRINT_CODE_H_
