// The sheet tool's Qt outputs, PNG and printing, in a build with the Qt
// backend, handed to quorrin-sheet-qt: the same tool built with Qt
// (page_output_qt.cc). quorrin-sheet itself links no toolkit, so a display
// list, an SVG or a PDF never loads Qt's libraries, which take longer to load
// than such a sheet takes to write. The helper replaces this process with
// the same command line, so its output, messages and exit status are the
// tool's own.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/page_output.h"

namespace quorrin::cli {
namespace {

constexpr char kHelperName[] = "quorrin-sheet-qt";

// This program's folder, from the kernel's link to it.
std::string OwnFolder() {
  std::vector<char> path(4096);
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<size_t>(length) >= path.size()) return ".";
  const std::string exe(path.data(), static_cast<size_t>(length));
  const size_t slash = exe.rfind('/');
  return slash == std::string::npos ? "." : exe.substr(0, slash);
}

// Beside this program in the build tree; installed, in the private folder
// QUORRIN_HELPER_DIR names, relative to this program's.
std::vector<std::string> HelperPlaces() {
  const std::string folder = OwnFolder();
  return {folder + "/" + kHelperName, folder + "/" QUORRIN_HELPER_DIR "/" + kHelperName};
}

// The command line this process was started with, as the kernel keeps it.
std::vector<std::string> OwnArguments() {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string all{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<std::string> args;
  for (size_t start = 0; start < all.size();) {
    const size_t end = all.find('\0', start);
    args.push_back(all.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return args;
}

// Returns only when the helper could not be started.
ExitStatus RunHelper() {
  std::vector<std::string> args = OwnArguments();
  std::cout.flush();
  std::vector<std::string> places = HelperPlaces();
  int failure = ENOENT;
  for (const std::string& place : places) {
    if (args.empty()) break;
    args[0] = place;
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(place.c_str(), argv.data());
    if (errno != ENOENT) failure = errno;
  }
  std::cerr << "quorrin-sheet: cannot run " << places.back()
            << ", which writes PNG and prints: " << std::strerror(failure) << '\n';
  return ExitStatus::kSheetFailed;
}

ExitStatus WritePngThroughHelper(const Options&) { return RunHelper(); }

}  // namespace

std::span<const OutputFormat> BackendFormats() {
  static constexpr OutputFormat kFormats[] = {
      {"png", "8-bit grey PNG pictures, one a sheet (sheet.png, sheet-2.png, ...)",
       WritePngThroughHelper},
  };
  return kFormats;
}

ExitStatus PrintSheets(const Options&) { return RunHelper(); }

ExitStatus ListPrinters() { return RunHelper(); }

std::shared_ptr<void> StartPrintSupport() { return nullptr; }

}  // namespace quorrin::cli
