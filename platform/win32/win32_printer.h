// The real printer on Windows: a printer of the print spooler, drawn on
// through GDI.
#ifndef QUORRIN_PLATFORM_WIN32_WIN32_PRINTER_H_
#define QUORRIN_PLATFORM_WIN32_WIN32_PRINTER_H_

#include <windows.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "platform/printer_choice.h"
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
class Win32Printer final : public Printer {
 public:
  Win32Printer();
  ~Win32Printer() override;

  // What the printer setup dialog chose. `settings` is the DEVMODEW that
  // the dialog gave, kept whole; without it the printer's own defaults
  // with the choice's orientation. An open job keeps the printer it opened
  // on.
  void Choose(const PrinterChoice& choice);
  // A printer by its device name, with its own default settings. A name
  // that is no printer is kept and fails when the page size is read.
  void SelectPrinter(const std::string& device);
  // The choice made, or else the default printer with its own settings
  // (the DEVMODEW in `settings`), for the setup dialog to start from.
  // Throws as reading the page size does.
  PrinterChoice CurrentChoice() const;

  // The printers the spooler knows, by device name, and the default's name
  // (empty when there is none).
  static std::vector<std::string> Printers();
  static std::string DefaultPrinterName();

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

// The program-wide printer, made on first use and kept until the program
// ends (with its canvas, pen and brush).
Win32Printer& CurrentPrinter();

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WIN32_WIN32_PRINTER_H_
