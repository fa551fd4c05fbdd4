// quorrin-sheet: draws practice sheets without the window, through the same
// worksheet command that the window's "作成" runs.
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <iostream>
#include <string>
#include <vector>

#include "cli/class_options.h"
#include "cli/options.h"
#include "cli/output_formats.h"
#include "cli/output_target.h"
#include "cli/page_output.h"
#include "generated/version.h"
#include "platform/picture_loader.h"

namespace quorrin::cli {
namespace {

// A tool started with standard input, output or error closed (>&-) would
// otherwise hand that number to the next file it opens: a picture would be
// written into whatever took descriptor 1, a message into whatever took 2.
// Each closed one gets /dev/null opened the wrong way round, so that the
// tool's own writes to a closed output still fail, as they would have.
void OpenClosedStandardStreams() {
#ifndef _WIN32
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // Takes the lowest free number, fd, since those below it are open.
    ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
  }
#endif
}

ExitStatus Run(const std::vector<std::string>& args) {
  const std::vector<OutputFormat> formats = BuildFormats(BackendFormats());
  Options options;
  try {
    options = ParseOptions(args);
    ReadClassListFile(options);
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
  // First: before anything opens a file.
  quorrin::cli::OpenClosedStandardStreams();
  quorrin::cli::RemoveTemporaryFilesOnSignals();
  quorrin::RegisterJpegKind(quorrin::ProgramPictureLoader());
  const std::vector<std::string> args(argv + 1, argv + argc);
  return static_cast<int>(quorrin::cli::Run(args));
}
