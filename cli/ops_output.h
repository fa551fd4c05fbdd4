// The display-list output of the sheet tool.
#ifndef QUORRIN_CLI_OPS_OUTPUT_H_
#define QUORRIN_CLI_OPS_OUTPUT_H_

#include "cli/options.h"

namespace quorrin::cli {

// Each sheet is written whole once it has succeeded, so a failing sheet
// leaves the ones before it intact and adds nothing of its own; a file is
// only made once there is a sheet to put in it.
ExitStatus WriteOps(const Options& options);

}  // namespace quorrin::cli

#endif  // QUORRIN_CLI_OPS_OUTPUT_H_
