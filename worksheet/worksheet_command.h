// One sheet: the grid of clocks with their answer brackets and the name
// header, drawn as one job of one page on the current printer.
#ifndef QUORRIN_WORKSHEET_WORKSHEET_COMMAND_H_
#define QUORRIN_WORKSHEET_WORKSHEET_COMMAND_H_

#include <cstdint>
#include <vector>

#include "platform/printer.h"
#include "worksheet/pictures.h"
#include "worksheet/problem_time.h"

namespace quorrin {

// Beyond this many clocks a sheet would take hours to draw and exhaust
// memory long before it reached the printer, so it is refused up front.
inline constexpr int64_t kMaxClocksPerSheet = 10000;

struct WorksheetSettings {
  int32_t rows = 4;          // clocks down the page
  int32_t cols = 3;          // clocks across
  TimeModeSource time_mode;  // read afresh for every attempt at a time
};

// Reads the page size, works out the geometry, then prints the sheet. Gives
// back the clocks' times in clock-number order.
//
// Fails before any job opens with DivisionByZeroError for a zero count,
// with "問題数が多すぎます" for a grid over kMaxClocksPerSheet, and with the
// printer's own errors; a failure while drawing cancels the job it opened.
// Negative counts draw no clock and still print the name header.
std::vector<ProblemTime> PrintWorksheet(Printer& printer, const WorksheetSettings& settings,
                                        const SheetPictures& pictures, ProblemTimes& times);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_WORKSHEET_COMMAND_H_
