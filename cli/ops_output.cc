#include "cli/ops_output.h"

#include <fstream>
#include <iostream>
#include <string>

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

class LazyOutput {
 public:
  explicit LazyOutput(const std::optional<std::string>& path) : path_(path) {}

  void Write(const std::string& text) {
    std::ostream& out = Stream();
    out << text << std::flush;
    if (!out) throw Error("cannot write " + path_.value_or("standard output"));
  }

 private:
  std::ostream& Stream() {
    if (!path_) return std::cout;
    if (!file_.is_open()) {
      file_.open(*path_, std::ios::binary | std::ios::trunc);
      if (!file_) throw Error("cannot write " + *path_);
    }
    return file_;
  }

  std::optional<std::string> path_;
  std::ofstream file_;
};

}  // namespace

ExitStatus WriteOps(const Options& options) {
  const BuiltinPictures pictures;
  const PageArea area = RequestedArea(options);
  RecordingPrinter printer(area.width, area.height);
  LazyOutput output(options.output_path);
  return RunSheets(options, printer, pictures, [&](const std::vector<ProblemTime>& times) {
    std::string text = FormatDisplayList(printer.Take(), pictures.namer());
    AppendTimes(times, text);
    output.Write(text);
  });
}

}  // namespace quorrin::cli
