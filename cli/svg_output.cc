/*
 * Writes the sheets as SVG files through WritePageFiles, with sheet.svg as the default name.
 */
#include "cli/svg_output.h"

#include "cli/file_output.h"
#include "platform/svg_printer.h"

namespace quorrin::cli {

ExitStatus WriteSvg(const Options& options) {
  return WritePageFiles<SvgPrinter>(options, "sheet.svg", "document");
}

}  // namespace quorrin::cli
