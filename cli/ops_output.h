// The display-list output of the sheet tool.
#ifndef QUORRIN_CLI_OPS_OUTPUT_H_
#define QUORRIN_CLI_OPS_OUTPUT_H_

#include "cli/options.h"

namespace quorrin::cli {

// Every record is written as it is made, so memory stays flat however large
// the grid. Each sheet, and each key, is a piece of the output target: a
// page that fails is cut off a file again, leaving the pages before it
// intact; a file is only made once a page has succeeded. A stream cannot
// take bytes back (output_target.h).
ExitStatus WriteOps(const Options& options);

}  // namespace quorrin::cli

#endif  // QUORRIN_CLI_OPS_OUTPUT_H_
