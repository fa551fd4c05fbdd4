// The current printer: one page size, at most one open job, and the canvas
// that a job's page is drawn on. The canvas with its pen and brush belongs to
// the printer object and lasts as long as it does, so whatever one job leaves
// in the pen is still there when the next job starts.
#ifndef QUORRIN_PLATFORM_PRINTER_H_
#define QUORRIN_PLATFORM_PRINTER_H_

#include <cstdint>
#include <functional>
#include <span>

#include "platform/canvas.h"
#include "platform/display_list.h"

namespace quorrin {

class Printer {
 public:
  Printer() = default;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  virtual ~Printer() = default;

  // The printable area of the page in device pixels, for the printer as it
  // is set up now. Reading them opens no job.
  int32_t PageWidth() { return QueryPageWidth(); }
  int32_t PageHeight() { return QueryPageHeight(); }

  Canvas& GetCanvas() { return canvas_; }
  bool Printing() const { return printing_; }

  // Opens a job with an empty title and its one page, and points the canvas
  // at that page. Refuses with "現在印刷中です" while a job is open, leaving
  // that job alone. Pen and brush are not touched.
  void BeginDoc();
  // Ends the page and the job and hands the page to the print service.
  // Throws PrinterError when the service refuses it; the job is closed
  // either way.
  void EndDoc();
  // Throws the open job away; nothing of its page is printed.
  void Abort();

  // Told after each page of a lesson has printed, with the times its
  // clocks show in drawing order; none for an answer key, whose times are
  // its sheet's. A printer that lists them with its pages (the display
  // list) keeps them; the others need nothing.
  virtual void PagePrinted(std::span<const ClockTime> /*times*/) {}

  // Called while a job is open, every few drawing calls and while the page
  // is handed over, so that waiting events can be handled.
  void SetAbortProc(std::function<void()> abort_proc) { abort_proc_ = std::move(abort_proc); }

 protected:
  virtual int32_t QueryPageWidth() = 0;
  virtual int32_t QueryPageHeight() = 0;
  // Starts the job and its first page; the surface stays valid until
  // CloseJob or CancelJob.
  virtual Surface& OpenJob() = 0;
  virtual void CloseJob() = 0;
  virtual void CancelJob() noexcept = 0;

  // For backends: lets waiting events in, if anyone asked for that.
  void RunAbortProc() const {
    if (abort_proc_) abort_proc_();
  }

 private:
  Canvas canvas_;
  bool printing_ = false;
  std::function<void()> abort_proc_;
};

// Holds a job open for one scope. A failure that leaves the scope before
// End() cancels the job, so nothing half-drawn reaches the paper and the next
// job can start.
class PrintJob {
 public:
  explicit PrintJob(Printer& printer) : printer_(printer) { printer_.BeginDoc(); }
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;
  ~PrintJob() {
    if (open_) printer_.Abort();
  }

  void End() {
    open_ = false;
    printer_.EndDoc();
  }

 private:
  Printer& printer_;
  bool open_ = true;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_PRINTER_H_
