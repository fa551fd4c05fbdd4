// The sheet tool's PDF: every sheet, and with --answers every key, as the
// pages of one document.
#ifndef QUORRIN_CLI_PDF_OUTPUT_H_
#define QUORRIN_CLI_PDF_OUTPUT_H_

#include "cli/options.h"

namespace quorrin::cli {

ExitStatus WritePdf(const Options& options);

}  // namespace quorrin::cli

#endif  // QUORRIN_CLI_PDF_OUTPUT_H_
