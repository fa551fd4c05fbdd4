// The sheet tool's SVG documents.
#ifndef QUORRIN_CLI_SVG_OUTPUT_H_
#define QUORRIN_CLI_SVG_OUTPUT_H_

#include "cli/options.h"

namespace quorrin::cli {

// One SVG document a sheet, named as the PNG pictures are: sheet.svg,
// sheet-2.svg, ..., with keys as sheet-answers.svg; on standard output and
// pipes the documents follow one another.
ExitStatus WriteSvg(const Options& options);

}  // namespace quorrin::cli

#endif  // QUORRIN_CLI_SVG_OUTPUT_H_
