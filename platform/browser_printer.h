// The printer of the browser page. A browser prints a page of its own
// document through its print dialog, and only after the script that asked
// has returned, so this printer draws each job as an SVG page of the chosen
// paper and keeps it; once the command that printed has finished, the
// toolkit hands its pages to the browser as one print (FinishCommand).
#ifndef QUORRIN_PLATFORM_BROWSER_PRINTER_H_
#define QUORRIN_PLATFORM_BROWSER_PRINTER_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/display_list.h"
#include "platform/display_op_recorder.h"
#include "platform/paper.h"
#include "platform/string_sink.h"
#include "platform/svg_surface.h"
#include "platform/system_printer.h"
#include "platform/tee_surface.h"

namespace quorrin {

// What one command printed: one print of one or more pages.
struct BrowserPrint {
  PaperSize paper = PaperSize::kA4;
  bool landscape = false;
  FilePage page;                   // the paper and its printable area at kBrowserDpi
  std::vector<std::string> pages;  // an SVG document of the printable area a page
  // The same pages as the sheet tool's display list (its --format ops
  // text), with each sheet's "time" records after it.
  std::string display_list;
};

// The resolution the page is laid out at, as the sheet tool's default: A4
// portrait gives 4760 x 6814 device pixels.
inline constexpr int32_t kBrowserDpi = 600;

class BrowserPrinter final : public SystemPrinter {
 public:
  using HandOver = std::function<void(BrowserPrint&& print)>;
  // The paper and orientation just chosen.
  using ChoiceListener = std::function<void(PaperSize paper, bool landscape)>;
  using PrintStartListener = std::function<void()>;

  // `name_of` names the pictures in the display list; `hand_over` takes
  // each command's print.
  BrowserPrinter(PictureNamer name_of, HandOver hand_over);

  // The paper by its label in Papers() ("A4", "B5 (JIS)") and the
  // orientation. Another name leaves the paper as it is. The printer itself
  // is the browser's to choose, in its own dialog.
  void Choose(const PrinterChoice& choice) override;
  void SelectPrinter(const std::string& /*name*/) override {}
  void SetPictureNamer(PictureNamer name_of) { name_of_ = std::move(name_of); }
  // Told after every Choose, so that the page's print can follow the paper
  // before the next sheet is made.
  void SetChoiceListener(ChoiceListener listener) { on_choice_ = std::move(listener); }
  // Told when a command opens its first job, so that the page can let the
  // last print go before a new one is drawn: two of a big sheet's display
  // lists at once are some 100 MB.
  void SetPrintStartListener(PrintStartListener listener) { on_print_start_ = std::move(listener); }
  // The paper and orientation; A4 portrait until a choice is made. It has
  // no device: the browser names no printer to a page.
  PrinterChoice CurrentChoice() const override;

  // Lists the clocks' times after the page that just ended, for the display
  // list.
  void PagePrinted(std::span<const ClockTime> times) override;

  // For the toolkit, when a command has returned: hands over what it
  // printed, if anything, as one print. Throws what the hand-over throws;
  // the pages are gone either way.
  void FinishCommand();

 protected:
  int32_t QueryPageWidth() override { return Page().printable.width; }
  int32_t QueryPageHeight() override { return Page().printable.height; }
  Surface& OpenJob() override;
  void CloseJob() override;
  void CancelJob() noexcept override;

 private:
  FilePage Page() const { return PaperPage(paper_, kBrowserDpi, landscape_); }
  void Record(const DisplayOp& op) { AppendDisplayOp(op, name_of_, print_.display_list); }

  PictureNamer name_of_;
  HandOver hand_over_;
  ChoiceListener on_choice_;
  PrintStartListener on_print_start_;
  PaperSize paper_ = PaperSize::kA4;
  bool landscape_ = false;

  // The command's print so far, and the open job's page.
  BrowserPrint print_;
  size_t job_start_ = 0;  // where the open job's records start in display_list
  StringSink svg_;
  std::optional<SvgSurface> svg_surface_;
  DisplayOpRecorder recorder_{[this](const DisplayOp& op) { Record(op); }};
  std::optional<TeeSurface> tee_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_BROWSER_PRINTER_H_
