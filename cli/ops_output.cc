#include "cli/ops_output.h"

#include <string>

#include "cli/output_target.h"
#include "cli/sheet_run.h"
#include "platform/errors.h"
#include "platform/recording_printer.h"

namespace quorrin::cli {
namespace {

void AppendTimes(const std::vector<ProblemTime>& times, std::string& out) {
  for (size_t i = 0; i < times.size(); ++i) {
    out += "time " + std::to_string(i + 1) + ' ' + std::to_string(times[i].hour) + ' ' +
           std::to_string(times[i].minute) + '\n';
  }
}

}  // namespace

ExitStatus WriteOps(const Options& options) {
  const BuiltinPictures pictures;
  const PageArea area = RequestedArea(options);
  RecordingPrinter printer(area.width, area.height);
  OutputTarget output(options.output_path.value_or(std::string(kStandardOutput)),
                      OutputTarget::Layout::kOneFile);
  ExitStatus status =
      RunSheets(options, printer, pictures, [&](const std::vector<ProblemTime>& times) {
        std::string text = FormatDisplayList(printer.Take(), pictures.namer());
        AppendTimes(times, text);
        output.Write(text);
        output.Commit();
      });
  try {
    output.Close();
  } catch (const Error& failure) {
    ReportFailure(failure);
    status = ExitStatus::kSheetFailed;
  }
  return status;
}

}  // namespace quorrin::cli
