#include "tests/test_support.h"

#include <sstream>

namespace quorrin::test {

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
