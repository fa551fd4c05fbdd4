/*
 * Prints the window's sheet by handing PrintSheetPage the default plan and, for each clock, the
 * time ProblemTimes chooses with the settings' time mode, the minute passed through unchanged.
 */
#include "worksheet/worksheet_command.h"

#include "worksheet/sheet_page.h"

namespace quorrin {

std::vector<ProblemTime> PrintWorksheet(Printer& printer, const WorksheetSettings& settings,
                                        const SheetPictures& pictures, ProblemTimes& times) {
  return PrintSheetPage(printer, settings, pictures, {},
                        [&](int32_t clock_number, int32_t& minute) {
                          return times.ChooseProblemTime(clock_number, settings.time_mode, minute);
                        });
}

}  // namespace quorrin
