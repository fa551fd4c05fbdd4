// quorrin-sheet: draws practice sheets without the window, through the same
// worksheet command that the window's "作成" runs.
#include <iostream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/output_formats.h"
#include "cli/page_output.h"
#include "generated/version.h"
#include "platform/picture_loader.h"

namespace quorrin::cli {
namespace {

ExitStatus Run(const std::vector<std::string>& args) {
  const std::vector<OutputFormat> formats = BuildFormats(BackendFormats());
  Options options;
  try {
    options = ParseOptions(args);
  } catch (const UsageError& error) {
    std::cerr << "quorrin-sheet: " << error.what() << " (try --help)\n";
    return ExitStatus::kUsage;
  }
  if (options.help) {
    std::cout << HelpText(formats);
    return ExitStatus::kDone;
  }
  if (options.version) {
    std::cout << "quorrin-sheet " << QUORRIN_VERSION << "\n";
    return ExitStatus::kDone;
  }
  if (options.list_printers) return ListPrinters();
  if (options.to_printer) return PrintSheets(options);
  const OutputFormat* format =
      options.format.empty() ? &DefaultFormat(formats) : FindFormat(formats, options.format);
  if (format == nullptr) {
    std::cerr << "quorrin-sheet: --format " << options.format
              << " is not available in this build, which writes " << FormatNames(formats)
              << " (try --help)\n";
    return ExitStatus::kUsage;
  }
  return format->write(options);
}

}  // namespace
}  // namespace quorrin::cli

int main(int argc, char** argv) {
  quorrin::RegisterJpegKind(quorrin::ProgramPictureLoader());
  const std::vector<std::string> args(argv + 1, argv + argc);
  return static_cast<int>(quorrin::cli::Run(args));
}
