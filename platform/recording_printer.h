// A printer that prints onto a list: every job's calls in order, for tests
// and for the sheet tool's display-list output.
#ifndef QUORRIN_PLATFORM_RECORDING_PRINTER_H_
#define QUORRIN_PLATFORM_RECORDING_PRINTER_H_

#include <cstdint>
#include <utility>

#include "platform/display_list.h"
#include "platform/display_op_recorder.h"
#include "platform/printer.h"

namespace quorrin {

class RecordingPrinter : public Printer {
 public:
  RecordingPrinter(int32_t page_width, int32_t page_height)
      : page_width_(page_width), page_height_(page_height) {}

  void SetPageSize(int32_t width, int32_t height) {
    page_width_ = width;
    page_height_ = height;
  }

  // Everything recorded since the last Take, in order; jobs that ended end
  // with kEndDoc, a cancelled job simply stops.
  const DisplayList& ops() const { return ops_; }
  DisplayList Take() { return std::exchange(ops_, {}); }

  int completed_jobs() const { return completed_jobs_; }
  int cancelled_jobs() const { return cancelled_jobs_; }

 protected:
  int32_t QueryPageWidth() override { return page_width_; }
  int32_t QueryPageHeight() override { return page_height_; }
  Surface& OpenJob() override;
  void CloseJob() override;
  void CancelJob() noexcept override { ++cancelled_jobs_; }

  // Every record as it is made, begin-doc and end-doc included. The op is
  // only valid during the call. Keeps it in ops() unless overridden.
  virtual void Record(const DisplayOp& op) { ops_.push_back(op); }

 private:
  int32_t page_width_;
  int32_t page_height_;
  DisplayList ops_;
  DisplayOpRecorder recorder_{[this](const DisplayOp& op) { Record(op); }};
  int completed_jobs_ = 0;
  int cancelled_jobs_ = 0;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_RECORDING_PRINTER_H_
