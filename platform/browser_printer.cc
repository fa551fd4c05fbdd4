/*
 * Collects the jobs of one command into a BrowserPrint. Each job is drawn through a tee onto both
 * an SVG surface and a recorder that appends display-list records. A closed job adds its SVG page,
 * and a cancelled one is rolled back. FinishCommand then hands the whole print over and starts
 * afresh.
 */
#include "platform/browser_printer.h"

#include <utility>

#include "platform/paper.h"

namespace quorrin {
namespace {

using Kind = DisplayOp::Kind;

}  // namespace

BrowserPrinter::BrowserPrinter(PictureNamer name_of, HandOver hand_over)
    : name_of_(std::move(name_of)), hand_over_(std::move(hand_over)) {}

void BrowserPrinter::Choose(const PrinterChoice& choice) {
  // The choice listener is told after every call, even when nothing changed.
  if (const std::optional<PaperSize> paper = FindPaper(choice.paper_name)) paper_ = *paper;
  landscape_ = choice.orientation == PageOrientation::kLandscape;
  if (on_choice_) on_choice_(paper_, landscape_);
}

PrinterChoice BrowserPrinter::CurrentChoice() const {
  const Paper& paper = PaperOf(paper_);
  return {.paper_name = std::string(paper.label),
          .paper_width_pt = PointsFromTenthMm(paper.width_tenth_mm),
          .paper_height_pt = PointsFromTenthMm(paper.height_tenth_mm),
          .orientation = landscape_ ? PageOrientation::kLandscape : PageOrientation::kPortrait};
}

Surface& BrowserPrinter::OpenJob() {
  const FilePage page = CheckedFilePage(Page());
  if (print_.pages.empty() && print_.display_list.empty() && on_print_start_) on_print_start_();
  // Paper, orientation and page come from the command's first job only.
  if (print_.pages.empty()) {
    print_.paper = paper_;
    print_.landscape = landscape_;
    print_.page = page;
  }
  // Remembered so that CancelJob can cut this job's records, its kBeginDoc included, back out.
  job_start_ = print_.display_list.size();
  Record({.kind = Kind::kBeginDoc});
  svg_surface_.emplace(svg_, page.printable.width, page.printable.height, page.dpi);
  tee_.emplace(*svg_surface_, recorder_);
  return *tee_;
}

void BrowserPrinter::CloseJob() {
  RunAbortProc();
  tee_.reset();
  svg_surface_->Finish();
  svg_surface_.reset();
  svg_.Commit();
  print_.pages.push_back(svg_.TakeCommitted());
  Record({.kind = Kind::kEndDoc});
}

void BrowserPrinter::CancelJob() noexcept {
  tee_.reset();
  svg_surface_.reset();
  svg_.Rollback();
  print_.display_list.resize(job_start_);
}

void BrowserPrinter::PagePrinted(std::span<const ClockTime> times) {
  int64_t number = 0;
  for (const ClockTime& time : times) AppendTimeRecord(++number, time, print_.display_list);
}

void BrowserPrinter::FinishCommand() {
  // The print is emptied before the hand-over, so a throwing hand-over still loses the pages.
  BrowserPrint print = std::exchange(print_, {});
  if (print.pages.empty()) return;
  hand_over_(std::move(print));
}

}  // namespace quorrin
