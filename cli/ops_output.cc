#include "cli/ops_output.h"

#include <span>
#include <string>

#include "cli/output_target.h"
#include "cli/sheet_run.h"
#include "platform/errors.h"
#include "platform/recording_printer.h"

namespace quorrin::cli {
namespace {

// Writes every record as it is made instead of keeping the sheet, so memory
// stays the same whatever the grid: the target gathers the lines into
// large writes, and a sheet that fails is rolled back there (see
// output_target.h).
class StreamingPrinter final : public RecordingPrinter {
 public:
  StreamingPrinter(const PageArea& area, OutputSink& output, PictureNamer name_of)
      : RecordingPrinter(area.width, area.height), output_(output), name_of_(std::move(name_of)) {}

  // Ends the page the last job wrote, its times after its end-doc.
  void PagePrinted(std::span<const ClockTime> times) override {
    line_.clear();
    for (size_t i = 0; i < times.size(); ++i) {
      AppendTimeRecord(static_cast<int64_t>(i) + 1, times[i], line_);
    }
    output_.Write(line_);
    output_.Commit();
  }

 protected:
  void Record(const DisplayOp& op) override {
    line_.clear();
    AppendDisplayOp(op, name_of_, line_);
    output_.Write(line_);
  }

  void CancelJob() noexcept override {
    RecordingPrinter::CancelJob();
    output_.Rollback();
  }

 private:
  OutputSink& output_;
  PictureNamer name_of_;
  std::string line_;  // reused, so a record costs no allocation
};

}  // namespace

ExitStatus WriteOps(const Options& options) {
  const BuiltinPictures pictures;
  OutputTarget output(options.output_path.value_or(std::string(kStandardOutput)),
                      OutputTarget::Layout::kOneFile);
  StreamingPrinter printer(RequestedArea(options), output, pictures.namer());
  ExitStatus status = RunSheets(options, printer, pictures);
  try {
    output.Close();
  } catch (const Error& failure) {
    ReportFailure(failure);
    status = ExitStatus::kSheetFailed;
  }
  return status;
}

}  // namespace quorrin::cli
