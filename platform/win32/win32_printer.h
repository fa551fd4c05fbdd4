// The real printer on Windows: a printer of the print spooler, drawn on
// through GDI.
#ifndef QUORRIN_PLATFORM_WIN32_WIN32_PRINTER_H_
#define QUORRIN_PLATFORM_WIN32_WIN32_PRINTER_H_

#include <windows.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/printer_choice.h"
#include "platform/system_printer.h"
#include "platform/win32/gdi_handles_win32.h"
#include "platform/win32/gdi_surface_win32.h"

namespace quorrin {

// Prints on the system's default printer until Choose() or SelectPrinter()
// picks another. The page size is GetDeviceCaps(HORZRES, VERTRES) on a
// context made with the current device settings, made afresh each time it
// is read; so is the job's context.
//
// Failures, all PrinterError:
// - "デフォルトプリンタが存在しません" when nothing was chosen and the system
//   has no default printer; the system's own text when it cannot say;
// - "選択したプリンタは有効ではありません" when the printer cannot be opened
//   (a chosen printer that has gone, say);
// - the system's own text (FormatMessageW) when StartDoc, EndPage or EndDoc
//   fails: a job the spooler refused is never reported as printed.
//
// A job is one StartDocW with an empty document name, one StartPage and
// EndPage, and EndDoc; a cancelled one goes through AbortDoc. While it is
// open GDI calls its abort procedure, which runs the printer's own
// (Printer::SetAbortProc) so that waiting messages are handled, and always
// asks GDI to go on.
class Win32Printer final : public SystemPrinter {
 public:
  Win32Printer();
  ~Win32Printer() override;

  // A choice's `settings` is the DEVMODEW that the dialog gave, kept
  // whole; without it the printer's own defaults with the choice's
  // orientation, and its paper when it gives a size (ApplyChoiceToDevMode).
  // SelectPrinter takes a device name. CurrentChoice gives the default
  // printer's settings in `settings`, and throws as reading the page size
  // does.
  void Choose(const PrinterChoice& choice) override;
  void SelectPrinter(const std::string& device) override;
  PrinterChoice CurrentChoice() const override;

 protected:
  int32_t QueryPageWidth() override;
  int32_t QueryPageHeight() override;
  Surface& OpenJob() override;
  void CloseJob() override;
  void CancelJob() noexcept override;

 private:
  // A device context for the current printer and settings.
  ScopedHDC MakeDc() const;
  static BOOL CALLBACK AbortProc(HDC dc, int error);
  // Rethrows what the printer's abort procedure threw inside GDI.
  void RethrowFromAbortProc();

  std::optional<PrinterChoice> chosen_;  // none: the system's default
  GdiPictures pictures_;
  ScopedHDC job_dc_;
  std::optional<GdiSurface> surface_;
  std::exception_ptr abort_failure_;
  bool opening_ = false;  // inside OpenJob
};

// ListPrintQueues (system_printer.h) gives the printers the spooler knows,
// by device name.

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WIN32_WIN32_PRINTER_H_
