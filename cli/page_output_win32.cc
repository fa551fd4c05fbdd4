// The sheet tool's outputs from the Windows backend: printing through GDI
// (printing.cc), and no page formats of its own. PNG comes from the Qt
// backend, which the Windows build does not have.
#include "cli/page_output.h"

namespace quorrin::cli {

std::span<const OutputFormat> BackendFormats() { return {}; }

// GDI needs nothing started.
std::shared_ptr<void> StartPrintSupport() { return nullptr; }

}  // namespace quorrin::cli
