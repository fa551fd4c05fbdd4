/*
 * Closes a ScopedPrinter's handle, keeping winspool.h to this file.
 */
#include "platform/win32/gdi_handles_win32.h"

#include <winspool.h>

namespace quorrin {

void PrinterCloser::operator()(HANDLE printer) const noexcept { ClosePrinter(printer); }

}  // namespace quorrin
