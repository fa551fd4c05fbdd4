/*
 * Gives the tests a counting seed counter, a temporary folder that removes itself, and a path from
 * drawing to readable lines. TestPictures builds one picture set, with the JPEG kind registered,
 * on its first call and keeps it for the whole process. Lines formats a display list with that
 * set's namer. RecordDrawing draws into a begin/end job on a recording printer and reads the
 * result back through Lines.
 */
#include "tests/test_support.h"

#include <stdlib.h>  // mkdtemp

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/seed_counter.h"

namespace quorrin::test {

SeedCounter CountingFrom(uint32_t first) { return CountingSeedCounter(first); }

TempFolder::TempFolder(std::string_view prefix) {
#ifdef _WIN32
  // No mkdtemp: a random name in the system's temporary folder, made only
  // if it is not there yet.
  std::random_device random;
  // Up to 100 random names are tried; create_directory returns false for a name that already
  // exists, so a clash just draws another number.
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         (std::string(prefix) + "." + std::to_string(random()));
    if (std::filesystem::create_directory(folder)) path_ = folder.string();
  }
  if (path_.empty()) throw std::runtime_error("cannot make a folder for " + std::string(prefix));
#else
  std::string pattern = "/tmp/" + std::string(prefix) + ".XXXXXX";
  // mkdtemp fills in the six X's in place, so pattern itself becomes the new folder's path.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make " + pattern + ": " + std::strerror(errno));
  }
  path_ = std::move(pattern);
#endif
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

const cli::BuiltinPictures& TestPictures() {
  static const auto* const kPictures = [] {
    static PictureLoader loader;
    RegisterJpegKind(loader);
    return new cli::BuiltinPictures(loader);
  }();
  return *kPictures;
}

std::vector<std::string> Lines(const DisplayList& list) {
  std::istringstream text(FormatDisplayList(list, TestPictures().namer()));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> RecordDrawing(const std::function<void(Canvas&)>& draw) {
  RecordingPrinter printer(4760, 6814);
  printer.BeginDoc();
  draw(printer.GetCanvas());
  printer.EndDoc();
  std::vector<std::string> lines = Lines(printer.ops());
  return {lines.begin() + 1, lines.end() - 1};
}

std::vector<std::string> LinesOf(const std::vector<std::string>& lines, std::string_view verb) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    if (line == verb || line.starts_with(std::string(verb) + ' ')) found.push_back(line);
  }
  return found;
}

}  // namespace quorrin::test
